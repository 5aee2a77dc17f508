#pragma once
// The trusted clock. One receiver asks a world-time service for the current
// time, remembers the answer with the device clock reading of that moment,
// and from then on gives the answer plus the device time elapsed since, so a
// wrong device clock does not move daily timers. The fetch and the answer are
// program-wide static state; the component that drives them lives in the
// loading scene and survives the switch to the main scene.
//
// Service address: the settings-store key "worldtimeurl", read when the
// receiver is created; default "https://worldtimeapi.org/api/ip". Any service
// answering a GET with the members "utc_datetime" and "datetime" serves; the
// HTTP client fetches https:// addresses only.
//
// An answer is trusted only when it is a short, well-formed answer, not
// earlier than the last trusted time stored, and within MaxDeviceClockGapHours
// of the device clock; anything else is a failed fetch.
//
// Contracts:
// - Requests go through the Runtime's HttpSystem and are polled once per
//   frame; nothing blocks. Without an HttpSystem a fetch fails (logged).
// - At most one fetch and one retry sequence run at a time.
// - Until the first answer UTC() and Local() both give the device's local
//   clock; consumers check IsValid() first.
// - While it is the single instance it answers the framework's trusted-clock
//   gate (ITrustedClockGate: IsValid(), and whether the request has ended);
//   the gate installed before it is put back when it is destroyed.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "framework/ITrustedClockGate.h"
#include "framework/NIMSingleton.h"
#include "platform/core/DateTime.h"
#include "platform/core/Routine.h"
#include "platform/net/HttpClient.h"
#include "time/ENIMTimeRequest.h"
#include "time/WorldTimeAPIRecieverState.h"

namespace Quorvel {

class WorldTimeAPIReciever : public NIMSingleton<WorldTimeAPIReciever> {
public:
    static constexpr const char* ServiceUrlKey = "worldtimeurl";
    static constexpr const char* DefaultServiceUrl = "https://worldtimeapi.org/api/ip";
    static constexpr const char* LogCategory = "Time";

    // Authored settings.
    /// Fetch again when the application regains focus (and drop validity on losing it).
    bool RetryOnRefocus = true;
    /// Fetch as soon as the component first runs; the loading screen relies on it.
    bool GetTimeOnAwake = false;
    /// Accept the device clock as trusted when no answer can be had.
    bool UseLocalTimeAsAlt = false;
    /// Request time-out in seconds; also part of the retry interval.
    int TimeoutSeconds = 6;
    /// Keep retrying after a failure.
    bool AutoRetryConnection = true;
    /// Pause between retries in seconds, added to TimeoutSeconds (36 s with the defaults).
    int RetrialTimespan = 30;
    /// An answer further than this from the device's clock is refused: a
    /// wrong device clock is tolerated up to here, a far-off answer is not.
    int MaxDeviceClockGapHours = 48;

    /// The settings-store key of the last trusted UTC time (ticks as text):
    /// an answer earlier than it is refused, so the clock never runs back.
    static constexpr const char* LastTrustedKey = "lasttrustedtime";
    /// Answers longer than this are no world-time answer.
    static constexpr std::size_t MaxAnswerBytes = 64u * 1024u;

    // Program-wide state.
    static ENIMTimeRequest State() { return Trusted().state; }
    static bool IsValid() { return Trusted().state == ENIMTimeRequest::Success; }
    static bool IsConnecting() { return Trusted().state == ENIMTimeRequest::Connecting; }
    static bool IsNotReachable() { return Trusted().state == ENIMTimeRequest::NotReachable; }
    /// The single instance's RetryOnRefocus; false while there is none.
    static bool IsFocusReactive();
    /// The answered UTC time plus the device time elapsed since the answer.
    static Engine::DateTime UTC();
    /// The answered time in the device's zone plus the device time elapsed since.
    static Engine::DateTime Local();

    /// Starts a fetch (stopping any running fetch and retry first).
    void GetTime();
    /// Trusts the device clock: UTC and local now, State Success.
    void SetByLocalTime();
    /// Whether the platform reports any network reachability.
    static bool IsInternetReachable();

    /// The address requested, read from the settings store when created.
    const std::string& ServiceUrl() const { return serviceUrl; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override;

private:
    Engine::Routine Connecting(std::string url, double timeoutSeconds);
    Engine::Routine Retrying();
    void StartFetch();
    void StartRetry();
    void StopFetch();
    void StopRetry();
    void OnAnswer(const Engine::HttpResponse& response, const std::string& url);
    void OnFetchFailed();
    /// Empty when `utc` may be trusted, else why not.
    std::string Distrust(Engine::DateTime utc) const;

    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static WorldTimeAPIRecieverState& Trusted();

    std::string serviceUrl = DefaultServiceUrl;
    Engine::RoutineHandle connecting;
    Engine::RoutineHandle retrying;
    Engine::HttpRequest request;
    bool ownsHook = false;
    /// The clock gate installed before this receiver, put back when it goes.
    std::shared_ptr<ITrustedClockGate> previousGate;
};

}  // namespace Quorvel
