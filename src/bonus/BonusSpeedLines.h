#pragma once
// Streaks that rush down past the bonus camera while the track moves: they
// run faster than the track and brighten as it speeds up, and fade out when it
// stops. They live under the camera, so they stay in view.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/LineRenderer.h"

namespace Quorvel {

class BonusGameBoard;

class BonusSpeedLines final : public Engine::Component {
public:
    Engine::Ref<BonusGameBoard> Board;
    std::vector<Engine::Ref<Engine::LineRenderer>> Lines;
    Engine::Color LineColor{0.6f, 0.8f, 1.0f, 0.5f};
    /// The streaks run this many times faster than the track.
    float SpeedFactor = 1.6f;
    /// Half-extents of the area they cover, around the camera.
    float HalfWidth = 7.0f;
    float HalfHeight = 16.0f;

    void Start() override;
    void Update() override;

private:
    void Respawn(Engine::LineRenderer& line, float y);
};

}  // namespace Quorvel
