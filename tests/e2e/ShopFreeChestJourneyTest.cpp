// The shop's free chests as a player meets them, on the whole booted game
// through the screen, with the trusted clock answered by a time service: the
// daily chest (once a local day, after the day's runs) and the advertisement
// chest (an advertisement watched to its end pays one item and starts the
// cool-down; one closed early pays nothing). What a journey leaves is read
// back from the files after a restart.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/JourneyDriver.h"
#include "data/GameSettings.h"
#include "data/PlayCounter.h"
#include "e2e/JourneySaves.h"
#include "e2e/ShopJourneys.h"
#include "platform/storage/SettingsStore.h"

using namespace Quorvel;

namespace {

const Engine::TimeSpan Seoul(9, 0, 0);

// 22:00 in Seoul on 15 June 2031, and 01:00 the next morning.
const Engine::DateTime EveningUtc(2031, 6, 15, 13, 0, 0);
const Engine::DateTime NextMorningUtc(2031, 6, 15, 16, 0, 0);

App::JourneyOptions At(const std::filesystem::path& dir, Engine::DateTime utc, std::ostream* out) {
    App::JourneyOptions options{.DataDir = dir, .Out = out};
    options.DeviceUtc = utc;
    options.DeviceUtcOffset = Seoul;
    options.TimeServiceUtc = utc;
    options.Ads = Engine::SimulatedAdSettings::Reliable(3.0);
    return options;
}

// The player has finished `runs` runs on the local day of `utc`.
void WriteRunsToday(const std::filesystem::path& dir, Engine::DateTime utc, int runs) {
    Engine::SettingsStore settings(dir / "settings.json");
    GameSettings::SetJson(GameSettings::PlayCount, PlayCounter{(utc + Seoul).Date(), runs, runs}, settings);
    ASSERT_TRUE(settings.Save());
}

}  // namespace

TEST(E2EShopFreeChests, TheDailyChestOpensOnceALocalDayAfterTheDaysRuns) {
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    std::ostringstream steps;
    // Two runs today: the counter, and nothing to open.
    WriteRunsToday(dir.Path, EveningUtc, 2);
    {
        App::JourneyDriver driver(At(dir.Path, EveningUtc, &steps));
        App::JourneyResult r =
            driver.Run(std::string(Testing::ToTheShop) + "expect 2 / 3\nexpect-not DailyChestButton\n");
        ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    }
    // The third run: the chest opens once, then counts down to midnight, also after a restart.
    WriteRunsToday(dir.Path, EveningUtc, 3);
    {
        App::JourneyDriver driver(At(dir.Path, EveningUtc, &steps));
        App::JourneyResult r =
            driver.Run(std::string(Testing::ToTheShop) + "tap DailyChestButton\n" + Testing::OpenOneChest +
                       "expect Next chest in\n"
                       "expect-not DailyChestButton\n"
                       "restart\n" +
                       Testing::ToTheShop + "expect Next chest in\nexpect-not DailyChestButton\n");
        ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    }
    EXPECT_EQ(Testing::ItemsReceived(dir.Path), 1);
    const Engine::SettingsStore settings(dir.Path / "settings.json");
    EXPECT_EQ(GameSettings::GetJson<Engine::DateTime>(GameSettings::DailyBox, settings),
              std::optional((EveningUtc + Seoul).Date()));

    // Past midnight on the trusted clock the new day's runs count again, and after them a new chest opens.
    WriteRunsToday(dir.Path, NextMorningUtc, 3);
    {
        App::JourneyDriver driver(At(dir.Path, NextMorningUtc, &steps));
        App::JourneyResult r =
            driver.Run(std::string(Testing::ToTheShop) + "tap DailyChestButton\n" + Testing::OpenOneChest);
        ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    }
    EXPECT_EQ(Testing::ItemsReceived(dir.Path), 2);
}

TEST(E2EShopFreeChests, AnAdWatchedToItsEndPaysOneItemAndStartsTheCoolDownAnEarlyCloseNothing) {
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    std::ostringstream steps;
    {
        App::JourneyDriver driver(At(dir.Path, EveningUtc, &steps));
        App::JourneyResult r = driver.Run(std::string(Testing::ToTheShop) +
                                          // Closed early: no reward, no chest, no cool-down.
                                          "until AdChestButton 300\n"
                                          "tap AdChestButton\n"
                                          "until AdCloseButton 60\n"
                                          "expect Advertisement\n"
                                          "wait 60\n"
                                          "tap AdCloseButton\n"
                                          "wait 30\n"
                                          "expect-not ConfirmButton\n"
                                          "expect-not Next ad in\n"
                                          // Watched to the end: the reward is said, and the close pays one chest.
                                          "until AdChestButton 300\n"
                                          "tap AdChestButton\n"
                                          "until AdCloseButton 60\n"
                                          "wait 200\n"
                                          "expect Reward earned! Close to collect it.\n"
                                          "tap AdCloseButton\n" +
                                          Testing::OpenOneChest +
                                          "expect Next ad in\n"
                                          "expect-not AdChestButton\n"
                                          "restart\n" +
                                          Testing::ToTheShop + "expect Next ad in\nexpect-not AdChestButton\n");
        ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    }
    EXPECT_EQ(Testing::ItemsReceived(dir.Path), 1);
    const Engine::SettingsStore settings(dir.Path / "settings.json");
    EXPECT_TRUE(GameSettings::GetJson<Engine::DateTime>(GameSettings::LastAdWatch, settings).has_value());
}
