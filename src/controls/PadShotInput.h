#pragma once
// A gamepad's face button and left stick as a finger on the play view's input
// pad: pressing A puts a finger down at the pad's centre, the stick places it
// away from there in the aimed direction, and letting go lifts it. The current
// controller (launch, hyper shot, cannon) reads that gesture exactly as it
// reads a player's drag, so every rule of those modes holds for a pad too.
// With the stick at rest the aim is straight up the table.
//
// The finger is pressed only when the input pad is what lies under the press
// point, so with a popup over the play view A belongs to the menu focus.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Quorvel {

class PadShotInput final : public Engine::Component {
public:
    /// The pointer id of the pad's finger (the mouse is 0, fingers count up from 1).
    static constexpr int PointerId = 64;
    /// How far from the press point the stick moves the finger, as a share of the screen height.
    static constexpr float Reach = 0.18f;

    void Update() override;
    void OnDisable() override;

    /// Where the finger goes for an aim (y up) on a screen of this size: the aim
    /// reversed when shots are pulled back like a slingshot.
    static Engine::Vec2 FingerFor(Engine::Vec2 aim, Engine::Vec2 screen, bool pullToShoot);

private:
    void Lift();

    bool pressing = false;
    Engine::Vec2 lastFinger;
};

}  // namespace Quorvel
