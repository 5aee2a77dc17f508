// The accessibility rows of the settings popup, as a player works them: each
// switch lights its choice, the choices are stored in the settings and hold
// after a restart, where the larger text is in force from the first screen.

#include <gtest/gtest.h>

#include <sstream>

#include "app/GameHarness.h"
#include "app/JourneyDriver.h"
#include "data/GameSettings.h"
#include "e2e/JourneySaves.h"
#include "platform/core/Runtime.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/UISystem.h"

using namespace Quorvel;

TEST(E2EAccessibility, TheSettingsRowsStoreEachChoiceAndItHoldsAfterARestart) {
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    std::ostringstream steps;
    App::JourneyDriver driver({.DataDir = dir.Path, .Out = &steps});
    App::JourneyResult r = driver.Run(
        "until START 600\n"
        "tap SettingsButton\n"
        "until Colour-blind palette 60\n"
        "expect Reduced motion\n"
        "expect Larger text\n"
        "tap ColorBlindOnButton\n"
        "tap ReducedMotionOnButton\n"
        "tap LargerTextOnButton\n"
        "tap CloseButton\n"
        "wait 30\n"
        "restart\n"
        "until START 600\n");
    ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    const Engine::UISystem* ui = Engine::UISystem::Of(driver.Harness().Runtime());
    ASSERT_NE(ui, nullptr);
    EXPECT_GT(ui->TextScale, 1.0f) << "the larger text holds from the boot on";
    {
        const Engine::SettingsStore settings(dir.Path / "settings.json");
        EXPECT_EQ(GameSettings::Get(GameSettings::ColorBlindPalette, settings), 1);
        EXPECT_EQ(GameSettings::Get(GameSettings::ReducedMotion, settings), 1);
        EXPECT_EQ(GameSettings::Get(GameSettings::LargerText, settings), 1);
    }

    // Off again, in the same rows.
    r = driver.Run(
        "tap SettingsButton\n"
        "until Colour-blind palette 60\n"
        "tap ColorBlindOffButton\n"
        "tap ReducedMotionOffButton\n"
        "tap LargerTextOffButton\n"
        "tap CloseButton\n"
        "wait 30\n");
    ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    EXPECT_FLOAT_EQ(ui->TextScale, 1.0f);
    driver.Run("restart\n");
    const Engine::SettingsStore settings(dir.Path / "settings.json");
    EXPECT_EQ(GameSettings::Get(GameSettings::ColorBlindPalette, settings), 0);
    EXPECT_EQ(GameSettings::Get(GameSettings::ReducedMotion, settings), 0);
    EXPECT_EQ(GameSettings::Get(GameSettings::LargerText, settings), 0);
}
