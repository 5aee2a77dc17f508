#pragma once
// The playfield around every stage: side walls and ceiling sized to the
// stage height, the slanted guides that lead the ball onto the flippers, the
// two flippers with their ghosts and touch listener, the catch, fall, death
// and faller zones, the ghost detector and the spawn hole. Geometry and
// colours come from content/templates/playfield.json.
//
//   Engine::GameObject& field = BuildPlayfield(scene, parent);
//   field.GetComponent<Playfield>()->Walls->Resize(stage.CeilingHeight);

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "types/EControlMode.h"

namespace Quorvel::Engine {
class Scene;
class Transform;
}  // namespace Quorvel::Engine

namespace Quorvel {

class BallSpawnController;
class CatcherAreaViewer;
class FlipperParent;
class FlipTouchListener;
class WallResizer;

/// The playfield root's directory of its parts.
class Playfield : public Engine::Component {
public:
    Engine::Ref<WallResizer> Walls;
    Engine::Ref<FlipperParent> LeftFlipper;
    Engine::Ref<FlipperParent> RightFlipper;
    Engine::Ref<FlipTouchListener> Touch;
    Engine::Ref<CatcherAreaViewer> CatchArea;
    Engine::Ref<BallSpawnController> Spawner;
    Engine::Ref<Engine::GameObject> CatchZone;
    Engine::Ref<Engine::GameObject> FallZone;
    Engine::Ref<Engine::GameObject> DeathZone;
    /// The zone above the catch zone where the ball is back in normal play.
    Engine::Ref<Engine::GameObject> ModeChangeZone;
};

/// Builds the playfield under `parent` (null: a scene root) and returns its root,
/// which carries a Playfield component. Walls start at the file's DefaultCeilingHeight.
Engine::GameObject& BuildPlayfield(Engine::Scene& scene, Engine::Transform* parent);

}  // namespace Quorvel
