// The stage tester's hidden grant: a quick series of taps on the lobby's title
// gives everything the shop sells, but only in a developer's test mode. A
// normal game has no tester, reads no test switch from the player's files and
// so grants nothing however often the title is tapped.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/JourneyDriver.h"
#include "data/Currency.h"
#include "e2e/JourneySaves.h"
#include "platform/storage/SettingsStore.h"
#include "stage/TestManager.h"

using namespace Quorvel;

namespace {

std::string TapTitle(int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += "tap Title\nwait 3\n";
    return script;
}

}  // namespace

TEST(E2EHiddenGrant, TappingTheTitleInANormalGameGrantsNothingWhateverTheSettingsSay) {
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    Testing::WriteSave(dir.Path, ESaveData::Currency, Currency{.Gold = 800, .Gem = 150});
    {
        // Settings are the player's own file: a test switch written there is not one the game reads.
        Engine::SettingsStore settings(dir.Path / "settings.json");
        settings.SetInt("TEST_MODE", 1);
        settings.SetInt("testmode", 1);
        settings.Save();
    }
    std::ostringstream steps;
    {
        App::JourneyDriver driver({.DataDir = dir.Path, .Out = &steps});
        const App::JourneyResult r = driver.Run("expect START\n" + TapTitle(24) + "wait 30\nexpect START");
        ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
        EXPECT_EQ(TestManager::Instance(), nullptr);
        EXPECT_FALSE(TestManager::IsTestMode());
    }
    const auto purse = Testing::ReadSave<Currency>(dir.Path, ESaveData::Currency);
    ASSERT_TRUE(purse);
    EXPECT_EQ(purse->Gold, 800);
    EXPECT_EQ(purse->Gem, 150);
}
