/*
 * Separates a view's one-time preparation from the work repeated on every show.
 */
#include "framework/ManagerParent.h"

namespace Quorvel {

void ManagerParent::Run() {
    if (!isInitialized) {
        Initialize();
        isInitialized = true;
    }
    Setup();
}

void ManagerParent::OnShowFinish() {
    OnShowFinishAction.Invoke();
}

}  // namespace Quorvel
