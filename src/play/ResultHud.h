#pragma once
// The run's signs and read-outs over the playfield, each a self-contained UI
// piece under the play view's canvas:
//   BuildReadyGoSigns     "READY" and "GO!" (ReadyGoController, timings from content)
//   BuildGameOverSign     the game-over sign (GameOverController)
//   BuildHeartCounter     the heart item's kill counter (HeartCounterController)
//   BuildBossHPBar        the boss stage's health bar (BossHPElement)
//   BuildTimeAttackClock  the attack clock of a time-attack run (TimeAttackManager); it
//                         also answers the lobby's mode hooks, and the lobby builder may
//                         hand its toggle images and record texts to the returned manager
// Each returns the root object of its piece.

namespace Quorvel::Engine {
class GameObject;
class Scene;
class Transform;
}  // namespace Quorvel::Engine

namespace Quorvel {

Engine::GameObject& BuildReadyGoSigns(Engine::Scene& scene, Engine::Transform* canvas);
Engine::GameObject& BuildGameOverSign(Engine::Scene& scene, Engine::Transform* canvas);
Engine::GameObject& BuildHeartCounter(Engine::Scene& scene, Engine::Transform* canvas);
Engine::GameObject& BuildBossHPBar(Engine::Scene& scene, Engine::Transform* canvas);
Engine::GameObject& BuildTimeAttackClock(Engine::Scene& scene, Engine::Transform* canvas);

}  // namespace Quorvel
