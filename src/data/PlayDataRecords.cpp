// PlayDataManager: the self-saving records (today's quests, the rank pass,
// best scores, one-time bonuses). Each change is written at once.

#include <algorithm>
#include <limits>

#include "data/PlayDataClock.h"
#include "data/PlayDataManager.h"
#include "data/PlayDataSeams.h"
#include "data/SaveManager.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "framework/Chance.h"
#include "platform/core/Log.h"
#include "types/EnumNames.h"

namespace Quorvel {

namespace {
constexpr const char* LogCategory = "PlayData";
}  // namespace

// ---- Quests ----

void PlayDataManager::TryLoadQuestSaveData() {
    Engine::Log::Info(LogCategory, "TRY LOAD QUEST SAVE DATA");
    if (!PlayDataClock::IsValid()) {
        // No trusted day yet: the quest board makes the record when it needs one.
        State().QuestPlayData.reset();
        return;
    }
    // Cut down to midnight, because the stored record also holds a bare date and the two are
    // compared for equality.
    const Engine::DateTime today = PlayDataClock::Local().Date();
    std::optional<Quorvel::QuestPlayData> loaded = Quorvel::QuestPlayData{}.Load();
    // The count is checked before the date, so a record of the wrong length is replaced even when
    // it is today's.
    if (loaded && loaded->SubQuests.size() != Quorvel::QuestPlayData::SubQuestCount) {
        Engine::Log::Warning(
            LogCategory, "{}: \"SubQuests\" holds {} quests instead of {}; a new day's quests are made",
            SaveManager::KeyToPath(ESaveData::Quest), loaded->SubQuests.size(), Quorvel::QuestPlayData::SubQuestCount);
    } else if (loaded && loaded->Date == today) {
        Engine::Log::Info(LogCategory, "QUEST SAVE DATA LOAD SUCCESS");
        // Today's record is taken over with its progress and is not written again. The event is
        // raised here too, so listeners hear of the quests whether they were loaded or made.
        State().QuestPlayData = std::move(loaded);
        Events().QV.RenewDailyQuest.Invoke();
        return;
    }
    Engine::Log::Info(LogCategory, "{}",
                      loaded ? "QUEST SAVE DATA DEPRICATED : SET NEW" : "NO QUEST SAVE DATA : SET NEW");
    // Reached with no record, a wrong number of quests or any other date, later ones included.
    SetNewDailyQuest(today);
}

void PlayDataManager::SetNewDailyQuest(Engine::DateTime localDate) {
    Quorvel::QuestPlayData record;
    // The time of day is dropped here as well, so a caller may pass a full date-time and the
    // record still matches on the next load.
    record.Date = localDate.Date();
    record.AllClearState = EQuestState::Accepted;
    std::vector<EQuest> candidates;
    for (const auto& e : EnumEntries<EQuest>()) candidates.push_back(e.value);
    // Each pick leaves the candidates, so the day's quests are all different.
    for (int i = 0; i < Quorvel::QuestPlayData::SubQuestCount; ++i) {
        const std::optional<EQuest> quest = Chance::Pick(candidates, true);
        // Without a pick the loop ends early, and the day has fewer quests.
        if (!quest) break;
        record.SubQuests.push_back({*quest, EQuestState::Accepted, 0});
    }
    State().QuestPlayData = std::move(record);
    // Written before the event, so the record has been handed to the save by the time listeners
    // react.
    WriteNow(*State().QuestPlayData);
    Events().QV.RenewDailyQuest.Invoke();
}

void PlayDataManager::SetSubQuestComplete(int index) {
    // The missing record is tested first, since the size can only be read when one exists. The
    // negative test makes the later cast to an unsigned index valid.
    if (!State().QuestPlayData || index < 0 || index >= static_cast<int>(State().QuestPlayData->SubQuests.size())) {
        Engine::Log::Error(LogCategory, "SetSubQuestComplete({}): there is no such quest today", index);
        return;
    }
    State().QuestPlayData->SubQuests[static_cast<std::size_t>(index)].State = EQuestState::Complete;
    WriteNow(*State().QuestPlayData);
}

void PlayDataManager::CheckAllQuestIsRewarded() {
    if (!State().QuestPlayData) return;
    // A taken all-clear reward stays taken.
    if (State().QuestPlayData->AllClearState == EQuestState::Rewarded) return;
    const auto& quests = State().QuestPlayData->SubQuests;
    const bool allRewarded = std::all_of(quests.begin(), quests.end(),
                                         [](const SubQuestPlayData& q) { return q.State == EQuestState::Rewarded; });
    // One quest that is merely Complete is enough to hold the all-clear back; its reward must have
    // been taken too.
    if (!allRewarded) return;
    State().QuestPlayData->AllClearState = EQuestState::Complete;
    WriteNow(*State().QuestPlayData);
}

// ---- Rank pass ----

void PlayDataManager::AddRankScore(int amount) {
    // Zero and negative amounts are ignored, so the score never falls and no needless write
    // happens.
    if (amount <= 0) return;
    // The old rank must be read before the score changes, or there would be nothing to compare the
    // new one with.
    const int before = RankTable().RankOfScore(State().RankPassPlayData.RankScore);
    // Added in 64 bits and then capped: 2147483640 + 10 gives 2147483650, which is stored as
    // 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(State().RankPassPlayData.RankScore) + amount;
    State().RankPassPlayData.RankScore =
        static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
    WriteNow(State().RankPassPlayData);
    // The notice is asked for once per call, even if a large amount skips several ranks.
    if (RankTable().RankOfScore(State().RankPassPlayData.RankScore) > before) RankNotice().ShowRankUpdated();
}

void PlayDataManager::AddRewardedRankPass(int index) {
    auto& list = State().RankPassPlayData.RewardedList;
    // Each index is kept once, so a repeated call neither grows the list nor writes the file.
    if (std::find(list.begin(), list.end(), index) != list.end()) return;
    list.push_back(index);
    WriteNow(State().RankPassPlayData);
}

// ---- Best scores ----

bool PlayDataManager::IsHighScore(EChapter chapter, Engine::TimeSpan clearTime) {
    const auto& times = State().HighScorePlayData.DicChapterMinimumTime;
    const auto it = times.find(chapter);
    // Lower is better here, and a tie is no record: against a best of 60 seconds, 59 returns true
    // and 60 returns false.
    return it == times.end() || it->second > clearTime;
}

void PlayDataManager::UpdateNormalPlayScore(int score) {
    // No comparison is made, so a lower score would replace a higher one. Callers ask IsHighScore
    // first.
    State().HighScorePlayData.NormalHighScore = score;
    WriteNow(State().HighScorePlayData);
}

Engine::TimeSpan PlayDataManager::GetBestTimeAttack(EChapter chapter) {
    const auto& times = State().HighScorePlayData.DicChapterMinimumTime;
    const auto it = times.find(chapter);
    // The zero span stands for no record and would win any comparison as a time, so
    // HasBestTimeAttack should be asked first.
    return it == times.end() ? Engine::TimeSpan::Zero() : it->second;
}

bool PlayDataManager::HasBestTimeAttack(EChapter chapter) {
    return State().HighScorePlayData.DicChapterMinimumTime.contains(chapter);
}

void PlayDataManager::SetNewBestTimeAttack(EChapter chapter, Engine::TimeSpan bestTime) {
    // Adds the chapter's first time or replaces the earlier one, so a chapter has a single entry.
    State().HighScorePlayData.DicChapterMinimumTime.insert_or_assign(chapter, bestTime);
    WriteNow(State().HighScorePlayData);
}

// ---- One-time bonuses ----

void PlayDataManager::SetBonusTutorialWatched() {
    State().ExtraBonusPlayData.GetTutoBonus = true;
    WriteNow(State().ExtraBonusPlayData);
}

void PlayDataManager::SetComingSoonPopupOpened() {
    // The flag is a number, and WatchedComingSoonPopup tests for exactly 1, so no other value
    // would count as seen.
    State().ExtraBonusPlayData.GetComingSoonBonus = 1;
    WriteNow(State().ExtraBonusPlayData);
}

}  // namespace Quorvel
