#pragma once
// Builds the stage-move cut scene's interface under the main canvas and
// registers it with the UI flow as "CutScene": a transparent root over the
// star field holding the progress column (path, sliding marker, boss markers)
// and the header view (the two stage headers rolling past). The root carries
// the LocationController; the flow's "LocationController.Slide" binding runs
// its slide when the view shows. The views are handed to the scene's
// DissolveController, which shows them by caption mode, and the run flow's
// stage-progress hook is pointed at the controller.

namespace Quorvel::Engine {
class GameObject;
class RectTransform;
class Scene;
}  // namespace Quorvel::Engine

namespace Quorvel {

namespace CutSceneViewNames {
inline constexpr const char* View = "CutScene";
inline constexpr const char* Column = "CutSceneColumn";
inline constexpr const char* Text = "CutSceneText";
inline constexpr const char* SlideBinding = "LocationController.Slide";
}  // namespace CutSceneViewNames

/// Returns the view's root.
Engine::GameObject& BuildCutSceneView(Engine::Scene& scene, Engine::RectTransform* canvas);

}  // namespace Quorvel
