#pragma once
// The two result screens as views of the main scene's canvas. Each builder
// makes the view (hidden until the UI flow shows it), its manager, and, when
// the runtime has a UI system, registers the view and its bindings:
//   "Result"            ResultManager.Run -> Setup, ResultManager.OnShowFinish -> the board rolls
//   "TimeAttackResult"  TimeAttackResultManager.ShowResult, TimeAttackResultManager.RollUIs
// Both screens offer their advertisement bonus through the game's AdsManager,
// which the main scene holds.

namespace Quorvel::Engine {
class GameObject;
class Scene;
class Transform;
}  // namespace Quorvel::Engine

namespace Quorvel {

inline constexpr const char* ResultViewName = "Result";
inline constexpr const char* TimeAttackResultViewName = "TimeAttackResult";

/// The normal run's result view under `canvas` (a canvas or any UI element).
Engine::GameObject& BuildResultView(Engine::Scene& scene, Engine::Transform* canvas);
/// The time-attack result view under `canvas`.
Engine::GameObject& BuildTimeAttackResultView(Engine::Scene& scene, Engine::Transform* canvas);

}  // namespace Quorvel
