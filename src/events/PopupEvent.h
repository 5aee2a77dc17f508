#pragma once
// Popup events.

#include "events/EventTypes.h"

namespace Quorvel {

struct PopupEvent {
    VoidEvent OnCloseSkinBuyPopup;
};

}  // namespace Quorvel
