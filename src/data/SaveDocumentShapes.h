/*
 * Describes stored documents as structs whose JsonFields() pairs each stored name with a member
 * pointer, so generic code can go through a document without knowing its type. Structs derived
 * from SaveableData also name their save file through SaveKey. Those without it are array
 * elements, nested values, settings values or the currency document. The separate namespace lets a
 * shape share its name with the game's own record, as QuestPlayData does.
 */
#pragma once
// The shape of every save document and JSON settings value, as plain records:
// member names, order, types and parameterless values exactly as stored. The
// save tools check files against these until a file's owning record
// registers itself in SaveRecordRegistry in their place; they also serve as
// the reference documents of the tests.

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "data/ESaveData.h"
#include "data/JsonField.h"
#include "data/SaveableData.h"
#include "items/EAbility.h"
#include "items/EItem.h"
#include "platform/core/DateTime.h"
#include "progression/EBallName.h"
#include "progression/EHave.h"
#include "progression/EQuest.h"
#include "progression/EQuestState.h"
#include "stage/EChapter.h"

namespace Quorvel::SaveShapes {

// currency.sav
struct Currency {
    std::int32_t Gold = 0;
    std::int32_t Gem = 0;
    // A member takes part only if it is listed here, so a new field goes in both places. The text
    // is the stored name: renaming the C++ member is harmless, while changing the text changes the
    // file format.
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Gold", &Currency::Gold), JsonField("Gem", &Currency::Gem)};
    }
};

// abilities.sav: an array of these.
struct AbilityPlayData {
    // The default is a real ability at level 0, so a default element cannot be told from a stored
    // one by its value.
    EAbility Ability = EAbility::TIMELIMIT;
    std::int32_t Level = 0;
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Ability", &AbilityPlayData::Ability), JsonField("Level", &AbilityPlayData::Level)};
    }
};

// Nested inside each item as its Count, so an item's two numbers lie one level deeper than its
// other fields.
struct ConsumableInt {
    std::int32_t Now = 0;
    std::int32_t Cum = 0;
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Now", &ConsumableInt::Now), JsonField("Cum", &ConsumableInt::Cum)};
    }
};

// items.sav: an array of these.
struct ItemPlayData {
    // A default item names CLOCK, a real entry, with Known false and both counts at 0.
    EItem Item = EItem::CLOCK;
    bool Known = false;
    std::int32_t Level = 0;
    ConsumableInt Count;
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Item", &ItemPlayData::Item), JsonField("Known", &ItemPlayData::Known),
                          JsonField("Level", &ItemPlayData::Level), JsonField("Count", &ItemPlayData::Count)};
    }
};

// ballskins.sav: an array of these.
struct BallSkinPlayData {
    EBallName Ball = EBallName::Basic;
    // None is the state RecordManager takes as still locked when it decides whether the Square and
    // Boomerang milestones are needed.
    EHave Have = EHave::None;
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Ball", &BallSkinPlayData::Ball), JsonField("Have", &BallSkinPlayData::Have)};
    }
};

// playchapter.sav
struct ChapterRecord : SaveableData<ChapterRecord> {
    static constexpr ESaveData SaveKey = ESaveData::PlayChapter;
    // RecordManager adds a chapter to either list only if it is not there yet, so both keep the
    // order in which chapters were first cleared or started.
    std::vector<EChapter> ListCleared;
    std::vector<EChapter> ListOpened;
    EChapter HighestChapter = EChapter::Chapter0;
    // Belongs to HighestChapter alone and says nothing about the other chapters.
    std::int32_t HighestStageNumber = 1;
    // -1 means no boss block yet; RecordManager goes back to it when the highest chapter changes.
    std::int32_t HighestBlockBossClear = -1;
    // Not the number behind the ten-boss milestone, which reads CumBossClear in the cumulative
    // record.
    std::int32_t CumulativeBossClearCount = 0;
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("ListCleared", &ChapterRecord::ListCleared),
                          JsonField("ListOpened", &ChapterRecord::ListOpened),
                          JsonField("HighestChapter", &ChapterRecord::HighestChapter),
                          JsonField("HighestStageNumber", &ChapterRecord::HighestStageNumber),
                          JsonField("HighestBlockBossClear", &ChapterRecord::HighestBlockBossClear),
                          JsonField("CumulativeBossClearCount", &ChapterRecord::CumulativeBossClearCount)};
    }
};

// cumulative.sav
struct CumulativeRecord : SaveableData<CumulativeRecord> {
    static constexpr ESaveData SaveKey = ESaveData::Cumulative;
    // 64 bits wide, as it adds up the points of all runs, while the two counters below stay at 32.
    std::int64_t CumulativeScore = 0;
    std::int32_t CumBossClear = 0;
    std::int32_t CumPlayCount = 0;
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("CumulativeScore", &CumulativeRecord::CumulativeScore),
                          JsonField("CumBossClear", &CumulativeRecord::CumBossClear),
                          JsonField("CumPlayCount", &CumulativeRecord::CumPlayCount)};
    }
};

struct SubQuestPlayData {
    // The empty braces give the enum's zero value, so the default does not depend on an
    // enumerator's name.
    EQuest Quest{};
    EQuestState State = EQuestState::Accepted;
    std::int32_t Count = 0;
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Quest", &SubQuestPlayData::Quest), JsonField("State", &SubQuestPlayData::State),
                          JsonField("Count", &SubQuestPlayData::Count)};
    }
};

// quest.sav
struct QuestPlayData : SaveableData<QuestPlayData> {
    static constexpr ESaveData SaveKey = ESaveData::Quest;
    // Holds a day without a time; the loader compares it for equality with the current local day.
    Engine::DateTime Date;
    // Empty by default, but a loaded record is accepted only with exactly three entries.
    std::vector<SubQuestPlayData> SubQuests;
    // Goes from Accepted to Complete once every quest is Rewarded, and stays put once it is
    // Rewarded itself.
    EQuestState AllClearState = EQuestState::Accepted;
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Date", &QuestPlayData::Date), JsonField("SubQuests", &QuestPlayData::SubQuests),
                          JsonField("AllClearState", &QuestPlayData::AllClearState)};
    }
};

// rankpass.sav
struct RankPassPlayData : SaveableData<RankPassPlayData> {
    static constexpr ESaveData SaveKey = ESaveData::RankPass;
    // AddRankScore() caps the sum at the largest 32-bit value, so this width is part of its rule.
    std::int32_t RankScore = 0;
    // Holds each index once, in the order the rewards were taken.
    std::vector<std::int32_t> RewardedList;
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("RankScore", &RankPassPlayData::RankScore),
                          JsonField("RewardedList", &RankPassPlayData::RewardedList)};
    }
};

// highscore.sav
struct HighScorePlayData : SaveableData<HighScorePlayData> {
    static constexpr ESaveData SaveKey = ESaveData::HighScore;
    std::int32_t NormalHighScore = 0;
    // A chapter without an entry has no best time; zero is not stored to say so. std::map keeps
    // the entries sorted by chapter, whatever order they were set in.
    std::map<EChapter, Engine::TimeSpan> DicChapterMinimumTime;
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("NormalHighScore", &HighScorePlayData::NormalHighScore),
                          JsonField("DicChapterMinimumTime", &HighScorePlayData::DicChapterMinimumTime)};
    }
};

// extrabonus.sav
struct ExtraBonusPlayData : SaveableData<ExtraBonusPlayData> {
    static constexpr ESaveData SaveKey = ESaveData::ExtraBonus;
    bool GetTutoBonus = false;
    // A number where the tutorial bonus is a bool; the game stores 1 once the popup has been
    // opened.
    std::int32_t GetComingSoonBonus = 0;
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("GetTutoBonus", &ExtraBonusPlayData::GetTutoBonus),
                          JsonField("GetComingSoonBonus", &ExtraBonusPlayData::GetComingSoonBonus)};
    }
};

// Settings value "last".
struct LastSelectedData {
    EBallName SelectedBallSkin = EBallName::Basic;
    EBallName EquippedBallSkin = EBallName::Basic;
    // Item names a real item even in a default value, so this flag has to be read together with
    // it.
    bool ItemEquipped = false;
    EItem Item = EItem::CLOCK;
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("SelectedBallSkin", &LastSelectedData::SelectedBallSkin),
                          JsonField("EquippedBallSkin", &LastSelectedData::EquippedBallSkin),
                          JsonField("ItemEquipped", &LastSelectedData::ItemEquipped),
                          JsonField("Item", &LastSelectedData::Item)};
    }
};

// Settings value "playcount".
struct PlayCounter {
    Engine::DateTime Today;
    std::int32_t count = 0;
    // AddTodayPlayCount() starts this at 1 along with count on a new day, so despite the wider
    // type it does not carry over from the day before.
    std::int64_t cumulative = 0;
    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Today", &PlayCounter::Today), JsonField("count", &PlayCounter::count),
                          JsonField("cumulative", &PlayCounter::cumulative)};
    }
};

}  // namespace Quorvel::SaveShapes
