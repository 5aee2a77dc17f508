/*
 * Turns touches, keys and gamepad buttons into flipper calls, one side at a time. Each Update
 * gathers a down, held and up flag per side from every source, passes them through the replay
 * tape, and then calls Down, Hold or Up if the control mode lets the flippers move. The fingers
 * map carries each touch and its side from frame to frame. Mode changes arrive by event and are
 * forwarded to both flippers, while leaving a flipper fast enough plays a sound.
 */
#include "controls/FlipTouchListener.h"

#include "ball/BallMover.h"
#include "ball/FlipperParent.h"
#include "ball/MainBall.h"
#include "controls/PadShotInput.h"
#include "events/AudioEvent.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "replay/ReplayTape.h"

namespace Quorvel {

using Engine::Key;
using Engine::PadButton;

// The mode event has two listeners, one per flipper; OnDestroy must remove the same three pairs
// that are added here.
void FlipTouchListener::Awake() {
    Events().QV.SetControlMode.AddListener(this, &FlipTouchListener::LeftMode);
    Events().QV.SetControlMode.AddListener(this, &FlipTouchListener::RightMode);
    Events().Ball.OnExitFlipper.AddListener(this, &FlipTouchListener::ExitFlipper);
}

void FlipTouchListener::OnDestroy() {
    Events().QV.SetControlMode.RemoveListener(this, &FlipTouchListener::LeftMode);
    Events().QV.SetControlMode.RemoveListener(this, &FlipTouchListener::RightMode);
    Events().Ball.OnExitFlipper.RemoveListener(this, &FlipTouchListener::ExitFlipper);
}

// Besides informing the left flipper, this stores the mode that Update tests; RightMode does not
// store it, so this listener is needed even when there is no left flipper.
void FlipTouchListener::LeftMode(EControlMode newMode) {
    mode = newMode;
    if (FlipperParent* f = LeftFlipper.Get()) f->OnControlMode(newMode);
}

void FlipTouchListener::RightMode(EControlMode mode) {
    if (FlipperParent* f = RightFlipper.Get()) f->OnControlMode(mode);
}

void FlipTouchListener::ExitFlipper() {
    MainBall* ball = MainBall::Live();
    BallMover* mover = ball ? ball->Mover.Get() : nullptr;
    // Compares the upward velocity only, so a ball leaving sideways or falling makes no push
    // sound.
    if (mover && mover->Velocity().y >= PushSoundSpeed) Events().Audio.Play.Invoke(EClip::SFX_FlipperPush);
}

void FlipTouchListener::LeftDown() {
    if (FlipperParent* f = LeftFlipper.Get()) f->FlipUp();
}
void FlipTouchListener::RightDown() {
    if (FlipperParent* f = RightFlipper.Get()) f->FlipUp();
}
void FlipTouchListener::LeftHold() {
    if (FlipperParent* f = LeftFlipper.Get()) f->FlipHold();
}
void FlipTouchListener::RightHold() {
    if (FlipperParent* f = RightFlipper.Get()) f->FlipHold();
}
void FlipTouchListener::LeftUp() {
    if (FlipperParent* f = LeftFlipper.Get()) f->FlipDown();
}
void FlipTouchListener::RightUp() {
    if (FlipperParent* f = RightFlipper.Get()) f->FlipDown();
}

void FlipTouchListener::Update() {
    Engine::Runtime& rt = Owner().GetScene().GetRuntime();
    Engine::InputSystem* input = Engine::InputSystem::Of(rt);
    if (!input) return;
    // Per side: went down, is held by a finger or a key, was let go. A side is let go
    // only when nothing holds it any more, so a finger and a key never fight.
    struct Sense {
        bool down = false, held = false, up = false;
    } sense[2];
    const auto at = [&sense](Side side) -> Sense& { return sense[side == Side::Left ? 0 : 1]; };

    // On a screen 1080 wide, half is 540: x = 539 is left and x = 540 is right.
    const float half = static_cast<float>(rt.ScreenWidth()) * 0.5f;
    const auto sideAt = [half](Engine::Vec2 p) { return p.x < half ? Side::Left : Side::Right; };
    for (const Engine::PointerEvent& e : input->PointerEvents()) {
        // The gamepad's finger aims shots; its flippers are the shoulder buttons.
        if (e.pointerId == PadShotInput::PointerId) continue;
        auto it = fingers.find(e.pointerId);
        switch (e.phase) {
            case Engine::PointerPhase::Down:
                // With no filter set, every touch is accepted. A refused touch is not entered in
                // fingers, so its later moves and release are ignored too.
                if (AcceptsTouch && !AcceptsTouch(e.position)) break;
                fingers[e.pointerId] = sideAt(e.position);
                at(sideAt(e.position)).down = true;
                break;
            case Engine::PointerPhase::Move:
                // Sliding out of its half is an exit, as a pointer leaving a touch area.
                if (it != fingers.end() && sideAt(e.position) != it->second) {
                    // The side is read before the entry is erased. Once erased, the finger does
                    // nothing more until a new Down, even if it slides back.
                    at(it->second).up = true;
                    fingers.erase(it);
                }
                break;
            case Engine::PointerPhase::Up:
            case Engine::PointerPhase::Cancel:
                if (it != fingers.end()) {
                    at(it->second).up = true;
                    fingers.erase(it);
                }
                break;
        }
    }
    // Runs after all events, so only fingers still down count as held. A tap that starts and ends
    // within one frame has down and up set but not held.
    for (const auto& [id, side] : fingers) at(side).held = true;

    const auto keys = [&](Side side, std::initializer_list<Key> list) {
        for (Key k : list) {
            // The flags are combined with |=, so a key that is not pressed cannot clear what a
            // finger or another key has set.
            at(side).down |= input->GetKeyDown(k);
            at(side).held |= input->GetKey(k);
            at(side).up |= input->GetKeyUp(k);
        }
    };
    keys(Side::Left, {Key::Left, Key::A, Key::Z});
    keys(Side::Right, {Key::Right, Key::D, Key::M});
    const auto pads = [&](Side side, std::initializer_list<PadButton> list) {
        for (PadButton b : list) {
            at(side).down |= input->GetPadDown(b);
            at(side).held |= input->GetPad(b);
            at(side).up |= input->GetPadUp(b);
        }
    };
    pads(Side::Left, {PadButton::LeftShoulder, PadButton::LeftTrigger});
    pads(Side::Right, {PadButton::RightShoulder, PadButton::RightTrigger});

    // The sense of each side is the run's flipper action: the replay tape records it, or replaces it
    // with the recorded one during playback.
    for (Side side : {Side::Left, Side::Right}) {
        Sense& s = at(side);
        // Packs the flags as down = 1, held = 2 and up = 4: a press that is still held gives 3,
        // and a tap within one frame gives 5. The result is unpacked below with the same bits.
        const std::uint8_t bits =
            ReplayTape::PassLevel(EReplayAction::Flip, side == Side::Left ? 0 : 1,
                                  static_cast<std::uint8_t>((s.down ? 1 : 0) | (s.held ? 2 : 0) | (s.up ? 4 : 0)));
        s = {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
    }

    // Tested only after the tape has been passed, so the flipper action goes through the tape in
    // every mode, also while the flippers are blocked.
    const bool flippersLive = mode == EControlMode::None || mode == EControlMode::Hyper;
    for (Side side : {Side::Left, Side::Right}) {
        const Sense& s = at(side);
        if (!flippersLive) continue;
        // Down comes first and does not exclude the rest: a new press calls Down and Hold in the
        // same frame, and a tap calls Down and then Up. Held wins over up, so releasing a key
        // while a finger remains on that side does not drop the flipper.
        if (s.down) Down(side);
        if (s.held)
            Hold(side);
        else if (s.up)
            Up(side);
    }
}

}  // namespace Quorvel
