#pragma once
// The game-over sign: shown for two seconds of real time when the run is
// lost, then the results follow (NodeEvent.OnEndGameOverSign).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Quorvel {

class GameOverController : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> GameOverSign;
    /// Real-time seconds the sign stays up.
    float SignSeconds = 2.0f;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnStartGameOverSign();
    Engine::Routine ShowSign();

    Engine::RoutineHandle showing;
};

}  // namespace Quorvel
