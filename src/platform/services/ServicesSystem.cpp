/*
 * Selects the services at construction and steps them in a fixed order each frame: ads, games,
 * then social. Callbacks from one service therefore finish before the next service is stepped.
 */
#include "platform/services/ServicesSystem.h"

#include "platform/core/Runtime.h"
#include "platform/services/FakeGamesService.h"
#include "platform/services/FakeRewardedAdService.h"
#include "platform/services/FakeSocialSdk.h"

namespace Quorvel::Engine {

// The parameters hide the members of the same name, so each null test reads the argument, not the
// member being initialized.
ServicesSystem::ServicesSystem(std::unique_ptr<RewardedAdService> ads, std::unique_ptr<GamesService> games,
                               std::unique_ptr<SocialSdk> social)
    : ads(ads ? std::move(ads) : std::make_unique<FakeRewardedAdService>()),
      games(games ? std::move(games) : std::make_unique<FakeGamesService>()),
      social(social ? std::move(social) : std::make_unique<FakeSocialSdk>()) {}

void ServicesSystem::OnFrameBegin(Runtime&) {
    ads->Step();
    games->Step();
    social->Step();
}

ServicesSystem* ServicesSystem::Find() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? runtime->GetSystem<ServicesSystem>() : nullptr;
}

}  // namespace Quorvel::Engine
