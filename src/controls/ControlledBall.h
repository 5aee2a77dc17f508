#pragma once
// The ball the control modes act on: the overriding ball of the game state
// when one is set and alive, else the live main ball.

#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel {

struct ControlledBall {
    static Engine::GameObject* Live();
    /// Makes the controls act on `ball` (empty: the live main ball again).
    static void Override(Engine::Ref<Engine::GameObject> ball);
    /// Sets the live ball's body gravity scale; nothing when there is no ball or body.
    static void SetGravityScale(float scale);
};

}  // namespace Quorvel
