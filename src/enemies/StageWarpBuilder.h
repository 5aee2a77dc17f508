#pragma once
// Builds the stage-leaving presentation: an object with the DissolveController,
// its flying stars (more than the 16 a side that a chapter cut scene shows)
// and the looping back stars of the other cut scenes. Looks come from the
// "warp" section of content/templates/enemies.json. The scene assembly sets
// the two cut-scene UI views (CutSceneUIViewColumn, CutSceneUIViewText) on
// the returned object's DissolveController.

#include <string>

namespace Quorvel::Engine {
class GameObject;
class Scene;
class Transform;
}  // namespace Quorvel::Engine

namespace Quorvel {

Engine::GameObject& BuildStageWarp(Engine::Scene& scene, Engine::Transform* parent);
/// As above, from an explicit content file (tests and tools).
Engine::GameObject& BuildStageWarp(Engine::Scene& scene, Engine::Transform* parent, const std::string& contentFile);

}  // namespace Quorvel
