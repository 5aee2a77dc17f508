// The rank pass as a player meets it: the third daily quest's rank score
// raises the rank, the lobby announces it and its rank widget turns to a
// waiting reward, and the ladder's free reward of the new rank is claimed
// once; the claim and its gold are still there after a restart. The
// returning player's saves are written with the game's own save writer.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/JourneyDriver.h"
#include "data/Currency.h"
#include "data/QuestPlayData.h"
#include "data/RankPassPlayData.h"
#include "e2e/JourneySaves.h"

using namespace Quorvel;

TEST(E2ERankPass, ARankUpFromAQuestOpensAFreeRewardThatIsClaimedOnceFromTheLadder) {
    const Engine::DateTime today{2027, 5, 2, 18, 0, 0};
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    Testing::WriteSave(dir.Path, ESaveData::Currency, Currency{.Gold = 100, .Gem = 0});
    // Ten short of rank 1 (cut-line 200); the third quest pays half the step to it, 100.
    RankPassPlayData pass;
    pass.RankScore = 190;
    Testing::WriteSave(dir.Path, ESaveData::RankPass, pass);
    QuestPlayData quests;
    quests.Date = today.Date();
    quests.SubQuests = {{EQuest::Combo, EQuestState::Accepted, 0},
                        {EQuest::BossClear, EQuestState::Accepted, 0},
                        {EQuest::KillEnemy, EQuestState::Complete, 30}};
    Testing::WriteSave(dir.Path, ESaveData::Quest, quests);
    std::ostringstream steps;
    {
        App::JourneyDriver driver({.DataDir = dir.Path, .WorldTime = today, .Out = &steps});
        App::JourneyResult r = driver.Run(
            "until START 600\nwait 30\n"
            "expect Rank 0\n"
            "expect Next: rank 1\n"
            "expect-not RankPassBadge\n"
            // Nothing is open at rank 0: the first order's reward cannot be claimed.
            "tap RankPassButton\nuntil Rank pass 60\nwait 20\n"
            "tap FreeReward - 0\nwait 10\n"
            "expect-not BuyCurrencyPopup\n"
            "tap CloseButton\nuntil START 60\nwait 20\n"
            "tap MissionButton\nuntil Daily quests 60\nwait 20\n"
            "tap Quest3ClaimButton\nwait 20\n"
            "tap CloseButton\nuntil START 60\nwait 20\n"
            "expect RankPassBadge\n"
            // The lobby announces the new rank the next time it appears.
            "tap Upgrade\nuntil Abilities 60\nwait 20\n"
            "tap Back to lobby\nuntil RankUpdatedPopup 60\nwait 20\n"
            "expect Rank 1\n"
            "tap OK\nuntil START 60\nwait 20\n"
            "tap RankPassButton\nuntil Rank pass 60\nwait 20\n"
            "tap FreeReward - 0\nuntil BuyCurrencyPopup 60\nwait 20\n"
            "tap CloseButton\nwait 30\n"
            // Claimed once: a second tap pays nothing.
            "tap FreeReward - 0\nwait 10\n"
            "expect-not BuyCurrencyPopup\n"
            "tap CloseButton\nuntil START 60\nwait 60\n"
            "expect 600\n"
            // The premium reward of the same order still waits.
            "expect RankPassBadge\n"
            "restart\nuntil START 600\nwait 30\n"
            "expect 600\n"
            "tap RankPassButton\nuntil Rank pass 60\nwait 20\n"
            "expect Rank 1\n");
        ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    }
    const auto purse = Testing::ReadSave<Currency>(dir.Path, ESaveData::Currency);
    ASSERT_TRUE(purse);
    EXPECT_EQ(purse->Gold, 600);
    const auto saved = Testing::ReadSave<RankPassPlayData>(dir.Path, ESaveData::RankPass);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->RankScore, 290);
    EXPECT_THAT(saved->RewardedList, testing::ElementsAre(0));
}
