#pragma once
// A social SDK without a network: initialization answers after a delay on the
// frame clock, succeeds or fails as told; activations and events are recorded.

#include <vector>

#include "platform/services/PlatformCallbackQueue.h"
#include "platform/services/SocialSdk.h"

namespace Quorvel::Engine {

struct FakeSocialBehaviour {
    bool initSucceeds = true;
    double initSeconds = 0.3;
};

struct LoggedAppEvent {
    std::string name;
    double value = 0.0;
};

class FakeSocialSdk final : public SocialSdk {
public:
    explicit FakeSocialSdk(ServiceTimeline::ClockFunction clock = &ServiceFrameClock);

    FakeSocialBehaviour& Behaviour() { return behaviour; }

    bool IsInitialized() const override { return initialized; }
    void Init(std::function<void(bool)> completion) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, double value) override;
    void Step() override;

    // Records.
    int Activations() const { return activations; }
    const std::vector<LoggedAppEvent>& Events() const { return events; }

private:
    FakeSocialBehaviour behaviour;
    ServiceTimeline timeline;
    PlatformCallbackQueue queue;
    bool initialized = false;
    int activations = 0;
    std::vector<LoggedAppEvent> events;
};

}  // namespace Quorvel::Engine
