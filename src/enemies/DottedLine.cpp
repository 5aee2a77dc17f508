/*
 * Turns a marker to face its Next and stretches a two-point line between them, then passes the
 * call along the chain until a marker has no Next or its Next is the first one.
 */
#include "enemies/DottedLine.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/LineRenderer.h"

namespace Quorvel {

void DottedLine::Awake() {
    if (!Renderer)
        Renderer = Engine::Ref<Engine::LineRenderer>(Owner().GetComponentInChildren<Engine::LineRenderer>(true));
    initialized = true;
}

void DottedLine::Update() {
    if (UpdateOnPlay) DrawLine();
}

void DottedLine::SetColor(Engine::Color color) {
    if (Engine::LineRenderer* line = Renderer.Get()) line->Tint = color.WithAlpha(line->Tint.a);
}

void DottedLine::DrawLine() {
    if (!initialized) Awake();
    Engine::LineRenderer* line = Renderer.Get();
    DottedLine* next = Next.Get();
    if (!next) {
        if (line) line->Visible = false;
        return;
    }
    const Engine::Vec2 from = GetTransform().Position().XY();
    const Engine::Vec2 to = next->GetTransform().Position().XY();
    const Engine::Vec2 d = to - from;
    // atan2 keeps the quadrant: d = (0, 2) gives 90 degrees and d = (-1, 0) gives 180.
    degree = std::atan2(d.y, d.x) * Engine::Rad2Deg;
    distance = d.Length();
    // Must precede the point conversion below: the renderer can sit on a child, whose local space
    // turns with this object.
    GetTransform().SetEulerAngles({0.0f, 0.0f, degree});
    if (line) {
        // The line's points are local to its object, which may sit under a scaled parent.
        const Engine::Transform& lt = line->GetTransform();
        line->Points = {lt.InverseTransformPoint({from, 0.0f}).XY(), lt.InverseTransformPoint({to, 0.0f}).XY()};
        line->Width = LineWidth;
        line->Visible = true;
    }
    // Ends the recursion on a closed chain: with A (first), B, C and back to A, drawing A draws B
    // and C, and C stops at A.
    if (!next->IsFirst) next->DrawLine();
}

}  // namespace Quorvel
