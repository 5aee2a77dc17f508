#pragma once
// Base of the menu-screen controllers (lobby, shop, upgrade screen). The UI
// flow calls Run on every show of the controller's view and OnShowFinish when
// that show has finished.
//
// OnShowFinishAction handlers run in the order added. A handler that must run
// once removes itself while it runs (removal during the raise is safe):
//   OnShowFinishAction.AddListener(this, &LobbyManager::StartTutorial);
//   void StartTutorial() { OnShowFinishAction.RemoveListener(this, &LobbyManager::StartTutorial); ... }

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Quorvel {

class ManagerParent : public Engine::Component {
public:
    /// Runs when the view has finished showing.
    Engine::Event<> OnShowFinishAction;

    /// Initialize on the first call only, then Setup on every call.
    void Run();
    void OnShowFinish();

    bool IsInitialized() const { return isInitialized; }

protected:
    virtual void Initialize() {}
    virtual void Setup() {}

private:
    bool isInitialized = false;
};

}  // namespace Quorvel
