#pragma once
// Owns the platform services and steps them at the start of every frame, so
// their notifications reach the game on the main thread before input. The game
// installs the desktop's local games service and social SDK (LocalGamesService,
// LocalSocialSdk) and the simulated rewarded-ad provider
// (SimulatedRewardedAdService); a phone build installs its platform's own.
// Tests get the fakes by default.

#include <memory>

#include "platform/core/EngineSystem.h"
#include "platform/services/GamesService.h"
#include "platform/services/RewardedAdService.h"
#include "platform/services/SocialSdk.h"

namespace Quorvel::Engine {

class ServicesSystem final : public EngineSystem {
public:
    /// Null arguments get the fake service of that kind (tests).
    explicit ServicesSystem(std::unique_ptr<RewardedAdService> ads = nullptr,
                            std::unique_ptr<GamesService> games = nullptr, std::unique_ptr<SocialSdk> social = nullptr);

    RewardedAdService& Ads() { return *ads; }
    GamesService& Games() { return *games; }
    SocialSdk& Social() { return *social; }

    void OnFrameBegin(Runtime&) override;

    /// The ServicesSystem of the current Runtime, or nullptr.
    static ServicesSystem* Find();

private:
    std::unique_ptr<RewardedAdService> ads;
    std::unique_ptr<GamesService> games;
    std::unique_ptr<SocialSdk> social;
};

}  // namespace Quorvel::Engine
