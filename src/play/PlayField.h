#pragma once
// The play view of the main scene: the spawn anchors (Area), the camera rig,
// the playfield, the touch layer, the stage warp, the background grid, the
// run's managers (PlayManager, the stage timer, the score managers) and the
// HUD texts (time, score, gold, gems).
//
//   Engine::GameObject& play = BuildPlayField(scene);
//   play.GetComponentInChildren<PlayManager>()->Setup();   // when the play view opens
//
// Content the run reads (chapters and stages, chapter skins, force and
// ability balance) is installed first when nobody has installed it yet; the
// templates the stages spawn are registered when missing.

namespace Quorvel::Engine {
class GameObject;
class Scene;
class TemplateRegistry;
}  // namespace Quorvel::Engine

namespace Quorvel {

/// Installs the data assets a run reads that are not installed yet; safe to call again.
void InstallRunContent();
/// Registers the ball, enemy, gimmick, hyper, effect and play templates that are missing.
void RegisterRunTemplates(Engine::TemplateRegistry& registry);

Engine::GameObject& BuildPlayField(Engine::Scene& scene);

}  // namespace Quorvel
