/*
 * Turns the drawn shapes of placed pieces into world boxes and uses those boxes to decide which
 * piece a point lands on. Pick measures each active piece afresh through BoundsOf, so no box is
 * cached and a moved piece needs no update call.
 */
#include "editor/StagePiecePicker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel::StagePiecePicker {

Bounds BoundsOf(const Engine::GameObject& piece) {
    Bounds b;
    for (const Engine::SpriteRenderer* sprite : piece.GetComponentsInChildren<Engine::SpriteRenderer>()) {
        if (!sprite->Enabled()) continue;
        const Engine::Transform& t = sprite->GetTransform();
        const Engine::Vec3 scale = t.LossyScale();
        const Engine::Vec2 half = sprite->Shape.HalfExtents();
        // A rotated shape stays inside the circle round its half extents.
        const float radius = Engine::Vec2{half.x * std::abs(scale.x), half.y * std::abs(scale.y)}.Length();
        const Engine::Vec2 c = t.Position().XY();
        const Engine::Vec2 lo{c.x - radius, c.y - radius};
        const Engine::Vec2 hi{c.x + radius, c.y + radius};
        // The first enabled sprite sets the box outright. Merging it with the default zero box
        // would stretch the result to the world origin.
        if (!b.Valid) {
            b = {lo, hi, true};
            continue;
        }
        b.Min = {std::min(b.Min.x, lo.x), std::min(b.Min.y, lo.y)};
        b.Max = {std::max(b.Max.x, hi.x), std::max(b.Max.y, hi.y)};
    }
    return b;
}

Engine::GameObject* Pick(const std::vector<Engine::GameObject*>& pieces, Engine::Vec2 world) {
    Engine::GameObject* best = nullptr;
    float bestArea = std::numeric_limits<float>::max();
    for (Engine::GameObject* piece : pieces) {
        if (!piece || !piece->ActiveInHierarchy()) continue;
        Bounds b = BoundsOf(*piece);
        if (!b.Valid) continue;
        // The slack counts towards the area as well as the hit test: a 1 by 1 box becomes 1.7 by
        // 1.7 and competes with 2.89.
        b.Min = b.Min - Engine::Vec2{PickSlack, PickSlack};
        b.Max = b.Max + Engine::Vec2{PickSlack, PickSlack};
        if (!b.Contains(world)) continue;
        const Engine::Vec2 size = b.Size();
        const float area = size.x * size.y;
        // On equal areas the piece earlier in the list wins.
        if (area < bestArea) {
            bestArea = area;
            best = piece;
        }
    }
    return best;
}

}  // namespace Quorvel::StagePiecePicker
