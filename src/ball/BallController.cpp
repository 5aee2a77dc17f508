/*
 * Fills in the mover and viewer references from the ball's own object, leaving those already set
 * alone.
 */
#include "ball/BallController.h"

#include "ball/BallMover.h"
#include "ball/BallViewer.h"
#include "platform/core/GameObject.h"

namespace Quorvel {

void BallController::Awake() {
    if (!Mover) Mover = Engine::Ref<BallMover>(GetComponent<BallMover>());
    if (!Viewer) Viewer = Engine::Ref<BallViewer>(GetComponent<BallViewer>());
}

}  // namespace Quorvel
