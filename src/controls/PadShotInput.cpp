/*
 * Turns the gamepad's A button and left stick into the pointer events of a single finger. Update
 * runs the gesture: a press sends Down at the screen centre and two Moves, later frames send a
 * Move only when the finger has changed place, and the release sends Up. The fields pressing and
 * lastFinger carry the gesture from frame to frame, so disabling the component in mid-press can
 * still end it with a Cancel.
 */
#include "controls/PadShotInput.h"

#include <algorithm>

#include "controls/TouchInputManager.h"
#include "controls/TouchInputPad.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UISystem.h"

namespace Quorvel {

using Engine::PadButton;
using Engine::PointerPhase;
using Engine::Vec2;

Vec2 PadShotInput::FingerFor(Vec2 aim, Vec2 screen, bool pullToShoot) {
    const Vec2 centre = screen * 0.5f;
    // Only the stick's direction counts, not its tilt. On a 1920 x 1080 screen with the stick at
    // rest the offset is 0.18 * 1080 = 194.4, so the finger lands at (960, 345.6), or at (960,
    // 734.4) when shots are pulled.
    const Vec2 dir = aim.SqrLength() > 0.0f ? aim.Normalized() : Vec2{0.0f, 1.0f};
    const Vec2 offset = dir * (Reach * screen.y) * (pullToShoot ? -1.0f : 1.0f);
    // Pointer positions are y down.
    return {centre.x + offset.x, centre.y - offset.y};
}

void PadShotInput::Update() {
    Engine::Runtime& rt = Owner().GetScene().GetRuntime();
    Engine::InputSystem* input = Engine::InputSystem::Of(rt);
    Engine::UISystem* ui = Engine::UISystem::Of(rt);
    if (!input || !ui) return;
    const Vec2 screen{static_cast<float>(rt.ScreenWidth()), static_cast<float>(rt.ScreenHeight())};
    const Vec2 centre = screen * 0.5f;
    const Vec2 finger = FingerFor(input->LeftStick(), screen, TouchInputManager::IsFlipped());

    if (!pressing && input->GetPadDown(PadButton::A)) {
        const Engine::Graphic* hit = ui->Raycast(centre);
        if (!hit || !hit->GetComponent<TouchInputPad>()) return;
        // A drag is measured from where it begins, just past the drag threshold, as a finger's would be.
        const Vec2 reach = finger - centre;
        // The min keeps this first step from passing the finger when the threshold is longer than
        // the reach.
        const Vec2 begin = centre + reach.Normalized() * std::min(ui->DragThreshold + 2.0f, reach.Length());
        input->InjectPointer(PointerId, PointerPhase::Down, centre);
        input->InjectPointer(PointerId, PointerPhase::Move, begin);
        input->InjectPointer(PointerId, PointerPhase::Move, finger);
        pressing = true;
        lastFinger = finger;
        return;
    }
    if (!pressing) return;
    if (!(finger == lastFinger)) input->InjectPointer(PointerId, PointerPhase::Move, finger);
    lastFinger = finger;
    if (!input->GetPad(PadButton::A)) {
        input->InjectPointer(PointerId, PointerPhase::Up, finger);
        pressing = false;
    }
}

void PadShotInput::OnDisable() {
    Lift();
}

void PadShotInput::Lift() {
    if (!pressing) return;
    // Cleared before the lookup, so the press is forgotten even when no runtime or input system is
    // left.
    pressing = false;
    Engine::Runtime* rt = Engine::Runtime::CurrentOrNull();
    if (Engine::InputSystem* input = rt ? Engine::InputSystem::Of(*rt) : nullptr)
        input->InjectPointer(PointerId, PointerPhase::Cancel, lastFinger);
}

}  // namespace Quorvel
