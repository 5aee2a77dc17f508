/*
 * Keeps the wall's sprites and collider at one size: SetData checks a new WallSize, then SetRect
 * hands it to the sprite layers and builds the polygon for look and collision from the same
 * Outline. Code that assigns WallSize directly has to call SetRect itself.
 */
#include "gimmicks/WallRectangleGimmick.h"

#include "gimmicks/GimmickData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace Quorvel {

using namespace Engine;

namespace {
// At 0.5 the two corner cuts of a side just meet; on a smaller side they would overlap and the
// outline would cross itself.
constexpr float MinSide = 0.5f;
}  // namespace

// For 2 x 1, w is 1 and h is 0.5: the top edge ends at (0.75, 0.5) and the corner runs through
// (0.85, 0.45) and (0.95, 0.35) to (1, 0.25).
std::vector<Vec2> WallRectangleGimmick::Outline(Vec2 size) {
    const float w = size.x / 2.0f;
    const float h = size.y / 2.0f;
    return {
        {w - 0.25f, h},  {w - 0.15f, h - 0.05f}, {w - 0.05f, h - 0.15f}, {w, h - 0.25f},
        {w, 0.25f - h},  {w - 0.05f, 0.15f - h}, {w - 0.15f, 0.05f - h}, {w - 0.25f, -h},
        {0.25f - w, -h}, {0.15f - w, 0.05f - h}, {0.05f - w, 0.15f - h}, {-w, 0.25f - h},
        {-w, h - 0.25f}, {0.05f - w, h - 0.15f}, {0.15f - w, h - 0.05f}, {0.25f - w, h},
    };
}

void WallRectangleGimmick::SetRect() {
    // Every layer of the wall's look (fill, edge, halo) sits on the renderer's object.
    if (Renderer) {
        std::vector<SpriteRenderer*> layers;
        Renderer->Owner().GetComponents<SpriteRenderer>(layers);
        for (SpriteRenderer* r : layers) {
            r->TiledSize = WallSize;
            r->Shape.Size = WallSize;
            if (r->Shape.Kind == SpriteKind::Polygon) r->Shape.Points = Outline(WallSize);
        }
    }
    if (Collider) Collider->SetPath(Outline(WallSize));
}

void WallRectangleGimmick::SetData(const std::string& data) {
    if (data.empty()) return;
    auto v = GimmickData::ReadVec2(data, Owner().Name());
    if (!v) return;
    // The corner cuts take 0.25 from each end of every side.
    if (v->x < MinSide || v->y < MinSide) {
        Log::Error("Gimmick", "{}: Data: a wall of {} x {} is smaller than {} on a side; the size stays {} x {}",
                   Owner().Name(), v->x, v->y, MinSide, WallSize.x, WallSize.y);
        // Both axes keep their old value, even when just one was too small.
        return;
    }
    WallSize = *v;
    SetRect();
}

std::string WallRectangleGimmick::GetData() const {
    return GimmickData::Write(WallSize);
}

}  // namespace Quorvel
