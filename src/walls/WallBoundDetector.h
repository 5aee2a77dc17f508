#pragma once
// On a wall: when the ball hits it, a wave in the wall's colour spreads from
// the contact point, larger for faster hits (not clamped: twice the ball's
// top speed gives a wave twice as far past the maximum size).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class SpriteRenderer;
}

namespace Quorvel {

class WallBoundDetector : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteRenderer> ColorTargetRenderer;
    float WaveMinimumStartSize = 1.6f;
    float WaveMaximumStartSize = 7.2f;
    float NoiseRange = 0.8f;

    /// The wave's centre size for a hit at `speed`.
    float WaveSize(float speed) const;

    void OnCollisionEnter(const Engine::Collision2D& collision) override;
};

}  // namespace Quorvel
