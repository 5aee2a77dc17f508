// The ball-skin board as a player browses it: a skin that cannot be bought
// tells how it is earned (on the board and in its popup), a bought skin shows
// its price, and a skin a milestone unlocked while the player was elsewhere
// opens its padlock the first time it is reached and is worn in play from
// then on, also after a restart. The saves are written and read with the
// game's own save writer and reader.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/JourneyDriver.h"
#include "data/BallSkinPlayData.h"
#include "data/GameSettings.h"
#include "data/LastSelectedData.h"
#include "e2e/JourneySaves.h"
#include "platform/storage/SettingsStore.h"

using namespace Quorvel;

TEST(E2ESkins, TheBoardTellsHowToGetEachSkinAndAMilestoneSkinIsUnveiledAndWorn) {
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    // Stage 30 of chapter 1 gave the square skin on the last run; the player has not seen it yet.
    Testing::WriteSave(
        dir.Path, ESaveData::BallSkins,
        std::vector<BallSkinPlayData>{{EBallName::Basic, EHave::Have}, {EBallName::Square, EHave::Ship}});
    std::ostringstream steps;
    {
        App::JourneyDriver driver({.DataDir = dir.Path, .Out = &steps});
        App::JourneyResult r = driver.Run(
            "until START 600\nwait 30\n"
            "tap Upgrade\nuntil Abilities 60\nwait 20\n"
            "expect SkinIssueBadge\n"
            "tap Skins\nwait 40\n"
            "expect ( 01 / 18 )\n"
            "expect Equipped\n"
            // The last skin is earned on the rank pass: the board and its popup say where.
            "tap LeftButton\nwait 30\n"
            "expect ( 18 / 18 )\n"
            "expect A rank pass reward at rank 100.\n"
            "tap Get\nuntil HowToGetPopup 60\nwait 20\n"
            "expect A rank pass reward at rank 100.\n"
            "tap CheckButton\nwait 30\n"
            "tap RightButton\nwait 30\n"
            "tap RightButton\nwait 30\n"
            "expect Locked 8,000 Gold\n"
            "tap RightButton\nwait 30\n"
            "expect Unlocked!\n"
            "expect-not SkinIssueBadge\n"
            "tap Back to lobby\nuntil START 60\nwait 30\n"
            "restart\nuntil START 600\nwait 30\n"
            "tap Upgrade\nuntil Abilities 60\nwait 20\n"
            "expect-not SkinIssueBadge\n"
            "tap Skins\nwait 40\n"
            "expect ( 03 / 18 )\n"
            "expect Equipped\n");
        ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    }
    const auto skins = Testing::ReadSave<std::vector<BallSkinPlayData>>(dir.Path, ESaveData::BallSkins);
    ASSERT_TRUE(skins);
    const auto square = std::find_if(skins->begin(), skins->end(),
                                     [](const BallSkinPlayData& s) { return s.Ball == EBallName::Square; });
    ASSERT_NE(square, skins->end());
    EXPECT_EQ(square->Have, EHave::Have);
    const Engine::SettingsStore settings(dir.Path / "settings.json");
    const auto last = GameSettings::GetJson<LastSelectedData>(GameSettings::Last, settings);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->EquippedBallSkin, EBallName::Square);
}
