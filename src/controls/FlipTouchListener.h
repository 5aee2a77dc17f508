#pragma once
// Drives the two flippers from the player's touches and keys. A touch that
// goes down on the left or right half of the play view raises that flipper;
// holding keeps it up; lifting the finger, or sliding it out of its half,
// lets it go. On desktop, Left/A/Z and Right/D/M do the same. The flippers
// answer only in the modes meant for them (None and Hyper): in Start, Block
// and Cannon a press does nothing, so the waiting ball cannot be knocked up
// the field before its launch (the launch starts the stage clock).
//
// It also relays control-mode changes to each flipper and plays the push
// sound when the ball leaves a flipper moving up fast enough.

#include <functional>
#include <map>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "types/EControlMode.h"

namespace Quorvel {

class FlipperParent;

class FlipTouchListener : public Engine::Component {
public:
    /// Upward speed from which leaving a flipper plays the push sound.
    static constexpr float PushSoundSpeed = 3.6f;

    Engine::Ref<FlipperParent> LeftFlipper;
    Engine::Ref<FlipperParent> RightFlipper;
    /// Whether a touch going down at this screen position (pixels, top-left
    /// origin) may drive a flipper; unset accepts every touch.
    std::function<bool(Engine::Vec2)> AcceptsTouch;

    void LeftDown();
    void RightDown();
    void LeftHold();
    void RightHold();
    void LeftUp();
    void RightUp();
    void LeftExit() { LeftUp(); }
    void RightExit() { RightUp(); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    enum class Side { Left, Right };
    void LeftMode(EControlMode mode);
    void RightMode(EControlMode mode);
    void ExitFlipper();
    void Down(Side side) { side == Side::Left ? LeftDown() : RightDown(); }
    void Hold(Side side) { side == Side::Left ? LeftHold() : RightHold(); }
    void Up(Side side) { side == Side::Left ? LeftUp() : RightUp(); }

    /// The half each finger went down on (fingers that left their half are dropped).
    std::map<int, Side> fingers;
    EControlMode mode = EControlMode::None;
};

}  // namespace Quorvel
