#pragma once
// Popup events.

#include "events/EventTypes.h"

namespace Quorvel {

class PopupEvent {
public:
    PopupEvent() = delete;

    static inline VoidEvent OnCloseSkinBuyPopup;
};

}  // namespace Quorvel
