// The daily quests as a player lives them: the lobby's mission button with
// its badge, a quest finished by playing a run, and its reward claimed from
// the quest list and still there after a restart. The trusted day is a known
// one (the world-time service answers it at once, nothing leaves the
// machine); the returning player's saves are written with the game's own
// save writer and read back from the files after the journey.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "app/JourneyDriver.h"
#include "data/Currency.h"
#include "data/QuestPlayData.h"
#include "e2e/JourneySaves.h"

using namespace Quorvel;

namespace {

const Engine::DateTime Today{2027, 3, 14, 9, 30, 0};

QuestPlayData TodaysQuests(std::vector<SubQuestPlayData> quests) {
    QuestPlayData record;
    record.Date = Today.Date();
    record.SubQuests = std::move(quests);
    return record;
}

}  // namespace

TEST(E2EQuests, AQuestFinishedByPlayingIsClaimedFromTheListAndItsGoldStaysAfterARestart) {
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    Testing::WriteSave(dir.Path, ESaveData::Currency, Currency{.Gold = 200, .Gem = 10});
    // One enemy short of the kill quest's goal; the others far from theirs.
    Testing::WriteSave(dir.Path, ESaveData::Quest,
                       TodaysQuests({{EQuest::KillEnemy, EQuestState::Accepted, 29},
                                     {EQuest::BossClear, EQuestState::Accepted, 0},
                                     {EQuest::OpenChest, EQuestState::Accepted, 0}}));
    std::ostringstream steps;
    {
        App::JourneyDriver driver({.DataDir = dir.Path, .WorldTime = Today, .Out = &steps});
        // Nothing to claim yet: the list shows the progress and no claim works.
        App::JourneyResult r = driver.Run(
            "until START 600\nwait 30\n"
            "expect-not MissionBadge\n"
            "tap MissionButton\nuntil Daily quests 60\nwait 20\n"
            "expect ( 29 / 30 )\n"
            "tap Quest1ClaimButton\nwait 10\n"
            "expect ( 29 / 30 )\n"
            "tap CloseButton\nuntil START 60\nwait 20\n"
            // A run's kills finish the quest; giving up after the first stage keeps what was counted.
            "tap 1 Chapter\ntap START\nuntil Ready 300\nbot 3600 until STAGE 2\n"
            "until StartInputPad 600\nwait 30\ntap PauseButton\nuntil Paused 30\ntap Give up\n"
            "until START 300\nwait 30\n"
            "expect MissionBadge\n"
            "tap MissionButton\nuntil Daily quests 60\nwait 20\n"
            "expect ( 30 / 30 )\n"
            "tap Quest1ClaimButton\nwait 20\n"
            "expect Quest1Check\n"
            "expect-not Quest1ClaimButton\n"
            "tap CloseButton\nuntil START 60\nwait 60\n"
            "expect 1,500\n"
            "expect-not MissionBadge\n"
            "restart\nuntil START 600\nwait 30\n"
            "tap MissionButton\nuntil Daily quests 60\nwait 20\n"
            "expect Quest1Check\n");
        ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();
    }
    const auto purse = Testing::ReadSave<Currency>(dir.Path, ESaveData::Currency);
    ASSERT_TRUE(purse);
    EXPECT_EQ(purse->Gold, 1500);
    const auto quests = Testing::ReadSave<QuestPlayData>(dir.Path, ESaveData::Quest);
    ASSERT_TRUE(quests);
    ASSERT_EQ(quests->SubQuests.size(), 3u);
    EXPECT_EQ(quests->SubQuests[0].State, EQuestState::Rewarded);
    EXPECT_EQ(quests->SubQuests[0].Count, 30);
    EXPECT_EQ(quests->SubQuests[1].State, EQuestState::Accepted);
}
