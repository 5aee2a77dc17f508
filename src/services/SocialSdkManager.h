#pragma once
// Starts the social network SDK once per program run and reports the app's
// activation (its launch) to it; its object survives scene changes. The
// player can switch the app events off in the settings ("appeventlog"): then
// neither the activation nor any app event is reported.

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Singleton.h"

namespace Quorvel {

class SocialSdkManager : public Engine::Component, public Engine::SingleInstance<SocialSdkManager> {
public:
    void Awake() override;

    /// Logs the app event `name` with the value 1, when the player allows app events.
    void ReportAppEvent(std::string_view name);

    /// The player's switch in the settings; on unless switched off.
    static bool AppEventsAllowed();
    static void SetAppEventsAllowed(bool allowed);

private:
    void ActivateApp();
};

}  // namespace Quorvel
