#pragma once
// The bonus track: a platform that carries the ball and the recyclers up an
// endless column of waves, speeding up from StartSpeed to MaxSpeed by
// Accelation per second, with the bonus camera following it. Braking takes
// 0.3 off the speed every frame, so a stop takes the same number of frames at
// any frame rate (120 from 36).
//
// The first time it runs the board spawns its track and hides itself; the
// manager shows it again for every game.

#include "ball/BallSlider.h"
#include "bonus/BonusBallHeightPositioner.h"
#include "bonus/RepositionerWave.h"
#include "bonus/WaveMover.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"

namespace Quorvel {

class BonusGameBoard final : public Engine::Component {
public:
    static constexpr float BrakePerFrame = 0.3f;

    Engine::Ref<Engine::GameObject> Platform;
    Engine::Ref<Engine::Collider2D> DecoCollider;
    Engine::Ref<Engine::Collider2D> WaveCollider;
    Engine::Ref<WaveMover> WaveMover_;
    Engine::Ref<RepositionerWave> WaveRepositioner;
    Engine::Ref<BonusBallHeightPositioner> HeightPositioner;
    Engine::Ref<Quorvel::BallSlider> BallSlider_;
    Engine::Ref<Engine::GameObject> BonusGameCam;
    float StartSpeed = 20.0f;
    float MaxSpeed = 36.0f;
    float Accelation = 0.8f;
    Engine::Vec3 BonusCamStartPosition{-60.0f, 0.0f, -500.0f};
    Engine::Vec3 CameraOffset{-60.0f, 8.0f, -500.0f};

    /// Spawns the track once (waves and decoration rows).
    void EnsureBuilt();
    /// Ready for a new game: recyclers off, platform stopped at the origin,
    /// camera at its start, track laid out afresh, wave recycler armed at
    /// PrepareCount, ball holder at its start and the slider centred.
    void ResetBoard();
    void SetRecyclersEnabled(bool enabled);
    void StartMoving();
    void Brake();
    /// Stops at once, without braking.
    void StopPlatform();

    float Speed() const { return deltaSpeed; }
    bool IsMoving() const { return movePlatform; }
    bool IsBraking() const { return brakePlatform; }

    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool movePlatform = false;
    bool brakePlatform = false;
    float deltaSpeed = 0.0f;
    bool reset = false;  // a game was prepared before the first run: stay shown
};

}  // namespace Quorvel
