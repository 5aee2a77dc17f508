/*
 * Resize derives the positions and sizes of walls, ceiling and zones from one height, after
 * raising a negative height to zero and storing it. Missing objects or components are skipped, so
 * a partly wired playfield still gets the rest.
 */
#include "walls/WallResizer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

namespace {
void SizeWall(Engine::GameObject* wall, float bottom, float top) {
    if (!wall) return;
    const float height = top - bottom;
    Engine::Transform& t = wall->GetTransform();
    const Engine::Vec3 p = t.LocalPosition();
    t.SetLocalPosition({p.x, (bottom + top) * 0.5f, p.z});
    if (auto* box = wall->GetComponent<Engine::BoxCollider>()) box->SetSize({box->Size().x, height});
    if (auto* sprite = wall->GetComponent<Engine::SpriteRenderer>()) sprite->Shape.Size.y = height;
}
}  // namespace

void WallResizer::Resize(float height) {
    // The ceiling must stay above the flippers and zones at the bottom of the view.
    constexpr float LowestCeiling = 0.0f;
    if (height < LowestCeiling) {
        Engine::Log::Error("Ball", "WallResizer: ceiling height {} is below {}; using {}", height, LowestCeiling,
                           LowestCeiling);
        height = LowestCeiling;
    }
    ceilingHeight = height;
    // The walls run one Thickness past the ceiling's underside to close the corners. With the
    // defaults and height 14.8 they span -17 to 15.3: 32.3 tall, centred at y = -0.85.
    SizeWall(LeftWall.Get(), Bottom, height + Thickness);
    SizeWall(RightWall.Get(), Bottom, height + Thickness);
    if (Engine::GameObject* ceiling = Ceiling.Get()) {
        const Engine::Vec3 p = ceiling->GetTransform().LocalPosition();
        ceiling->GetTransform().SetLocalPosition({p.x, height + Thickness * 0.5f, p.z});
    }
    for (const Engine::Ref<Engine::GameObject>& zone : UpToCeiling) {
        Engine::GameObject* z = zone.Get();
        auto* box = z ? z->GetComponent<Engine::BoxCollider>() : nullptr;
        if (!box) continue;
        const float bottom = z->GetTransform().Position().y;
        // A zone starting at or above the ceiling keeps a box 0.01 high, never a zero or negative
        // one. The offset of half the height puts the box's lower edge at the zone's position.
        const float h = std::max(height - bottom, 0.01f);
        box->SetSize({box->Size().x, h});
        box->SetOffset({0.0f, h * 0.5f});
    }
}

}  // namespace Quorvel
