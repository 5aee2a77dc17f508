/*
 * Forwards each click to TestManager as one tap, ignoring the pointer data.
 */
#include "ui/HiddenGrantTapArea.h"

#include "stage/TestManager.h"

namespace Quorvel {

void HiddenGrantTapArea::OnPointerClick(const Engine::PointerEventData&) {
    TestManager::TapHiddenGrant();
}

}  // namespace Quorvel
