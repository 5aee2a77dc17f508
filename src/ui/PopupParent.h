#pragma once
// Base of every popup's own component. The popup's object is registered with
// the UI flow under PopupName (PopupManager::Register); the flow activates it
// to show it and deactivates it when its hide transition ends.
//
// When enabled: Initialize once (again after a reset, see below), then Setup,
// then the appear sound. When the flow starts hiding it: the disappear sound.
// When the hide ends, OnHidden runs. A popup with DestroyOnHide behaves as if
// it were destroyed after hiding: it initializes afresh on its next showing,
// so one-time grants in Initialize happen once per showing. A scene being torn
// down is no hide: OnHidden does not run then.

#include <string>

#include "platform/core/Component.h"

namespace Quorvel {

class PopupParent : public Engine::Component {
public:
    std::string PopupName;
    bool DestroyOnHide = false;

    bool IsInitialized() const { return isInitialized; }
    /// The back key closes this popup when it is the current one.
    virtual bool ClosesOnBackKey() const { return true; }

    /// The back key's close: the same as the popup's own close button.
    void CloseByBackKey() { Close(); }

    virtual void OnPopupInStart();
    virtual void OnPopupOutStart();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

protected:
    virtual void Initialize() {}
    virtual void Setup() {}
    /// Runs when a hide by the UI flow has ended (the popup's after-close steps).
    virtual void OnHidden() {}
    /// Hides this popup through the popup manager.
    void Close();

private:
    bool isInitialized = false;
    bool hiding = false;
};

}  // namespace Quorvel
