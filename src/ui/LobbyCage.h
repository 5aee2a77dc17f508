#pragma once
// Keeps the lobby's ball cage present only while the lobby view is shown, so
// its walls and ball never meet the play field's ball.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel {

class LobbyCage : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> Cage;
    std::string LobbyViewName = "Lobby";

    void LateUpdate() override;
};

}  // namespace Quorvel
