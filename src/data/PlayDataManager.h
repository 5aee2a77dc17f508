#pragma once
// The program-wide store of what the player owns and has chosen: currency,
// ability levels, items, ball skins, selections, today's quests, the rank-pass
// score, best scores, one-time flags, tutorials watched and a few dated
// markers. All state is static and every subsystem reads and changes it
// through the operations below.
//
// The component on the main scene's store object loads everything when it is
// created (Awake) and registers its handlers for its lifetime. Writes happen
// at fixed moments:
//   currency, abilities, items, ball skins  Save(), after the caller's change
//                                           (the skin unlocks and the item
//                                           level-up call it themselves)
//   quest.sav                               SetNewDailyQuest, SetSubQuestComplete,
//                                           CheckAllQuestIsRewarded, the quest board
//   rankpass.sav                            AddRankScore, AddRewardedRankPass
//   highscore.sav                           UpdateNormalPlayScore, SetNewBestTimeAttack
//   extrabonus.sav                          SetBonusTutorialWatched, SetComingSoonPopupOpened
//   settings "last"                         EquipItem, DeselectItem, SelectSkin
//   settings "tutorial"                     the tutorial-finished handler
//   the other settings values               their setters, at once
// Nothing is written on pause or exit. A failed write is logged and the
// change stays in memory, marked for the next write.
//
// Section index of PlayDataManager.cpp: start and load; currency; abilities
// and items; ball skins; writing. PlayDataSettings.cpp: chapters and modes,
// tutorials, dated markers. PlayDataRecords.cpp: quests, rank pass, best
// scores, one-time bonuses.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "data/AbilityPlayData.h"
#include "data/BallSkinPlayData.h"
#include "data/Currency.h"
#include "data/ExtraBonusPlayData.h"
#include "data/HighScorePlayData.h"
#include "data/ItemPlayData.h"
#include "data/LastSelectedData.h"
#include "data/PlayDataManagerState.h"
#include "data/QuestPlayData.h"
#include "data/RankPassPlayData.h"
#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "types/EAbility.h"
#include "types/EBallName.h"
#include "types/EChapter.h"
#include "types/EHave.h"
#include "types/EItem.h"

namespace Quorvel {

class ItemSlotElement;

class PlayDataManager : public Engine::Component, public Engine::SingleInstance<PlayDataManager> {
public:
    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static PlayDataManagerState& State();

    void Awake() override;
    void OnDestroy() override;

    // ---- Currency ----
    static int Gold() { return State().Currency.Gold; }
    static int Gem() { return State().Currency.Gem; }
    /// With `overwrite` sets the amount, else adds it (negative spends). No
    /// lower bound: callers check affordability. Not written until Save.
    static void UpdateGold(int amount, bool overwrite);
    static void UpdateGem(int amount, bool overwrite);

    // ---- Abilities ----
    /// The ability's entry, or null. Valid until the next load.
    static AbilityPlayData* GetAbilityPlayData(EAbility ability);
    /// The caller changed a level in place.
    static void UpdateAbility();

    // ---- Items ----
    static ItemPlayData* GetItemPlayData(EItem item);
    /// A new item becomes known at level 1; a known one gains a spare copy.
    static void AddItem(EItem item);
    static void UpdateItems();
    static void EquipItem(EItem item);
    static void DeselectItem();
    /// (ItemEquipped, Item).
    static std::pair<bool, EItem> LastItem() { return {State().LastSelected.ItemEquipped, State().LastSelected.Item}; }
    /// True if some known item can be levelled up with the copies on hand.
    static bool HasFilledItem();
    /// Raises `item` one level: pays the gold and copies of the next level,
    /// saves, and raises the gold, item-detail and item-full refreshes. The
    /// upgrade screen offers this only when the level-up is affordable.
    static void LevelUpItem(EItem item);

    // ---- Ball skins ----
    /// The skin's possession; None for a value without an entry.
    static EHave HasBallSkin(EBallName ball);
    /// True if some skin is unlocked but not yet unveiled.
    static bool HasUnveiledSkin();
    /// Looks at `ball`; it is also equipped when unlocked. Stored at once.
    static void SelectSkin(EBallName ball);
    static EBallName GetSelectedBallSkin(bool shouldHave) {
        return shouldHave ? State().LastSelected.EquippedBallSkin : State().LastSelected.SelectedBallSkin;
    }
    /// Unlocked, not yet unveiled (also when it was owned already); saves.
    static void UnlockBallSkin(EBallName ball);
    /// Owned and seen; saves.
    static void SetBallSkinAsHave(EBallName ball);

    // ---- Chapters and modes (settings store) ----
    /// Chapter0 when nothing or no chapter's name is stored.
    static EChapter SelectedChapter();
    static void UpdateSelectChapter(EChapter chapter);
    static int GameModeIndex();
    static void SetGameModeIndex(int index);
    /// True while the time-attack tutorial has not been recorded as seen.
    static bool WatchedTimeAttackModeTuto();
    static void SetWatchedTimeAttackModeoTuto();

    // ---- Tutorials and one-time bonuses ----
    static bool WatchedTutorial(int index);
    /// Handler of the tutorial-finished event: records the index once.
    static void OnFinishTutorialPopup(int index);
    static bool WatchedBonusTutorial() { return State().ExtraBonusPlayData.GetTutoBonus; }
    static void SetBonusTutorialWatched();
    static bool WatchedComingSoonPopup() { return State().ExtraBonusPlayData.GetComingSoonBonus == 1; }
    static void SetComingSoonPopupOpened();

    // ---- Dated markers (settings store) ----
    /// The day the daily chest was last opened, or the minimum date-time.
    static Engine::DateTime LastDailyBox();
    /// Stores the day of `time` (midnight).
    static void SetTodayDailyBoxOpen(Engine::DateTime time);
    static Engine::DateTime GetLastAdWatchDateTime();
    static void SetLastAdWatchDateTime(Engine::DateTime dateTime);
    /// Counts one play on the day of `local`; a new day starts again at 1.
    static void AddTodayPlayCount(Engine::DateTime local);
    /// Plays counted on the day of `local` (0 for any other day). Writes nothing.
    static int GetTodayPlayCount(Engine::DateTime local);

    // ---- Quests ----
    static const std::optional<Quorvel::QuestPlayData>& QuestToday() { return State().QuestPlayData; }
    /// Today's record from quest.sav when it is today's, else a new one; none
    /// while the trusted time is not available.
    static void TryLoadQuestSaveData();
    /// Three different quests for `localDate`, written at once.
    static void SetNewDailyQuest(Engine::DateTime localDate);
    static void SetSubQuestComplete(int index);
    /// The all-clear becomes Complete once every quest is Rewarded.
    static void CheckAllQuestIsRewarded();

    // ---- Rank pass ----
    static const Quorvel::RankPassPlayData& RankPass() { return State().RankPassPlayData; }
    /// Adds a positive amount, writes, and asks the lobby for the rank-up
    /// popup when the rank rose. Handler of the final-kill and rank scores.
    static void AddRankScore(int amount);
    static void AddRewardedRankPass(int index);

    // ---- Best scores ----
    static bool IsHighScore(int currentScore) { return State().HighScorePlayData.NormalHighScore < currentScore; }
    /// True when the chapter has no best time or `clearTime` beats it.
    static bool IsHighScore(EChapter chapter, Engine::TimeSpan clearTime);
    static int GetHighScore() { return State().HighScorePlayData.NormalHighScore; }
    /// Stores `score` as the best (the caller compared).
    static void UpdateNormalPlayScore(int score);
    /// The chapter's best time, or a zero span.
    static Engine::TimeSpan GetBestTimeAttack(EChapter chapter);
    static bool HasBestTimeAttack(EChapter chapter);
    /// Stores `bestTime` as the chapter's best (the caller compared).
    static void SetNewBestTimeAttack(EChapter chapter, Engine::TimeSpan bestTime);

    // ---- Writing ----
    /// Writes each of currency, abilities, items and ball skins that changed.
    static void Save();

private:
    static void SetDefaults();
    static void LoadAll();
    static void StoreLastSelected();
    static void OnClickItemLevelUpButton(Engine::Ref<ItemSlotElement> slot);
    /// Writes a self-saving record after marking it.
    template <class T>
    static void WriteNow(T& record) {
        record.SetDirty();
        record.Save();
    }
};

}  // namespace Quorvel
