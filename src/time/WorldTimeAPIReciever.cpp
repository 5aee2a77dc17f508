/*
 * Drives the fetch behind the trusted clock and keeps its outcome in shared state. Start, a
 * regained focus or the retry loop begins a fetch; the Connecting routine waits for the answer and
 * gives it to OnAnswer, which either stores utc, local and stamp together or ends in
 * OnFetchFailed. From there the device clock is accepted, a retry loop is started, or the state
 * stays Failed. UTC() and Local() read only the stored triple, so they need no receiver, but their
 * result counts as trusted only while the state is Success.
 */
#include "time/WorldTimeAPIReciever.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <memory>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/net/HttpSystem.h"
#include "platform/net/NetworkReachability.h"
#include "platform/storage/SettingsStore.h"
#include "state/GameState.h"
#include "time/WorldTimeAPIRecieverState.h"
#include "time/WorldTimeAnswer.h"

namespace Quorvel {

using Engine::DateTime;
namespace Log = Engine::Log;

namespace {
constexpr int kFallbackTimeoutSeconds = 6;

Engine::DeviceClock& Device() {
    return Engine::Runtime::Current().Device();
}
}  // namespace

bool WorldTimeAPIReciever::IsFocusReactive() {
    const WorldTimeAPIReciever* receiver = Instance();
    return receiver && receiver->RetryOnRefocus;
}

// With utc 12:00 and stamp 15:00, a device reading of 15:10 gives 12:10. The stamp comes from
// Now(), so the elapsed time must be taken from Now() as well; UtcNow() would add the zone offset.
// Before the first answer utc and stamp are the same MinValue and cancel out.
DateTime WorldTimeAPIReciever::UTC() {
    return Trusted().utc + (Device().Now() - Trusted().stamp);
}

DateTime WorldTimeAPIReciever::Local() {
    return Trusted().local + (Device().Now() - Trusted().stamp);
}

bool WorldTimeAPIReciever::IsInternetReachable() {
    return Engine::Reachability::IsReachable();
}

void WorldTimeAPIReciever::Awake() {
    SetAsSingleton(this, true);
    if (Instance() != this) return;  // a second receiver: its object is on the way out

    const std::string configured = Engine::SettingsStore::Default().GetString(ServiceUrlKey, DefaultServiceUrl);
    // An empty setting leaves serviceUrl at its member default, so a fetch still has an address.
    if (configured.empty()) {
        Log::Warning(LogCategory, "settings key \"{}\" is empty; using {}", ServiceUrlKey, DefaultServiceUrl);
    } else {
        serviceUrl = configured;
    }

    // The loading screen goes on once a trusted time is known, or once the request has ended whatever
    // its answer.
    struct Gate final : ITrustedClockGate {
        bool TrustedTimeIsValid() override { return WorldTimeAPIReciever::IsValid(); }
        // Failed and NotReachable count as ended too, so a device without a network does not hold
        // up the loading screen.
        bool TrustedTimeRequestEnded() override {
            const ENIMTimeRequest state = WorldTimeAPIReciever::State();
            return state != ENIMTimeRequest::NotInitialized && state != ENIMTimeRequest::Connecting;
        }
    };
    // Swap hands back the gate it displaces; it is kept so that OnDestroy can reinstall it.
    previousGate = GameState::Current().Seams.Swap<ITrustedClockGate>(std::make_shared<Gate>());
    ownsHook = true;
}

void WorldTimeAPIReciever::OnDestroy() {
    request.Cancel();
    // A second receiver left Awake before installing its gate, so it must not touch the gate or
    // the state of the live one.
    if (!ownsHook) return;
    // A fetch cut short can never end: waiting handlers must hear that it failed.
    if (Trusted().state == ENIMTimeRequest::Connecting) Trusted().state = ENIMTimeRequest::Failed;
    GameState::Current().Seams.Swap<ITrustedClockGate>(std::move(previousGate));
    ownsHook = false;
}

void WorldTimeAPIReciever::Start() {
    if (GetTimeOnAwake) {
        Trusted().state = ENIMTimeRequest::Connecting;
        GetTime();
    } else if (!IsInternetReachable() && UseLocalTimeAsAlt) {
        SetByLocalTime();
    } else {
        // This is reached with a working network too. The first fetch then comes from the retry
        // loop, after one full interval, unless GetTime or a regained focus comes sooner.
        Trusted().state = ENIMTimeRequest::Failed;
        if (AutoRetryConnection) StartRetry();
    }
}

void WorldTimeAPIReciever::GetTime() {
    // The loop is stopped before StartRetry can be reached below; StartRetry returns early while a
    // loop runs, so the offline case would otherwise keep the old interval.
    StopRetry();
    StopFetch();
    if (IsInternetReachable()) {
        Trusted().state = ENIMTimeRequest::Connecting;
        StartFetch();
    } else {
        Trusted().state = ENIMTimeRequest::NotReachable;
        if (AutoRetryConnection) StartRetry();
    }
}

// local and stamp are equal, so Local() simply follows the device clock from here on.
// LastTrustedKey is not written, so a device clock set ahead cannot make later answers look too
// early.
void WorldTimeAPIReciever::SetByLocalTime() {
    Trusted().utc = Device().UtcNow();
    Trusted().local = Device().Now();
    Trusted().stamp = Trusted().local;
    Trusted().state = ENIMTimeRequest::Success;
}

void WorldTimeAPIReciever::OnApplicationFocus(bool focus) {
    if (!RetryOnRefocus) return;
    if (focus) {
        if (Trusted().state == ENIMTimeRequest::NotInitialized) return;
        Trusted().state = ENIMTimeRequest::Connecting;
        GetTime();
    } else {
        // Time away from the game is not trusted: the next answer decides.
        Trusted().state = ENIMTimeRequest::Failed;
    }
}

// Retrying calls this and not GetTime, because GetTime would stop the very loop that is calling.
void WorldTimeAPIReciever::StartFetch() {
    StopFetch();
    double timeout = TimeoutSeconds;
    if (TimeoutSeconds <= 0) {
        Log::Error(LogCategory, "TimeoutSeconds is {} on '{}'; it must be positive, using {}", TimeoutSeconds,
                   Owner().Name(), kFallbackTimeoutSeconds);
        timeout = kFallbackTimeoutSeconds;
    }
    connecting = StartRoutine(Connecting(serviceUrl, timeout));
}

// The routine is stopped along with the request so that an old answer cannot reach OnAnswer while
// a newer fetch runs.
void WorldTimeAPIReciever::StopFetch() {
    request.Cancel();
    StopRoutine(connecting);
}

void WorldTimeAPIReciever::StartRetry() {
    // A retry loop already running keeps its rhythm: a failure of the fetch it
    // started must not restart the interval.
    if (retrying.IsRunning()) return;
    retrying = StartRoutine(Retrying());
}

void WorldTimeAPIReciever::StopRetry() {
    StopRoutine(retrying);
}

// url is taken by value because the coroutine frame then owns the text across the wait; a
// reference would have to stay valid until the answer arrives.
Engine::Routine WorldTimeAPIReciever::Connecting(std::string url, double timeoutSeconds) {
    Engine::HttpSystem* http = Engine::HttpSystem::Find();
    if (!http) {
        Log::Error(LogCategory, "no HTTP client is running; cannot request {}", url);
        // The failure path is taken here as well, so the state leaves Connecting and waiting
        // handlers get an outcome.
        OnFetchFailed();
        co_return;
    }
    // The callback may outlive this routine (it is cancelled with it), so the
    // answer lands in shared storage rather than in the routine's frame.
    auto answer = std::make_shared<std::optional<Engine::HttpResponse>>();
    request = http->Client().Get(
        url, timeoutSeconds, [answer](const Engine::HttpResponse& response) { *answer = response; }, this);
    // Only a plain pointer goes into the awaited expression: g++ 12 mishandles
    // the lifetime of owning captures in co_await temporaries.
    const std::optional<Engine::HttpResponse>* slot = answer.get();
    co_await Engine::Wait::Until([slot] { return slot->has_value(); });
    OnAnswer(**answer, url);
}

void WorldTimeAPIReciever::OnAnswer(const Engine::HttpResponse& response, const std::string& url) {
    if (!response.Succeeded()) {
        if (!response.error.empty()) {
            Log::Error(LogCategory, "{}", response.error);
        } else {
            Log::Error(LogCategory, "GET {} answered HTTP {}", url, response.status);
        }
        OnFetchFailed();
        return;
    }
    std::string error;
    std::optional<WorldTimeAnswer> parsed;
    // The size is checked first, so an oversized body is never parsed.
    if (response.body.size() > MaxAnswerBytes) {
        error = fmt::format("the answer of {} bytes is longer than the {} bytes a time answer may be",
                            response.body.size(), MaxAnswerBytes);
    } else {
        parsed = WorldTimeAnswer::Parse(response.body, Device().UtcOffset(), error);
        if (parsed) error = Distrust(parsed->Utc);
    }
    // Both tests are needed: an unreadable answer leaves parsed empty, while a refused one leaves
    // it filled and only sets error.
    if (!parsed || !error.empty()) {
        Log::Error(LogCategory, "GET {}: {}", url, error);
        OnFetchFailed();
        return;
    }
    // Only an accepted answer gets here, so each write raises the floor that Distrust holds later
    // answers to.
    Engine::SettingsStore::Default().SetString(LastTrustedKey, fmt::format("{}", parsed->Utc.Ticks()));
    Trusted().utc = parsed->Utc;
    Trusted().local = parsed->Local;
    Trusted().stamp = Device().Now();
    Trusted().state = ENIMTimeRequest::Success;
    Log::Info(LogCategory, "trusted time {} UTC, {} local", Trusted().utc.ToDebugString(),
              Trusted().local.ToDebugString());
    // This runs in the Connecting routine, so stopping the retry loop does not cut off the caller.
    StopRetry();
}

std::string WorldTimeAPIReciever::Distrust(DateTime utc) const {
    const std::string stored = Engine::SettingsStore::Default().GetString(LastTrustedKey, "");
    long long lastTicks = 0;
    const auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), lastTicks);
    // The floor applies only when the whole stored text is a number; a missing or damaged value is
    // ignored and does not block every answer. A time equal to the stored one passes.
    if (!stored.empty() && ec == std::errc() && end == stored.data() + stored.size() && utc.Ticks() < lastTicks) {
        return fmt::format("the answer {} UTC is earlier than the last trusted time {} UTC", utc.ToDebugString(),
                           DateTime(lastTicks, Engine::DateTimeKind::Utc).ToDebugString());
    }
    // Both sides are UTC, so the device's zone plays no part. With the default of 48, an answer 50
    // hours ahead or behind is refused and one exactly 48 hours away passes.
    const double gapHours = std::abs((utc - Device().UtcNow()).TotalHours());
    if (gapHours > MaxDeviceClockGapHours) {
        return fmt::format("the answer {} UTC is {:.0f} hours from the device clock, more than the {} accepted",
                           utc.ToDebugString(), gapHours, MaxDeviceClockGapHours);
    }
    return {};
}

// The device clock takes precedence over retrying: with UseLocalTimeAsAlt set, the state goes
// straight on to Success and no loop is started.
void WorldTimeAPIReciever::OnFetchFailed() {
    Trusted().state = ENIMTimeRequest::Failed;
    if (UseLocalTimeAsAlt) {
        SetByLocalTime();
    } else if (AutoRetryConnection) {
        StartRetry();
    }
}

Engine::Routine WorldTimeAPIReciever::Retrying() {
    if (RetrialTimespan < 0) {
        Log::Error(LogCategory, "재시도 시간이 잘못 설정되었습니다.");
        co_return;
    }
    // The interval includes the request time-out so that one fetch can run out before the next
    // begins. With the defaults, a fetch started at 36 s times out by 42 s and the next is due at
    // 72 s.
    while (Trusted().state != ENIMTimeRequest::Success) {
        // Real time: slow motion in play must not stretch the retry interval.
        co_await Engine::Wait::RealSeconds(static_cast<double>(TimeoutSeconds) + RetrialTimespan);
        // Checked again because the wait is long: another fetch or SetByLocalTime may have
        // succeeded meanwhile, or retrying may have been switched off.
        if (Trusted().state == ENIMTimeRequest::Success || !AutoRetryConnection) co_return;
        if (IsInternetReachable()) {
            Trusted().state = ENIMTimeRequest::Connecting;
            StartFetch();
        } else {
            // The loop goes on while offline, so a network that returns is noticed at the end of
            // the next interval.
            Trusted().state = ENIMTimeRequest::NotReachable;
        }
    }
}

WorldTimeAPIRecieverState& WorldTimeAPIReciever::Trusted() {
    return CurrentPart<WorldTimeAPIRecieverState>();
}

}  // namespace Quorvel
