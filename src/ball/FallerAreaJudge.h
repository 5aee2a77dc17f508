#pragma once
// A line where the ball falls past the flippers: when the ball enters its
// zone the flag is raised and the line flashes.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class SpriteRenderer;
}

namespace Quorvel {

class FallerAreaJudge : public Engine::Component {
public:
    static constexpr float FlashDuration = 0.35f;

    /// The flashing line; its tint's alpha is driven from bright back to its resting value.
    Engine::Ref<Engine::SpriteRenderer> Blinker;
    bool IsBallInArea = false;

    void SetFalse() { IsBallInArea = false; }
    void Flash();

    void Awake() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    Engine::Routine Flashing();
    Engine::RoutineHandle flashing;
    float restAlpha = 0.0f;
};

}  // namespace Quorvel
