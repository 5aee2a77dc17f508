// PlayDataManager: the values kept in the settings store (chapter and mode
// selections, tutorials watched, dated markers). Each setter writes at once.

#include <algorithm>

#include "data/GameSettings.h"
#include "data/PlayCounter.h"
#include "data/PlayDataManager.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "types/EnumNames.h"

namespace Quorvel {

// ---- Chapters and modes ----

EChapter PlayDataManager::SelectedChapter() {
    // Stored as the plain name (not JSON); anything else counts as the tutorial chapter.
    return ParseEnum<EChapter>(GameSettings::Get(GameSettings::SelectedChapter)).value_or(EChapter::Chapter0);
}

void PlayDataManager::UpdateSelectChapter(EChapter chapter) {
    GameSettings::Set(GameSettings::SelectedChapter, EnumName(chapter));
}

// The index is handed through as stored, with no range check here or in the setter, so a caller
// that uses it to pick a mode has to check it.
int PlayDataManager::GameModeIndex() {
    return GameSettings::Get(GameSettings::GameMode);
}

void PlayDataManager::SetGameModeIndex(int index) {
    GameSettings::Set(GameSettings::GameMode, index);
}

bool PlayDataManager::WatchedTimeAttackModeTuto() {
    return GameSettings::Get(GameSettings::TutoTimeAtk) == 0;
}

void PlayDataManager::SetWatchedTimeAttackModeoTuto() {
    GameSettings::Set(GameSettings::TutoTimeAtk, 1);
}

// ---- Tutorials ----

bool PlayDataManager::WatchedTutorial(int index) {
    // Searches the list held in State(), not the settings store, so the answer depends on that
    // list having been filled from the store beforehand.
    return std::find(State().ListWatchedTutorialIndexes.begin(), State().ListWatchedTutorialIndexes.end(), index) !=
           State().ListWatchedTutorialIndexes.end();
}

void PlayDataManager::OnFinishTutorialPopup(int index) {
    // An index already listed is dropped here, so the list holds no duplicates from this path and
    // a repeated popup causes no write.
    if (WatchedTutorial(index)) return;
    State().ListWatchedTutorialIndexes.push_back(index);
    // The whole list is stored again, not only the new index.
    GameSettings::SetJson(GameSettings::Tutorial, State().ListWatchedTutorialIndexes);
}

// ---- Dated markers ----

Engine::DateTime PlayDataManager::LastDailyBox() {
    // With nothing readable stored, the minimum date stands for "not opened yet" and compares
    // earlier than any real day.
    return GameSettings::GetJson<Engine::DateTime>(GameSettings::DailyBox).value_or(Engine::DateTime::MinValue());
}

void PlayDataManager::SetTodayDailyBoxOpen(Engine::DateTime time) {
    // Only the day is kept: a box opened at 18:45 is stored as that day's midnight, so compare
    // LastDailyBox with a Date(), not with a time of day.
    GameSettings::SetJson(GameSettings::DailyBox, time.Date());
}

Engine::DateTime PlayDataManager::GetLastAdWatchDateTime() {
    return GameSettings::GetJson<Engine::DateTime>(GameSettings::LastAdWatch).value_or(Engine::DateTime::MinValue());
}

void PlayDataManager::SetLastAdWatchDateTime(Engine::DateTime dateTime) {
    GameSettings::SetJson(GameSettings::LastAdWatch, dateTime);
    // Raised after the store is written, so a listener that calls GetLastAdWatchDateTime already
    // gets the new time.
    Events().QV.LastAdWatchedTimeUpdated.Invoke(dateTime);
}

void PlayDataManager::AddTodayPlayCount(Engine::DateTime local) {
    const Engine::DateTime today = local.Date();
    std::optional<PlayCounter> counter = GameSettings::GetJson<PlayCounter>(GameSettings::PlayCount);
    // The test is equality, not order, so a clock set back to an earlier day also restarts the
    // counter. A third play on one day stores count 3; the first play on the next day stores 1.
    if (counter && counter->Today == today) {
        ++counter->count;
        ++counter->cumulative;
    } else {
        // A new day (or no counter yet) starts the whole counter again.
        counter = PlayCounter{today, 1, 1};
    }
    GameSettings::SetJson(GameSettings::PlayCount, *counter);
}

int PlayDataManager::GetTodayPlayCount(Engine::DateTime local) {
    const std::optional<PlayCounter> counter = GameSettings::GetJson<PlayCounter>(GameSettings::PlayCount);
    // A counter left from another day reads as 0 but stays in the store until AddTodayPlayCount
    // replaces it.
    return counter && counter->Today == local.Date() ? counter->count : 0;
}

}  // namespace Quorvel
