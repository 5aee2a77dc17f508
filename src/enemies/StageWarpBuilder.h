#pragma once
// Builds the stage-leaving presentation: an object with the DissolveController,
// its flying stars (more than the 16 a side that a chapter cut scene shows),
// the looping back stars of the other cut scenes and the cut scene's own
// camera (on in the CutScene snapshot), placed beside the playfield at the
// "warp" section's origin. Looks come from that section of
// content/templates/enemies.json. The scene assembly puts the cut-scene area
// at the returned object's position, lists its camera with the rig's and sets
// the two cut-scene UI views (CutSceneUIViewColumn, CutSceneUIViewText) on its
// DissolveController.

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
