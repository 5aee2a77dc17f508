#pragma once
// Tells its owner which of three situations the trusted clock is in: the time
// is valid (OnSuccess), it is being fetched (OnConnecting), or it cannot be
// had (OnFailed). It tells at first run, on every later enable and on focus
// changes; while a fetch runs it says OnConnecting and, once the fetch ends,
// OnSuccess or OnFailed. Listeners must not read ValidTime() except after
// OnSuccess.

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "time/ETimeType.h"

namespace Quorvel {

class NIMTimeHandler : public Engine::Component {
public:
    /// Which trusted clock ValidTime gives.
    ETimeType TimeType = ETimeType::LocalTime;
    Engine::Event<> OnSuccess;
    Engine::Event<> OnFailed;
    Engine::Event<> OnConnecting;

    /// The receiver's UTC() for ETimeType::UTC, else its Local().
    Engine::DateTime ValidTime() const;
    /// Notifies now when the outcome is known, else OnConnecting now and the
    /// outcome once the running fetch has finished. A wait already under way is
    /// replaced, so each Invoke yields one outcome.
    void Invoke();
    bool IsWaiting() const { return waiting.IsRunning(); }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focus) override;

private:
    Engine::Routine Waiting();

    bool initialized = false;
    Engine::RoutineHandle waiting;
};

}  // namespace Quorvel
