/*
 * Exercises the player-data store against real save files: currency, abilities, items, ball skins,
 * rank pass, scores and the small values kept in the settings. A test usually changes something by
 * a static call or a raised event, then looks at the state, at the file, or at both again after
 * Restart. Restart is the proof that a value was written, since the new store can know it only
 * from the disk. Some changes are written at once and others wait for Save, and removing a file
 * before a step shows which of the two applies. The item tests at the end add balance data for one
 * item to the same setup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SeamFakes.h"
#include "balance/DataLibrary.h"
#include "balance/LinearLevelData.h"
#include "content/Library.h"
#include "data/GameSettings.h"
#include "data/PlayCounter.h"
#include "data/PlayDataFixture.h"
#include "data/PlayDataManager.h"
#include "data/PlayDataManagerState.h"
#include "data/PlayDataSeams.h"
#include "data/SaveManager.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/ScoreEvent.h"
#include "events/UIEvent.h"
#include "framework/FrameworkSeams.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"
#include "ui/StatusViewerController.h"

namespace Quorvel {
namespace {

using Engine::DateTime;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::TimeSpan;

/// Counts raises of a payload-less event while it lives (its listener goes with its owner object,
/// so the counter may outlive the runtime whose event it counts).
class RaiseCounter {
public:
    // The listener holds the address of this counter, so a counter must stay where it was built
    // and not be moved.
    explicit RaiseCounter(Engine::Event<>& event) : owner(std::make_unique<Engine::Object>()) {
        event.AddListener(owner.get(), [this] { ++Count; });
    }
    int Count = 0;

private:
    // Declared after Count and so destroyed before it: the listener is gone while the number it
    // writes to still exists.
    std::unique_ptr<Engine::Object> owner;
};

class DataPlayDataManager : public PlayDataFixture {};

TEST_F(DataPlayDataManager, ANewPlayerOwnsOnlyTheBasicSkinAndNothingElse) {
    EXPECT_EQ(PlayDataManager::Gold(), 0);
    EXPECT_EQ(PlayDataManager::Gem(), 0);

    ASSERT_EQ(PlayDataManager::State().ListAbilities.size(), EnumEntries<EAbility>().size());
    // Entries follow the order of the enum, so entry i must belong to the i-th named value. The
    // items below are checked in the same way.
    for (std::size_t i = 0; i < PlayDataManager::State().ListAbilities.size(); ++i) {
        EXPECT_EQ(PlayDataManager::State().ListAbilities[i].Ability, EnumEntries<EAbility>()[i].value);
        EXPECT_EQ(PlayDataManager::State().ListAbilities[i].Level, 0);
    }
    ASSERT_EQ(PlayDataManager::State().ListItems.size(), 23u);
    for (std::size_t i = 0; i < PlayDataManager::State().ListItems.size(); ++i) {
        const ItemPlayData& item = PlayDataManager::State().ListItems[i];
        EXPECT_EQ(item.Item, EnumEntries<EItem>()[i].value);
        EXPECT_FALSE(item.Known);
        EXPECT_EQ(item.Level, 0);
        EXPECT_EQ(item.Count, ConsumableInt{});
    }
    ASSERT_EQ(PlayDataManager::State().ListBallSkins.size(), 18u);
    for (const BallSkinPlayData& skin : PlayDataManager::State().ListBallSkins) {
        // Naming the skin in the message tells which of the entries failed, as the loop itself
        // does not say.
        EXPECT_EQ(skin.Have, skin.Ball == EBallName::Basic ? EHave::Have : EHave::None) << EnumName(skin.Ball);
    }
    EXPECT_FALSE(PlayDataManager::HasUnveiledSkin());

    EXPECT_EQ(PlayDataManager::State().LastSelected,
              (LastSelectedData{EBallName::Basic, EBallName::Basic, false, EItem::CLOCK}));
    EXPECT_FALSE(PlayDataManager::QuestToday().has_value());  // no trusted day yet
    EXPECT_EQ(PlayDataManager::RankPass().RankScore, 0);
    EXPECT_TRUE(PlayDataManager::RankPass().RewardedList.empty());
    EXPECT_EQ(PlayDataManager::GetHighScore(), 0);
    EXPECT_FALSE(PlayDataManager::HasBestTimeAttack(EChapter::Chapter1));
    EXPECT_FALSE(PlayDataManager::WatchedBonusTutorial());
    EXPECT_FALSE(PlayDataManager::WatchedComingSoonPopup());

    EXPECT_EQ(PlayDataManager::SelectedChapter(), EChapter::Chapter0);
    EXPECT_EQ(PlayDataManager::GameModeIndex(), 0);
    EXPECT_TRUE(PlayDataManager::WatchedTimeAttackModeTuto());
    // MinValue stands for an event that has not happened yet, here and for the last ad.
    EXPECT_EQ(PlayDataManager::LastDailyBox(), DateTime::MinValue());
    EXPECT_EQ(PlayDataManager::GetLastAdWatchDateTime(), DateTime::MinValue());
    EXPECT_EQ(PlayDataManager::GetTodayPlayCount(deviceNow), 0);
    // The framework now asks the store, which has seen no tutorial.
    EXPECT_FALSE(TutorialRecords().WatchedTutorial(0));

    // Loading wrote nothing of the player data.
    for (const char* file : {"currency.sav", "abilities.sav", "items.sav", "ballskins.sav", "quest.sav", "rankpass.sav",
                             "highscore.sav", "extrabonus.sav"}) {
        EXPECT_FALSE(FileExists(file)) << file;
    }
}

TEST_F(DataPlayDataManager, CurrencyChangesMarkTheFileOnlyWhenTheAmountChanges) {
    struct Case {
        const char* what;
        int amount;
        bool overwrite;
        int expected;
        bool written;
    };
    // The adding cases start from 500: 500 - 800 gives -300, and 500 plus the largest int would
    // overflow, so the sum stays at 2,147,483,647. The first two leave the amount as it was and
    // must not cause a write.
    const Case cases[] = {
        {"adding nothing", 0, false, 500, false},
        {"overwriting with the same amount", 500, true, 500, false},
        {"adding", 250, false, 750, true},
        {"spending goes below zero unchecked", -800, false, -300, true},
        {"overwriting", 20, true, 20, true},
        {"a huge reward stops at the largest amount", 2'147'483'647, false, 2'147'483'647, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool gold : {true, false}) {
            // UpdateGold and UpdateGem take the same arguments, so one body checks both through a
            // function pointer.
            auto update = gold ? &PlayDataManager::UpdateGold : &PlayDataManager::UpdateGem;
            update(500, true);
            PlayDataManager::Save();
            // After this the file can exist only if the step below marked the currency as changed.
            // When the amount was 500 already, as after the second case, Save wrote nothing and
            // the removal simply finds no file.
            std::filesystem::remove(File("currency.sav"));

            update(c.amount, c.overwrite);
            EXPECT_EQ(gold ? PlayDataManager::Gold() : PlayDataManager::Gem(), c.expected);
            EXPECT_FALSE(FileExists("currency.sav")) << "currency is written only by Save";
            PlayDataManager::Save();
            EXPECT_EQ(FileExists("currency.sav"), c.written);
        }
    }
}

TEST_F(DataPlayDataManager, AddingAnItemFirstMakesItKnownThenCountsSpareCopies) {
    PlayDataManager::AddItem(EItem::KNIFE);
    const ItemPlayData* knife = PlayDataManager::GetItemPlayData(EItem::KNIFE);
    ASSERT_NE(knife, nullptr);
    EXPECT_TRUE(knife->Known);
    EXPECT_EQ(knife->Level, 1);
    // The first copy is used up by making the item known at level 1, so it does not count as a
    // spare.
    EXPECT_EQ(knife->Count, (ConsumableInt{0, 0}));

    PlayDataManager::AddItem(EItem::KNIFE);
    EXPECT_EQ(knife->Level, 1);
    // The first number is what can still be spent, the second is the running total. They part once
    // a level-up takes copies away.
    EXPECT_EQ(knife->Count, (ConsumableInt{1, 1}));

    EXPECT_FALSE(FileExists("items.sav"));
    PlayDataManager::Save();
    Restart();
    // The restart builds a new store, so the pointer from before it must not be used any more and
    // is fetched again.
    knife = PlayDataManager::GetItemPlayData(EItem::KNIFE);
    ASSERT_NE(knife, nullptr);
    EXPECT_TRUE(knife->Known);
    EXPECT_EQ(knife->Count, (ConsumableInt{1, 1}));

    LogCapture logs;
    PlayDataManager::AddItem(static_cast<EItem>(8));  // the unused value has no entry
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "no entry"));
}

TEST_F(DataPlayDataManager, EquippingAnItemIsStoredAtOnce) {
    LogCapture logs;
    PlayDataManager::EquipItem(EItem::AXE);
    EXPECT_TRUE(logs.Contains(LogLevel::Info, "Item AXE is Equipped. Saved"));
    EXPECT_EQ(PlayDataManager::LastItem(), std::make_pair(true, EItem::AXE));
    // The whole record is compared, since equipping an item must leave both skin entries as they
    // were.
    EXPECT_EQ(GameSettings::Get(GameSettings::Last),
              R"({"SelectedBallSkin":"Basic","EquippedBallSkin":"Basic","ItemEquipped":true,"Item":"AXE"})");

    Restart();
    EXPECT_EQ(PlayDataManager::LastItem(), std::make_pair(true, EItem::AXE));
    PlayDataManager::DeselectItem();
    Restart();
    // Deselecting clears only the flag. The item's name stays in the record, so AXE is still
    // reported as the last one.
    EXPECT_EQ(PlayDataManager::LastItem(), std::make_pair(false, EItem::AXE));
}

TEST_F(DataPlayDataManager, SelectingALockedSkinDoesNotEquipIt) {
    PlayDataManager::UnlockBallSkin(EBallName::Star);
    PlayDataManager::SelectSkin(EBallName::Star);
    // With true the call gives the equipped skin, with false the one merely selected. The two
    // differ as soon as a locked skin is chosen.
    EXPECT_EQ(PlayDataManager::GetSelectedBallSkin(true), EBallName::Star);  // unlocked (Ship) equips

    Events().UI.OnBallIndexChange.Invoke(static_cast<int>(EBallName::Moon));  // locked
    EXPECT_EQ(PlayDataManager::GetSelectedBallSkin(false), EBallName::Moon);
    EXPECT_EQ(PlayDataManager::GetSelectedBallSkin(true), EBallName::Star);

    {
        LogCapture logs;
        // The list holds 18 skins, and index 18 names none of them. The bad index is reported and
        // the selection stays on Moon.
        Events().UI.OnBallIndexChange.Invoke(18);
        EXPECT_TRUE(logs.Contains(LogLevel::Error, "names no ball skin"));
        EXPECT_EQ(PlayDataManager::GetSelectedBallSkin(false), EBallName::Moon);
    }

    Restart();
    // Both values are stored separately, so a locked selection survives a restart without becoming
    // the equipped skin.
    EXPECT_EQ(PlayDataManager::GetSelectedBallSkin(false), EBallName::Moon);
    EXPECT_EQ(PlayDataManager::GetSelectedBallSkin(true), EBallName::Star);
}

TEST_F(DataPlayDataManager, SkinsGoFromLockedThroughUnveiledToOwnedAndAreSavedAtOnce) {
    // Counts from the first change on: unlocking Heart, owning it and unveiling Basic again make
    // the three raises expected below.
    RaiseCounter possession(Events().QV.UpdateBallSkinPossession);
    PlayDataManager::UnlockBallSkin(EBallName::Heart);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Heart), EHave::Ship);
    EXPECT_TRUE(PlayDataManager::HasUnveiledSkin());
    // No Save has been called, so the file can only come from the unlock itself.
    EXPECT_TRUE(FileExists("ballskins.sav"));

    PlayDataManager::SetBallSkinAsHave(EBallName::Heart);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Heart), EHave::Have);
    EXPECT_FALSE(PlayDataManager::HasUnveiledSkin());
    // Unlocking an owned skin unveils it again.
    PlayDataManager::UnlockBallSkin(EBallName::Basic);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Basic), EHave::Ship);
    EXPECT_EQ(possession.Count, 3);

    Restart();
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Heart), EHave::Have);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Basic), EHave::Ship);
}

TEST_F(DataPlayDataManager, RankScoreGrowsOnlyByPositiveAmountsAndAnnouncesARankUp) {
    int announced = 0;
    // Plays both the rank table and the notice. Both installed fakes refer to the same counter, so
    // the test reads it directly.
    struct Ranks final : IRankTable, IRankNotice {
        explicit Ranks(int& announced) : announced(announced) {}
        // Whole-number division makes a rank of every 100 points: 80 is rank 0, 110 is rank 1 and
        // 410 is rank 4.
        int RankOfScore(int score) override { return score / 100; }
        void ShowRankUpdated() override { ++announced; }
        int& announced;
    };
    InstallFake<IRankTable, Ranks>(announced);
    InstallFake<IRankNotice, Ranks>(announced);

    struct Case {
        const char* what;
        int amount;
        int expectedScore;
        bool written;
        int expectedAnnounced;
    };
    // The cases build on one another, as the score and the announcements carry over, so their
    // order matters. Going from 160 to 410 lifts the rank from 1 to 4 and is still announced only
    // once.
    const Case cases[] = {
        {"zero", 0, 0, false, 0},
        {"negative", -50, 0, false, 0},
        {"within rank 0", 80, 80, true, 0},
        {"into rank 1", 30, 110, true, 1},
        {"within rank 1", 50, 160, true, 1},
        {"two ranks at once", 250, 410, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed before each step, so a file found afterwards was written by that step.
        std::filesystem::remove(File("rankpass.sav"));
        Events().Score.AddRankScore.Invoke(c.amount);
        EXPECT_EQ(PlayDataManager::RankPass().RankScore, c.expectedScore);
        EXPECT_EQ(FileExists("rankpass.sav"), c.written);
        EXPECT_EQ(announced, c.expectedAnnounced);
    }
    // The final kill score goes into the same total: 410 + 90 = 500 reaches rank 5 and brings the
    // third announcement.
    Events().Score.AddFinalKillScore.Invoke(90);
    EXPECT_EQ(PlayDataManager::RankPass().RankScore, 500);
    EXPECT_EQ(announced, 3);
}

TEST_F(DataPlayDataManager, ARankPassRewardIsListedOnce) {
    PlayDataManager::AddRewardedRankPass(4);
    EXPECT_EQ(Document("rankpass.sav"), R"({"RankScore":0,"RewardedList":[4],"IsDirty":true})");
    // With the file gone, adding reward 4 again would show itself by writing a new one.
    std::filesystem::remove(File("rankpass.sav"));
    PlayDataManager::AddRewardedRankPass(4);
    EXPECT_FALSE(FileExists("rankpass.sav"));
    PlayDataManager::AddRewardedRankPass(7);
    // Rewards stay in the order in which they were added.
    EXPECT_EQ(PlayDataManager::RankPass().RewardedList, (std::vector<int>{4, 7}));
}

TEST_F(DataPlayDataManager, TheDailyPlayCounterStartsAgainOnANewDay) {
    // The evening is one second before midnight and the next day one second after it, so the days
    // must be told apart by date and not by the time that has passed.
    const DateTime morning{2026, 12, 23, 8, 0, 0};
    const DateTime evening{2026, 12, 23, 23, 59, 59};
    const DateTime nextDay{2026, 12, 24, 0, 0, 1};
    struct Step {
        const char* what;
        bool add;
        DateTime local;
        int expected;  // GetTodayPlayCount(local) afterwards
    };
    // The steps share one stored counter. Asking for the new day gives 0 without resetting
    // anything, which is why the old day still reads 2 after it; only a play on the new day
    // replaces the counter.
    const Step steps[] = {
        {"nothing stored yet", false, morning, 0},
        {"first play of the day", true, morning, 1},
        {"second play, later the same day", true, evening, 2},
        {"a new day before any play", false, nextDay, 0},
        {"the old day still reads its count", false, morning, 2},
        {"first play of the new day", true, nextDay, 1},
        {"the old day is gone", false, evening, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.add) PlayDataManager::AddTodayPlayCount(s.local);
        EXPECT_EQ(PlayDataManager::GetTodayPlayCount(s.local), s.expected);
    }
    // A new day starts the whole counter, its running total too.
    const auto counter = GameSettings::GetJson<PlayCounter>(GameSettings::PlayCount);
    ASSERT_TRUE(counter.has_value());
    EXPECT_EQ(counter->Today, nextDay.Date());
    // Reads the stored record itself. Two plays on the old day and one on the new leave 1 and 1,
    // not a total of 3.
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(counter->cumulative, 1);
}

TEST_F(DataPlayDataManager, SettingsValuesReadBackAndBadOnesGiveTheDefaults) {
    PlayDataManager::UpdateSelectChapter(EChapter::Chapter2);
    EXPECT_EQ(GameSettings::Get(GameSettings::SelectedChapter), "Chapter2");
    EXPECT_EQ(PlayDataManager::SelectedChapter(), EChapter::Chapter2);
    PlayDataManager::SetGameModeIndex(1);
    PlayDataManager::SetWatchedTimeAttackModeoTuto();
    // Only the day is kept: 17:45:12 is dropped, and the value reads back as midnight of 23
    // December.
    PlayDataManager::SetTodayDailyBoxOpen(DateTime{2026, 12, 23, 17, 45, 12});

    std::vector<DateTime> adTimes;
    // The listener's owner is held by the test, so the subscription does not depend on an object
    // in the scene.
    auto listener = std::make_unique<Engine::Object>();
    Events().QV.LastAdWatchedTimeUpdated.AddListener(listener.get(), [&](DateTime t) { adTimes.push_back(t); });
    PlayDataManager::SetLastAdWatchDateTime(DateTime{2026, 12, 23, 9, 15, 30});
    EXPECT_EQ(adTimes, (std::vector<DateTime>{DateTime{2026, 12, 23, 9, 15, 30}}));

    Restart();
    EXPECT_EQ(PlayDataManager::GameModeIndex(), 1);
    EXPECT_FALSE(PlayDataManager::WatchedTimeAttackModeTuto());
    EXPECT_EQ(PlayDataManager::LastDailyBox(), (DateTime{2026, 12, 23}));
    EXPECT_EQ(PlayDataManager::GetLastAdWatchDateTime(), (DateTime{2026, 12, 23, 9, 15, 30}));

    // Written behind the store's back and read without a restart. A chapter name that does not
    // exist gives Chapter0.
    GameSettings::Set(GameSettings::SelectedChapter, "Chapter9");
    EXPECT_EQ(PlayDataManager::SelectedChapter(), EChapter::Chapter0);
    // Moon is a real skin that this player does not have. Loading keeps it as the selection, but
    // equips Basic in its place.
    GameSettings::Set(GameSettings::Last, R"({"SelectedBallSkin":"Moon","EquippedBallSkin":"Moon"})");
    {
        LogCapture logs;
        Restart();
        EXPECT_TRUE(logs.Contains(LogLevel::Warning, "is locked"));
        EXPECT_EQ(PlayDataManager::GetSelectedBallSkin(false), EBallName::Moon);
        EXPECT_EQ(PlayDataManager::GetSelectedBallSkin(true), EBallName::Basic);
    }
    // Cube is no skin name, so the record cannot be read and all of it goes back to the defaults,
    // with a warning that names its key.
    GameSettings::Set(GameSettings::Last, R"({"SelectedBallSkin":"Cube"})");
    LogCapture logs;
    Restart();
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "\"last\""));
    EXPECT_EQ(PlayDataManager::State().LastSelected, LastSelectedData{});
}

TEST_F(DataPlayDataManager, AFinishedTutorialIsRecordedOnceAndAnsweredToTheFramework) {
    Events().QV.OnFinishTutorialPopup.Invoke(3);
    Events().QV.OnFinishTutorialPopup.Invoke(1);
    Events().QV.OnFinishTutorialPopup.Invoke(3);
    // The list keeps the order of finishing, and the second 3 adds nothing.
    EXPECT_EQ(GameSettings::Get(GameSettings::Tutorial), "[3,1]");
    EXPECT_TRUE(PlayDataManager::WatchedTutorial(1));
    EXPECT_FALSE(PlayDataManager::WatchedTutorial(2));

    Restart();
    EXPECT_EQ(PlayDataManager::State().ListWatchedTutorialIndexes, (std::vector<int>{3, 1}));
    EXPECT_TRUE(TutorialRecords().WatchedTutorial(3));
    EXPECT_FALSE(TutorialRecords().WatchedTutorial(0));

    // Without the store the framework is back to its default answer.
    store->Destroy();
    // The frame lets the destruction take effect, so the store has withdrawn its answer before the
    // checks.
    runtime->RunFrame();
    EXPECT_FALSE(GameState::Current().Seams.IsInstalled<ITutorialRecords>());
    // Index 0 was not recorded, and with the store it read as not watched. The default answer is
    // the opposite, which shows that the store no longer replies.
    EXPECT_TRUE(TutorialRecords().WatchedTutorial(0));
}

TEST_F(DataPlayDataManager, BestScoresAndOneTimeFlagsAreWrittenAtOnce) {
    EXPECT_TRUE(PlayDataManager::IsHighScore(1));
    PlayDataManager::UpdateNormalPlayScore(900);
    // Only a score above the best counts, so an equal one is no new record.
    EXPECT_FALSE(PlayDataManager::IsHighScore(900));
    EXPECT_TRUE(PlayDataManager::IsHighScore(901));

    const TimeSpan best{0, 0, 4, 0, 500};
    // Without a stored time any result is a record, even a full hour. This needs its own case,
    // because the missing time reads as zero and nothing would be shorter than that.
    EXPECT_TRUE(PlayDataManager::IsHighScore(EChapter::Chapter3, TimeSpan{1, 0, 0}));
    PlayDataManager::SetNewBestTimeAttack(EChapter::Chapter3, best);
    EXPECT_FALSE(PlayDataManager::IsHighScore(EChapter::Chapter3, best));
    // One unit of TimeSpan less is enough, so times are compared at full precision and an equal
    // time does not count.
    EXPECT_TRUE(PlayDataManager::IsHighScore(EChapter::Chapter3, best - TimeSpan(1)));
    EXPECT_EQ(PlayDataManager::GetBestTimeAttack(EChapter::Chapter4), TimeSpan::Zero());
    // Four minutes and 500 milliseconds are stored as text with seven decimals. Asking for
    // Chapter4 above has added no entry for it.
    EXPECT_EQ(Document("highscore.sav"),
              R"({"NormalHighScore":900,"DicChapterMinimumTime":{"Chapter3":"00:04:00.5000000"},"IsDirty":true})");

    PlayDataManager::SetBonusTutorialWatched();
    PlayDataManager::SetComingSoonPopupOpened();
    EXPECT_EQ(Document("extrabonus.sav"), R"({"GetTutoBonus":true,"GetComingSoonBonus":1,"IsDirty":true})");

    Restart();
    EXPECT_EQ(PlayDataManager::GetHighScore(), 900);
    EXPECT_EQ(PlayDataManager::GetBestTimeAttack(EChapter::Chapter3), best);
    EXPECT_TRUE(PlayDataManager::WatchedBonusTutorial());
    EXPECT_TRUE(PlayDataManager::WatchedComingSoonPopup());
}

TEST_F(DataPlayDataManager, StoredListsMergeOntoTheDefaultsByKey) {
    // An old file: an entry for a value the game no longer has, entries out of
    // order, and no entry at all for most values.
    ASSERT_TRUE(SaveManager::SavePlainText(dir, "items.sav",
                                           R"([{"Item":8,"Known":true,"Level":9,"Count":{"Now":1,"Cum":1}},)"
                                           R"({"Item":"POWERUP","Known":true,"Level":3,"Count":{"Now":2,"Cum":5}},)"
                                           R"({"Item":"SHOE","Known":true,"Level":2}])")
                    .ok);
    ASSERT_TRUE(SaveManager::SavePlainText(dir, "abilities.sav", R"([{"Ability":"GOLDGAIN","Level":4}])").ok);
    ASSERT_TRUE(SaveManager::SavePlainText(dir, "ballskins.sav", R"([{"Ball":"Wave","Have":"Ship"}])").ok);
    Restart();

    // The entry for 8 is dropped and the missing ones come from the defaults, so the list has its
    // full length again.
    ASSERT_EQ(PlayDataManager::State().ListItems.size(), 23u);
    // POWERUP came second in the file and still sits at its own place at the end: stored entries
    // are matched by key and not by position.
    EXPECT_EQ(PlayDataManager::State().ListItems.back().Item, EItem::POWERUP);
    EXPECT_EQ(PlayDataManager::State().ListItems.back().Level, 3);
    EXPECT_EQ(PlayDataManager::State().ListItems.back().Count, (ConsumableInt{2, 5}));
    EXPECT_EQ(PlayDataManager::GetItemPlayData(EItem::SHOE)->Level, 2);
    EXPECT_FALSE(PlayDataManager::GetItemPlayData(EItem::CLOCK)->Known);
    EXPECT_EQ(PlayDataManager::GetAbilityPlayData(EAbility::GOLDGAIN)->Level, 4);
    EXPECT_EQ(PlayDataManager::GetAbilityPlayData(EAbility::TIMELIMIT)->Level, 0);
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Wave), EHave::Ship);
    // The skin file lists no Basic entry: the default (owned) stays.
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Basic), EHave::Have);

    // The level is changed in place through the returned pointer, and UpdateAbility and Save then
    // bring it to the disk. The GOLDGAIN level from the old file must survive that write.
    PlayDataManager::GetAbilityPlayData(EAbility::MOVESPEED)->Level = 2;
    PlayDataManager::UpdateAbility();
    PlayDataManager::Save();
    Restart();
    EXPECT_EQ(PlayDataManager::GetAbilityPlayData(EAbility::MOVESPEED)->Level, 2);
    EXPECT_EQ(PlayDataManager::GetAbilityPlayData(EAbility::GOLDGAIN)->Level, 4);
}

TEST_F(DataPlayDataManager, ADamagedFileIsKeptAsideNotedForThePlayerAndAFreshRecordStarts) {
    // Two kinds of damage: bytes that are no save file at all, and a proper save file whose
    // document has text where a number belongs.
    WriteBytes("currency.sav", "not a save file");
    ASSERT_TRUE(SaveManager::SavePlainText(dir, "rankpass.sav", R"({"RankScore":"lots"})").ok);
    PlayDataManager::Save();
    const std::string items = ReadBytes("items.sav");
    // Placed before the restart, since the warning comes while the files are being loaded.
    LogCapture logs;
    Restart();
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "Invalid. Error occurs on loading data from saved file."));
    EXPECT_EQ(PlayDataManager::Gold(), 0);
    EXPECT_EQ(PlayDataManager::RankPass().RankScore, 0);
    EXPECT_EQ(ReadBytes("currency.sav.damaged"), "not a save file") << "kept aside before anything writes";
    EXPECT_TRUE(std::filesystem::exists(File("rankpass.sav.damaged")));
    EXPECT_EQ(PlayDataManager::State().KeptAsideSaves, (std::vector<std::string>{"currency.sav", "rankpass.sav"}));
    EXPECT_EQ(ReadBytes("items.sav"), items) << "the other saves are untouched";

    // The new record starts from zero and is written under the old name, while the damaged bytes
    // stay in the copy that was set aside.
    PlayDataManager::UpdateGold(40, false);
    PlayDataManager::Save();
    EXPECT_EQ(Document("currency.sav"), R"({"Gold":40,"Gem":0})");
}

// ---- Item level-up ----

class DataPlayDataManagerItems : public PlayDataFixture {
protected:
    void SetUp() override {
        // The base goes first, because the fake below is installed into the runtime that it boots.
        PlayDataFixture::SetUp();
        auto library = std::make_shared<ItemDataLibrary>();
        auto knife = std::make_unique<CountItemData>();
        knife->Item = EItem::KNIFE;
        knife->MaxLevel = 5;
        // Level 2 costs two copies and 100 gold. Level 3 has a gold price of 0 and is therefore
        // free, although its row lists seven copies. Levels 4 and 5 have no row, even though
        // MaxLevel allows them.
        knife->UpgradeSheetData = R"({"ListRows":[{"TargetLevel":2,"CountPrice":2,"GoldPrice":100},)"
                                  R"({"TargetLevel":3,"CountPrice":7,"GoldPrice":0}]})";
        library->Entries.push_back(std::move(knife));
        Library::Set<ItemDataLibrary>(library);
        struct Knife final : IUpgradeSlots {
            // Each slot stands for the knife, so the tests can raise the button event with a null
            // slot and need no user interface.
            std::optional<EItem> ItemOfSlot(const Engine::Ref<ItemSlotElement>&) override { return EItem::KNIFE; }
        };
        InstallFake<IUpgradeSlots, Knife>();
    }
    void TearDown() override {
        // The library is set apart from the runtime, so it is emptied here rather than left to the
        // base fixture.
        Library::Set<ItemDataLibrary>(nullptr);
        PlayDataFixture::TearDown();
    }
};

TEST_F(DataPlayDataManagerItems, AFilledItemNeedsAnOnSaleLevelAndEnoughCopies) {
    struct Case {
        const char* what;
        bool known;
        int level;
        int copies;
        bool filled;
    };
    // What counts is the row for the level after the current one. From level 1 that row asks for
    // two copies, so one is too few and two are enough; at level 2 the free row does not count,
    // however many copies there are.
    const Case cases[] = {
        {"not known", false, 1, 5, false},
        {"too few copies", true, 1, 1, false},
        {"exactly enough copies", true, 1, 2, true},
        {"the next level is free, which does not count", true, 2, 9, false},
        {"no row for the next level", true, 3, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ItemPlayData& knife = *PlayDataManager::GetItemPlayData(EItem::KNIFE);
        knife.Known = c.known;
        knife.Level = c.level;
        knife.Count = {c.copies, c.copies};
        EXPECT_EQ(PlayDataManager::HasFilledItem(), c.filled);
    }
}

TEST_F(DataPlayDataManagerItems, TheLevelUpButtonPaysGoldAndCopiesAndSaves) {
    PlayDataManager::UpdateGold(1000, true);
    PlayDataManager::AddItem(EItem::KNIFE);
    // Together with the first copy, which makes the knife known, these three leave a count of 3
    // spare and 3 in total.
    for (int i = 0; i < 3; ++i) PlayDataManager::AddItem(EItem::KNIFE);
    // The counters start after the gold and the copies were given, so they hold only what the
    // button causes.
    RaiseCounter gold(Events().UI.UpdateGoldUIStatus);
    RaiseCounter detail(Events().UI.UpdateItemDetailPopup);
    RaiseCounter full(Events().QV.UpdateIfItemIsFull);

    Events().UI.OnClickItemLevelUpButton.Invoke(nullptr);
    const ItemPlayData& knife = *PlayDataManager::GetItemPlayData(EItem::KNIFE);
    EXPECT_EQ(knife.Level, 2);
    // Two of the three spare copies are spent while the total stays at 3, and 1000 - 100 leaves
    // 900 gold.
    EXPECT_EQ(knife.Count, (ConsumableInt{1, 3}));
    EXPECT_EQ(PlayDataManager::Gold(), 900);
    EXPECT_EQ((std::vector{gold.Count, detail.Count, full.Count}), (std::vector{1, 1, 1}));
    // Nothing here has called Save, so the level-up wrote the currency by itself.
    EXPECT_EQ(Document("currency.sav"), R"({"Gold":900,"Gem":0})");

    // Level 3 is free: no gold, no copies.
    Events().UI.OnClickItemLevelUpButton.Invoke(nullptr);
    EXPECT_EQ(knife.Level, 3);
    EXPECT_EQ(knife.Count, (ConsumableInt{1, 3}));
    EXPECT_EQ(PlayDataManager::Gold(), 900);

    Restart();
    EXPECT_EQ(PlayDataManager::GetItemPlayData(EItem::KNIFE)->Level, 3);

    LogCapture logs;
    // Only the knife is in the library, so the price of an axe cannot be found. The call reports
    // that and leaves the level at 0.
    PlayDataManager::LevelUpItem(EItem::AXE);  // no balance data
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "balance data"));
    EXPECT_EQ(PlayDataManager::GetItemPlayData(EItem::AXE)->Level, 0);
}

// ---- Gold and gem display ----

TEST_F(DataPlayDataManager, TheStatusDisplayShowsTheAmountOnlyWhileShown) {
    auto* status = store->GetComponent<StatusViewerController>();
    ASSERT_NE(status, nullptr);
    Engine::Text& gold =
        Engine::RectTransform::Create(runtime->GetScene(), "Gold").Owner().AddComponent<Engine::Text>();
    Engine::Text& gem = Engine::RectTransform::Create(runtime->GetScene(), "Gem").Owner().AddComponent<Engine::Text>();
    // The display sits on the store object without any texts, so the test connects two of its own.
    status->Gold = &gold;
    status->Gem = &gem;

    PlayDataManager::UpdateGold(1234567, true);
    PlayDataManager::UpdateGem(70, true);
    // The gem text is hidden before its update is raised. The amount in the store is already 70,
    // but neither the text nor the shown value may take it over until the text is visible.
    gem.Owner().SetActive(false);
    Events().UI.UpdateGoldUIStatus.Invoke();
    Events().UI.UpdateGemUIStatus.Invoke();
    EXPECT_EQ(gold.Value, "1,234,567");
    EXPECT_EQ(gem.Value, "");
    EXPECT_EQ(status->ShownGem(), 0);

    gem.Owner().SetActive(true);
    Events().UI.UpdateGemUIStatus.Invoke();
    EXPECT_EQ(gem.Value, "70");
    EXPECT_EQ(status->ShownGold(), 1234567);

    // Covers the change from three to four digits, a minus sign that must not count as a digit,
    // and the smallest long long. That last one has no positive counterpart in its type, so a
    // formatter cannot just negate it, and it is written as a subtraction because the literal
    // alone would not fit.
    for (const auto& [amount, text] :
         std::vector<std::pair<long long, std::string>>{{0, "0"},
                                                        {999, "999"},
                                                        {1000, "1,000"},
                                                        {-1500, "-1,500"},
                                                        {-9223372036854775807LL - 1, "-9,223,372,036,854,775,808"}}) {
        EXPECT_EQ(StatusViewerController::FormatAmount(amount), text);
    }
}

}  // namespace
}  // namespace Quorvel
