#pragma once
// Base of every ball kind (the main ball, clone balls, the bonus-game ball):
// it holds the ball's mover and viewer. When created, each one that was not
// authored is taken from the same object.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel {

class BallMover;
class BallViewer;

class BallController : public Engine::Component {
public:
    Engine::Ref<BallMover> Mover;
    Engine::Ref<BallViewer> Viewer;

    void Awake() override;
};

}  // namespace Quorvel
