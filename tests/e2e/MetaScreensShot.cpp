// Writes PNGs of the meta screens in one language (not a test): the lobby
// with its mission and rank widgets, the quest list, the rank-pass ladder,
// the item detail popup and the rank-up popup, for a returning player whose
// save is written with the game's own save writer.
//   meta_screens_shot OUT_DIR LANG

#include <cstdio>
#include <filesystem>
#include <string>

#include "data/Currency.h"
#include "data/ItemPlayData.h"
#include "data/QuestPlayData.h"
#include "data/RankPassPlayData.h"
#include "e2e/JourneySaves.h"
#include "e2e/ShotSession.h"

using namespace Quorvel;

namespace {

// The trusted day of the pictures.
const Engine::DateTime Today{2027, 1, 1, 12, 0, 0};

// A player ten points short of rank 1 with the third quest done, and a clock item with copies to spare.
void WritePlayer(const std::filesystem::path& dir) {
    Testing::WriteReturningPlayer(dir);
    Testing::WriteSave(dir, ESaveData::Currency, Currency{.Gold = 5000, .Gem = 300});
    QuestPlayData quests;
    quests.Date = Today.Date();
    quests.SubQuests = {{EQuest::Combo, EQuestState::Rewarded, 20},
                        {EQuest::UseHypershot, EQuestState::Accepted, 4},
                        {EQuest::KillEnemy, EQuestState::Complete, 30}};
    Testing::WriteSave(dir, ESaveData::Quest, quests);
    RankPassPlayData pass;
    pass.RankScore = 190;
    Testing::WriteSave(dir, ESaveData::RankPass, pass);
    ItemPlayData clock{.Item = EItem::CLOCK, .Known = true, .Level = 2};
    clock.Count.Now = 5;
    Testing::WriteSave(dir, ESaveData::Items, std::vector<ItemPlayData>{clock});
}

// Without the trusted day the mission button is covered and says so.
bool OfflineLobby(const std::filesystem::path& out, const std::string& lang) {
    Testing::JourneyDataDir dir;
    WritePlayer(dir.Path);
    Testing::ShotSession session(out, lang, {.DataDir = dir.Path});
    return session.Run("until StartButton 600\nwait 60") && session.Shot("lobby_offline");
}

// A run launched and left to end by itself (no flips: the ball drains), its result page, and the lobby it
// returns to.
bool LobbyAfterARun(const std::filesystem::path& out, const std::string& lang) {
    Testing::JourneyDataDir dir;
    WritePlayer(dir.Path);
    Testing::ShotSession session(out, lang, {.DataDir = dir.Path, .WorldTime = Today});
    // The result page's home control is one of two (with or without the advertisement), both captioned alike.
    const std::string home = lang == "ko" ? "홈" : "Home";
    return session.Run(
               "until StartButton 600\nwait 30\ntap Chapter1\ntap StartButton\nuntil StartInputPad 300\n"
               "wait 20\ndrag 360 1000 360 1300 20\nuntil " +
               home + " 1800\nwait 200") &&
           session.Shot("result") && session.Run("tap " + home + "\nuntil StartButton 600\nwait 90") &&
           session.Shot("lobby_after_run");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: meta_screens_shot OUT_DIR LANG\n");
        return 2;
    }
    Testing::UseDummyDrivers();
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    Testing::JourneyDataDir dir;
    WritePlayer(dir.Path);
    bool shot = false;
    {
        Testing::ShotSession session(out, argv[2], {.DataDir = dir.Path, .WorldTime = Today});
        // The item tab is found by its caption, the only control here not named after its role.
        const std::string itemTab = std::string(argv[2]) == "ko" ? "아이템" : "Items";
        shot = session.Run("until StartButton 600\nwait 60") && session.Shot("lobby") &&
               session.Run("tap MissionButton\nwait 30") && session.Shot("QuestDetailPopup") &&
               // The rank-score quest's reward slides the score rank in: caught halfway and settled.
               session.Run("tap Quest3ClaimButton\nwait 8") && session.Shot("ScoreRankSlideIn") &&
               session.Run("wait 60") && session.Shot("ScoreRank") && session.Run("tap CloseButton\nwait 30") &&
               session.Run("tap HyperButton\nwait 40\ntap " + itemTab + "\nwait 30\ntap InfoButton - CLOCK\nwait 30") &&
               session.Shot("ItemDetailPopup") && session.Run("tap CloseButton\nwait 20\ntap BackButton") &&
               session.Run("until RankUpdatedPopup 60\nwait 30") && session.Shot("RankUpdatedPopup") &&
               session.Run("tap CloseButton\nwait 40") && session.Shot("lobby_reward_ready") &&
               session.Run("tap RankPassButton\nwait 40") && session.Shot("RankPassDetailPopup") &&
               session.Run("wait 25") && session.Shot("RankPassDetailPopup_later");
    }
    // One game runs at a time: each further journey boots its own after the last has ended.
    return shot && OfflineLobby(out, argv[2]) && LobbyAfterARun(out, argv[2]) ? 0 : 1;
}
