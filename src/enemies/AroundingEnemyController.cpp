/*
 * Moves orbit settings between saved JSON and the cells, and starts the cells round a shared oval.
 * The anchor's local scale is the link: SetData writes it, GetData saves it and StartMotion hands
 * it to the orbiting cells. SetData alone does not pass a new oval on; that takes StartMotion,
 * which Refresh calls.
 */
#include "enemies/AroundingEnemyController.h"

#include "data/SaveJson.h"
#include "enemies/CircleFollowEnemyCell.h"
#include "enemies/EnemyControllerData.h"
#include "enemies/EnemySeams.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

void AroundingEnemyController::SetData(const std::string& json) {
    const auto data = EnemyData::Read<ArounderData>(json, Describe());
    if (!data) return;
    if (data->List.size() < Cells.size()) EnemyData::WarnShortList(Describe(), "List", data->List.size(), Cells.size());
    // Entries pair with cells by position. With 4 cells and 3 entries, cells 0 to 2 are set and
    // cell 3 keeps its values.
    const std::size_t count = std::min(Cells.size(), data->List.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (auto* cell = dynamic_cast<CircleFollowEnemyCell*>(Cells[i].Get())) {
            cell->Index = data->List[i].Index;
            cell->Speed = data->List[i].Speed;
            cell->Clockwise = data->List[i].Clockwise;
        }
    }
    if (Engine::GameObject* a = anchor.Get()) {
        const Engine::Color color = EnemyRun().CurrentChapterSkin().EnemyBodyColor;
        for (Engine::SpriteRenderer* sprite : a->GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
            // The skin gives the colour, while each sprite keeps its own alpha.
            sprite->Tint = color.WithAlpha(sprite->Tint.a);
        }
        a->GetTransform().SetLocalScale(data->Orbit);
    }
}

std::string AroundingEnemyController::GetData() const {
    ArounderData data;
    if (const Engine::GameObject* a = anchor.Get()) data.Orbit = a->GetTransform().LocalScale();
    data.Angle = GetTransform().LocalEulerAngles().z;
    for (const Engine::Ref<EnemyCell>& cell : Cells) {
        // A cell of another type still adds a default entry, so list positions keep matching cell
        // positions.
        OrbitData orbit;
        if (const auto* c = dynamic_cast<const CircleFollowEnemyCell*>(cell.Get())) {
            orbit.Index = c->Index;
            orbit.Speed = c->Speed;
            orbit.Clockwise = c->Clockwise;
        }
        data.List.push_back(orbit);
    }
    return ToSaveJson(data);
}

void AroundingEnemyController::StartMotion() {
    const Engine::GameObject* a = anchor.Get();
    const Engine::Vec2 oval = a ? a->GetTransform().LocalScale().XY() : Engine::Vec2{1.0f, 1.0f};
    const std::size_t n = Cells.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto* cell = dynamic_cast<CircleFollowEnemyCell*>(Cells[i].Get());
        if (!cell) continue;
        cell->Oval = oval;
        // Four cells start at 0, 0.25, 0.5 and 0.75. A slot without an orbiting cell leaves its
        // gap open.
        cell->SetFraction(static_cast<float>(i) / static_cast<float>(n));
        if (cell->Owner().ActiveInHierarchy()) cell->Move();
    }
}

}  // namespace Quorvel
