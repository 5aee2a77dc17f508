#pragma once
// The object templates of the ball subsystem, built from
// content/templates/ball.json:
//   "Ball.Main"   the main ball (MainBall_ in content/library/templates.json)
//   "Ball.Clone"  a clone ball (CloneBall_)
//   "Ball.Effect.<Name>" the effects of the basic skin and the spawn hole
//   "Effect.WallBoundWaveParticle" the pooled wall wave (WallBoundWaveParticle_)

#include "ball/BallSkinLook.h"

namespace Quorvel::Engine {
class TemplateRegistry;
}

namespace Quorvel {

namespace BallTemplateNames {
inline constexpr const char* MainBall = "Ball.Main";
inline constexpr const char* CloneBall = "Ball.Clone";
inline constexpr const char* WallWave = "Effect.WallBoundWaveParticle";
inline constexpr const char* SpawnHole = "Ball.Effect.SpawnHole";
}  // namespace BallTemplateNames

/// Registers every template above. Reads ball.json once per call.
void RegisterBallTemplates(Engine::TemplateRegistry& registry);

}  // namespace Quorvel
