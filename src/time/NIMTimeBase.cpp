/*
 * Finds or adds the time handler on the component's own object and routes its three events to the
 * virtual methods of the derived component.
 */
#include "time/NIMTimeBase.h"

#include "platform/core/GameObject.h"
#include "time/NIMTimeHandler.h"

namespace Quorvel {

NIMTimeHandler& NIMTimeBase::Handler() {
    if (!handler) {
        NIMTimeHandler* found = Owner().GetComponent<NIMTimeHandler>();
        handler = found ? found : &Owner().AddComponent<NIMTimeHandler>();
    }
    return *handler;
}

Engine::DateTime NIMTimeBase::ValidTime() {
    return Handler().ValidTime();
}

void NIMTimeBase::Awake() {
    NIMTimeHandler& h = Handler();
    h.OnSuccess.AddListener(this, [this] { OnSuccess(); });
    h.OnConnecting.AddListener(this, [this] { OnConnecting(); });
    h.OnFailed.AddListener(this, [this] { OnFailed(); });
    // Runs last, so a derived OnAwake finds the listeners already hooked.
    OnAwake();
}

}  // namespace Quorvel
