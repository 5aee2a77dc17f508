#pragma once
// A runtime with input and UI systems, a 720 x 1480 screen (canvas scale 0.5)
// and helpers to build elements and send pointer gestures.

#include <string>

#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FakeRenderDevice.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace Quorvel::Engine::Testing {

struct UITestScene {
    Runtime runtime;
    InputSystem& input = runtime.AddSystem<InputSystem>();
    UISystem& ui = runtime.AddSystem<UISystem>();
    FakeRenderDevice device{720, 1480};
    Canvas& canvas = Canvas::Create(runtime.GetScene(), "Canvas");

    UITestScene() {
        runtime.SetScreenSize(720, 1480);
        ui.SetDevice(&device);
    }

    /// A fixed-size element with its centre at `center` (canvas units of the parent's space, bottom-left origin
    /// when the parent is the canvas).
    RectTransform& Element(const std::string& name, Vec2 center, Vec2 size, RectTransform* parent = nullptr) {
        RectTransform& rt = RectTransform::Create(runtime.GetScene(), name, parent ? parent : &canvas.Rect());
        rt.SetFixed({0, 0}, {0.5f, 0.5f}, center, size);
        return rt;
    }
    Image& ImageElement(const std::string& name, Vec2 center, Vec2 size, RectTransform* parent = nullptr) {
        return Element(name, center, size, parent).Owner().AddComponent<Image>();
    }

    /// Canvas units to screen pixels (scale 0.5, y flipped).
    Vec2 Screen(Vec2 canvasPoint) const { return {canvasPoint.x * 0.5f, 1480.0f - canvasPoint.y * 0.5f}; }

    void Pointer(PointerPhase phase, Vec2 canvasPoint, int id = 0) {
        input.InjectPointer(id, phase, Screen(canvasPoint));
        runtime.RunFrame();
    }
    void Tap(Vec2 canvasPoint) {
        Pointer(PointerPhase::Down, canvasPoint);
        Pointer(PointerPhase::Up, canvasPoint);
    }
    /// Down at `from`, moves in `steps` frames to `to`, up there.
    void Drag(Vec2 from, Vec2 to, int steps = 5) {
        Pointer(PointerPhase::Down, from);
        for (int i = 1; i <= steps; ++i) Pointer(PointerPhase::Move, from + (to - from) * (float(i) / float(steps)));
        Pointer(PointerPhase::Up, to);
    }
};

}  // namespace Quorvel::Engine::Testing
