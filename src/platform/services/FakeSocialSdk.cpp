/*
 * Simulates a social SDK whose initialization is decided when requested and takes effect once its
 * delay has passed on the timeline. Activations and events are recorded only after that point.
 */
#include "platform/services/FakeSocialSdk.h"

#include "platform/core/Log.h"

namespace Quorvel::Engine {

FakeSocialSdk::FakeSocialSdk(ServiceTimeline::ClockFunction clock) : timeline(std::move(clock)) {}

void FakeSocialSdk::Init(std::function<void(bool)> completion) {
    const bool succeeds = behaviour.initSucceeds;
    timeline.After(behaviour.initSeconds, [this, succeeds, completion = std::move(completion)] {
        // The flag is set before the completion is posted, so a successful completion can log
        // events immediately. A later failed attempt does not clear it.
        initialized = initialized || succeeds;
        if (completion) queue.Post([completion, succeeds] { completion(succeeds); });
    });
}

void FakeSocialSdk::ActivateApp() {
    if (!initialized) {
        Log::Warning("Services", "social SDK: ActivateApp before initialization; ignored");
        return;
    }
    ++activations;
}

void FakeSocialSdk::LogAppEvent(const std::string& name, double value) {
    if (!initialized) {
        Log::Warning("Services", "social SDK: app event '{}' before initialization; ignored", name);
        return;
    }
    events.push_back({name, value});
}

void FakeSocialSdk::Step() {
    timeline.RunDue();
    queue.Drain();
}

}  // namespace Quorvel::Engine
