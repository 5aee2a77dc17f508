#pragma once
// Base of the components driven by the trusted clock. When created it hooks
// its OnSuccess, OnConnecting and OnFailed to the NIMTimeHandler on its own
// object (adding one when the object has none), then calls OnAwake. Derived
// components override those four and read ValidTime() only after OnSuccess.

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"

namespace Quorvel {

class NIMTimeHandler;

class NIMTimeBase : public Engine::Component {
public:
    /// The handler's ValidTime().
    Engine::DateTime ValidTime();
    /// The handler on this object (looked up once, then cached).
    NIMTimeHandler& Handler();

    void Awake() final;

protected:
    virtual void OnAwake() {}
    virtual void OnSuccess() {}
    virtual void OnConnecting() {}
    virtual void OnFailed() {}

private:
    Engine::Ref<NIMTimeHandler> handler;
};

}  // namespace Quorvel
