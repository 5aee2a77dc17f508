/*
 * Looks for a runtime first and then for its UI system, which needs that runtime, before handing
 * the popup's name to the current UI flow.
 */
#include "play/IResultPopups.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/ui/UIFlow.h"
#include "platform/ui/UISystem.h"

namespace Quorvel {

void IResultPopups::ShowPopup(std::string_view name) {
    Engine::Runtime* rt = Engine::Runtime::CurrentOrNull();
    if (!rt || !Engine::UISystem::Of(*rt)) {
        Engine::Log::Warning("Result", "No UI to show the popup \"{}\".", name);
        return;
    }
    Engine::UIFlow::Current().ShowPopup(name);
}

}  // namespace Quorvel
