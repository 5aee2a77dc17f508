#include "time/NIMTimeHandler.h"

#include "time/WorldTimeAPIReciever.h"

namespace Quorvel {

Engine::DateTime NIMTimeHandler::ValidTime() const {
    return TimeType == ETimeType::UTC ? WorldTimeAPIReciever::UTC() : WorldTimeAPIReciever::Local();
}

void NIMTimeHandler::Invoke() {
    StopRoutine(waiting);
    if (WorldTimeAPIReciever::IsValid()) {
        OnSuccess.Invoke();
    } else if (WorldTimeAPIReciever::IsNotReachable()) {
        OnFailed.Invoke();
    } else {
        OnConnecting.Invoke();
        waiting = StartRoutine(Waiting());
    }
}

Engine::Routine NIMTimeHandler::Waiting() {
    // The receiver reacts to the same focus change or first frame: let it run
    // first, so a fetch it starts is seen as one.
    co_await Engine::Wait::EndOfFrame();
    co_await Engine::Wait::Until([] { return !WorldTimeAPIReciever::IsConnecting(); });
    waiting.Reset();
    if (WorldTimeAPIReciever::IsValid()) {
        OnSuccess.Invoke();
    } else {
        OnFailed.Invoke();
    }
}

void NIMTimeHandler::Start() {
    initialized = true;
    Invoke();
}

void NIMTimeHandler::OnEnable() {
    if (initialized) Invoke();
}

void NIMTimeHandler::OnDisable() {
    StopRoutine(waiting);
}

void NIMTimeHandler::OnApplicationFocus(bool focus) {
    if (!initialized || !WorldTimeAPIReciever::IsFocusReactive()) return;
    if (focus) {
        Invoke();
    } else {
        OnConnecting.Invoke();
    }
}

}  // namespace Quorvel
