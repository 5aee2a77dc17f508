// The only place the game's rules reach the UI flow package: sending stays
// behind this one function so the rest of the framework builds without it.
#include "events/UIFlowMessage.h"

#include "platform/ui/UIFlow.h"

namespace Quorvel {

void SendUIFlowMessage(std::string_view message) {
    Engine::UIFlow::Send(message);
}

}  // namespace Quorvel
