/*
 * Loads the player's holdings into one shared state and changes them through static operations.
 * Awake claims the single instance, fills in defaults, hooks up the event handlers and then lays
 * the stored saves over the defaults, an order the merge relies on because it only updates entries
 * that already exist. Changes to currency, abilities, items and ball skins set a dirty flag, and
 * Save later writes the flagged groups. The selection skips the flags and goes to the settings
 * store at once. Item level-ups and skin unlocks tie the steps together: they change the state,
 * save it and raise refresh events for the screens.
 */
#include "data/PlayDataManager.h"

#include <algorithm>
#include <limits>

#include "balance/DataLibrary.h"
#include "content/Library.h"
#include "data/GameSettings.h"
#include "data/PlayDataManagerState.h"
#include "data/PlayDataSeams.h"
#include "data/SaveManager.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/ScoreEvent.h"
#include "events/UIEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "state/GameState.h"
#include "types/EnumNames.h"

namespace Quorvel {

namespace {

constexpr const char* LogCategory = "PlayData";

/// `value + amount` held inside the int32 range, so a huge reward cannot wrap round.
std::int32_t SaturatingAdd(std::int32_t value, std::int64_t amount) {
    // The sum is formed in 64 bits before clamping, since adding in 32 bits could overflow first.
    // Example: 2147483000 + 1000 gives 2147484000, which is held at 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

/// Applies `amount` to one currency; true if the amount changed.
bool ApplyCurrency(std::int32_t& value, int amount, bool overwrite) {
    // Overwriting with the same amount reports no change, so the caller leaves the dirty flag
    // alone and Save has nothing to write.
    if (overwrite) {
        if (value == amount) return false;
        value = amount;
        return true;
    }
    // Adding zero is likewise no change. A negative amount passes through and may take the value
    // below zero.
    if (amount == 0) return false;
    value = SaturatingAdd(value, amount);
    return true;
}

template <class Entry, class Key, class KeyOf>
Entry* FindEntry(std::vector<Entry>& list, Key key, KeyOf keyOf) {
    // Linear search that returns the first match. The pointer refers into the vector itself, so it
    // must not be kept across anything that clears or grows the list.
    const auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return keyOf(e) == key; });
    return it == list.end() ? nullptr : &*it;
}

/// Copies stored entries onto the defaults with the same key; stored keys
/// without a default entry are skipped, defaults without a stored entry stay.
template <class Entry, class KeyOf, class Copy>
void MergeStored(std::vector<Entry>& defaults, const std::optional<std::vector<Entry>>& stored, KeyOf keyOf,
                 Copy copy) {
    // No stored list, as on a first start, leaves every default as it is.
    if (!stored) return;
    for (const Entry& s : *stored) {
        // Only what `copy` assigns is taken over, so the defaults keep their order and keys. If a
        // key is stored twice, the later entry wins.
        if (Entry* d = FindEntry(defaults, keyOf(s), keyOf)) copy(*d, s);
    }
}

}  // namespace

// ---- Start and load ----

void PlayDataManager::Awake() {
    // A second component that cannot claim the instance stops here, before it could reset the
    // shared state or register handlers twice.
    if (!ClaimInstance(this)) return;
    SetDefaults();

    // The event carries a plain int, so it is checked against the enum before it can reach the
    // selection and be stored.
    Events().UI.OnBallIndexChange.AddListener(this, [](int index) {
        const auto ball = EnumFromInt<EBallName>(index);
        if (!ball) {
            Engine::Log::Error(LogCategory, "ball index {} names no ball skin; selection unchanged", index);
            return;
        }
        SelectSkin(*ball);
    });
    Events().QV.OnFinishTutorialPopup.AddListener(this, [](int index) { OnFinishTutorialPopup(index); });
    // Final-kill scores and rank scores feed the same rank-pass total through the same function.
    Events().Score.AddFinalKillScore.AddListener(this, [](int score) { AddRankScore(score); });
    Events().Score.AddRankScore.AddListener(this, [](int score) { AddRankScore(score); });
    Events().UI.OnClickItemLevelUpButton.AddListener(
        this, [](Engine::Ref<ItemSlotElement> slot) { OnClickItemLevelUpButton(std::move(slot)); });

    LoadAll();

    // A stateless adapter: it forwards to the static lookup, so other code can ask about tutorials
    // through the interface without knowing this class.
    struct Tutorials final : ITutorialRecords {
        bool WatchedTutorial(int index) override { return PlayDataManager::WatchedTutorial(index); }
    };
    // Swap installs the new records and hands back the ones in place before, which are kept so
    // OnDestroy can restore them.
    State().previousTutorialRecords = GameState::Current().Seams.Swap<ITutorialRecords>(std::make_shared<Tutorials>());
}

void PlayDataManager::OnDestroy() {
    // Only the component that claimed the instance installed its tutorial records, so only that
    // one may put the previous ones back.
    if (Instance() != this) return;
    GameState::Current().Seams.Swap<ITutorialRecords>(std::move(State().previousTutorialRecords));
}

void PlayDataManager::SetDefaults() {
    // The state belongs to the GameState and can outlive this component, so every loaded value and
    // flag is reset here instead of relying on member initialisers.
    State().Currency = {};
    State().LastSelected = {};
    State().QuestPlayData.reset();
    State().RankPassPlayData = {};
    State().HighScorePlayData = {};
    State().ExtraBonusPlayData = {};
    State().ListWatchedTutorialIndexes.clear();
    State().isCurrencyDataDirty = State().isAbilityDataDirty = State().isItemDataDirty = State().isBallDataDirty =
        false;

    State().ListAbilities.clear();
    // One entry per enum value at level 0. MergeStored never adds entries, so a value left out
    // here could not be loaded from a save.
    for (const auto& e : EnumEntries<EAbility>()) State().ListAbilities.push_back({e.value, 0});
    State().ListItems.clear();
    for (const auto& e : EnumEntries<EItem>()) State().ListItems.push_back(ItemPlayData{e.value});
    State().ListBallSkins.clear();
    for (const auto& e : EnumEntries<EBallName>()) State().ListBallSkins.push_back({e.value, EHave::None});
    // Basic starts out owned while all other skins start at None, so a new player has a skin to
    // play with.
    if (BallSkinPlayData* basic = FindEntry(State().ListBallSkins, EBallName::Basic, [](auto& s) { return s.Ball; })) {
        basic->Have = EHave::Have;
    }
}

void PlayDataManager::LoadAll() {
    // A missing value gives a default-constructed selection. It is checked against the skins at
    // the end, once their possession is loaded.
    State().LastSelected = GameSettings::GetJson<LastSelectedData>(GameSettings::Last).value_or(LastSelectedData{});
    State().Currency = SaveManager::Load<Quorvel::Currency>(ESaveData::Currency).value_or(Quorvel::Currency{});

    // Only the level is taken from each stored ability, matched by its key and not by its position
    // in the list.
    MergeStored(
        State().ListAbilities, SaveManager::Load<std::vector<AbilityPlayData>>(ESaveData::Abilities),
        [](const AbilityPlayData& a) { return a.Ability; },
        [](AbilityPlayData& d, const AbilityPlayData& s) { d.Level = s.Level; });
    MergeStored(
        State().ListItems, SaveManager::Load<std::vector<ItemPlayData>>(ESaveData::Items),
        [](const ItemPlayData& i) { return i.Item; },
        [](ItemPlayData& d, const ItemPlayData& s) {
            d.Known = s.Known;
            d.Level = s.Level;
            d.Count = s.Count;
        });
    MergeStored(
        State().ListBallSkins, SaveManager::Load<std::vector<BallSkinPlayData>>(ESaveData::BallSkins),
        [](const BallSkinPlayData& b) { return b.Ball; },
        [](BallSkinPlayData& d, const BallSkinPlayData& s) { d.Have = s.Have; });

    State().RankPassPlayData = Quorvel::RankPassPlayData{}.Load().value_or(Quorvel::RankPassPlayData{});
    // This may do more than read: with a trusted day it can make and write a new record, and it
    // raises RenewDailyQuest.
    TryLoadQuestSaveData();

    State().ListWatchedTutorialIndexes.clear();
    if (auto watched = GameSettings::GetJson<std::vector<int>>(GameSettings::Tutorial)) {
        State().ListWatchedTutorialIndexes.insert(State().ListWatchedTutorialIndexes.end(), watched->begin(),
                                                  watched->end());
    }

    State().HighScorePlayData = Quorvel::HighScorePlayData{}.Load().value_or(Quorvel::HighScorePlayData{});
    State().ExtraBonusPlayData = Quorvel::ExtraBonusPlayData{}.Load().value_or(Quorvel::ExtraBonusPlayData{});

    // Play always uses an unlocked skin, whatever an edited selection says.
    if (HasBallSkin(State().LastSelected.EquippedBallSkin) == EHave::None) {
        Engine::Log::Warning(LogCategory, "settings value \"last\": \"EquippedBallSkin\" {} is locked; Basic is used",
                             static_cast<int>(State().LastSelected.EquippedBallSkin));
        // Corrected in memory only. The settings value keeps the old skin until the next
        // StoreLastSelected, and SelectedBallSkin is left alone.
        State().LastSelected.EquippedBallSkin = EBallName::Basic;
    }
}

// ---- Currency ----

void PlayDataManager::UpdateGold(int amount, bool overwrite) {
    // The flag is only ever raised here, never cleared, so an unchanged amount cannot cancel an
    // earlier change still waiting for Save.
    if (ApplyCurrency(State().Currency.Gold, amount, overwrite)) State().isCurrencyDataDirty = true;
}

void PlayDataManager::UpdateGem(int amount, bool overwrite) {
    if (ApplyCurrency(State().Currency.Gem, amount, overwrite)) State().isCurrencyDataDirty = true;
}

// ---- Abilities and items ----

AbilityPlayData* PlayDataManager::GetAbilityPlayData(EAbility ability) {
    return FindEntry(State().ListAbilities, ability, [](const AbilityPlayData& a) { return a.Ability; });
}

void PlayDataManager::UpdateAbility() {
    // Callers edit the entry through the pointer from GetAbilityPlayData, which sets no flag.
    // Without this call Save would skip the abilities.
    State().isAbilityDataDirty = true;
}

ItemPlayData* PlayDataManager::GetItemPlayData(EItem item) {
    return FindEntry(State().ListItems, item, [](const ItemPlayData& i) { return i.Item; });
}

void PlayDataManager::AddItem(EItem item) {
    ItemPlayData* entry = GetItemPlayData(item);
    if (entry == nullptr) {
        Engine::Log::Error(LogCategory, "AddItem: item {} has no entry; nothing added", static_cast<int>(item));
        return;
    }
    // The first copy unlocks the item and leaves Count as it was; later copies add one each.
    // Getting the same new item three times thus gives level 1 and two added copies.
    if (entry->Known) {
        entry->Count.Plus(1);
    } else {
        entry->Known = true;
        entry->Level = 1;
    }
    State().isItemDataDirty = true;
}

void PlayDataManager::UpdateItems() {
    // Counterpart of UpdateAbility for items changed in place. It marks them but does not write.
    State().isItemDataDirty = true;
}

void PlayDataManager::EquipItem(EItem item) {
    State().LastSelected.ItemEquipped = true;
    State().LastSelected.Item = item;
    StoreLastSelected();
    Engine::Log::Info(LogCategory, "Item {} is Equipped. Saved", EnumName(item));
}

void PlayDataManager::DeselectItem() {
    // With nothing equipped there is nothing to change, so the settings write is skipped.
    if (!State().LastSelected.ItemEquipped) return;
    // Item keeps its old value, so readers of LastItem must check the bool before using the item.
    State().LastSelected.ItemEquipped = false;
    StoreLastSelected();
}

bool PlayDataManager::HasFilledItem() {
    // Without balance data no level-up is known to be possible.
    if (!Library::Has<ItemDataLibrary>()) return false;
    const ItemDataLibrary& library = Library::ItemData();
    return std::any_of(State().ListItems.begin(), State().ListItems.end(), [&](const ItemPlayData& entry) {
        if (!entry.Known) return false;
        const ItemDataParent* data = library.Get(entry.Item);
        if (data == nullptr) return false;
        // The needs are those of the next level: an item at level 3 is checked against level 4. A
        // next level that is not OnSale never counts, however many copies there are.
        const SellingPrice needs = data->GetCountNeeds(entry.Level + 1);
        return needs.State == ESellingState::OnSale && entry.Count.IsEnough(needs.Amount);
    });
}

void PlayDataManager::LevelUpItem(EItem item) {
    ItemPlayData* entry = GetItemPlayData(item);
    // Without the library the pointer stays null, so missing balance data ends in the same error
    // path as an unknown item, before anything is paid.
    const ItemDataParent* data = Library::Has<ItemDataLibrary>() ? Library::ItemData().Get(item) : nullptr;
    if (entry == nullptr || data == nullptr) {
        Engine::Log::Error(LogCategory, "level-up of item {}: no {}; nothing changed", EnumName(item),
                           entry == nullptr ? "player entry" : "balance data");
        return;
    }
    // The target is fixed before Level changes, because both price and copies are looked up by it.
    // Going from level 3, both costs are those of level 4.
    const int target = entry->Level + 1;
    UpdateGold(-data->GetPrice(target).Amount, false);
    entry->Count.Minus(data->GetCountNeeds(target).Amount);
    entry->Level = target;
    UpdateItems();
    // One call writes both the gold and the items, as both flags are set by now. The refresh
    // events follow, so their listeners read the new values.
    Save();
    Events().UI.UpdateGoldUIStatus.Invoke();
    Events().UI.UpdateItemDetailPopup.Invoke();
    Events().QV.UpdateIfItemIsFull.Invoke();
}

void PlayDataManager::OnClickItemLevelUpButton(Engine::Ref<ItemSlotElement> slot) {
    // The upgrade screen knows which item a slot shows; the lookup goes through a seam so the
    // player data does not depend on that screen.
    const std::optional<EItem> item = UpgradeSlots().ItemOfSlot(slot);
    if (!item) {
        Engine::Log::Error(LogCategory, "level-up button: the slot names no item; nothing levelled up");
        return;
    }
    LevelUpItem(*item);
}

// ---- Ball skins ----

EHave PlayDataManager::HasBallSkin(EBallName ball) {
    const BallSkinPlayData* entry =
        FindEntry(State().ListBallSkins, ball, [](const BallSkinPlayData& b) { return b.Ball; });
    return entry == nullptr ? EHave::None : entry->Have;
}

bool PlayDataManager::HasUnveiledSkin() {
    // Ship is the state UnlockBallSkin sets and SetBallSkinAsHave replaces, so this turns false
    // once each unlocked skin has been seen.
    return std::any_of(State().ListBallSkins.begin(), State().ListBallSkins.end(),
                       [](const BallSkinPlayData& b) { return b.Have == EHave::Ship; });
}

void PlayDataManager::SelectSkin(EBallName ball) {
    State().LastSelected.SelectedBallSkin = ball;
    // A locked skin can be looked at without being played. With Basic equipped, choosing a locked
    // skin changes SelectedBallSkin only, and GetSelectedBallSkin(true) still returns Basic.
    if (HasBallSkin(ball) != EHave::None) State().LastSelected.EquippedBallSkin = ball;
    StoreLastSelected();
}

void PlayDataManager::UnlockBallSkin(EBallName ball) {
    BallSkinPlayData* entry = FindEntry(State().ListBallSkins, ball, [](const BallSkinPlayData& b) { return b.Ball; });
    if (entry == nullptr) {
        Engine::Log::Error(LogCategory, "UnlockBallSkin: ball {} has no entry; nothing unlocked",
                           static_cast<int>(ball));
        return;
    }
    entry->Have = EHave::Ship;
    State().isBallDataDirty = true;
    // Raised after the entry has changed, so listeners that call HasBallSkin get the new state.
    // The write comes after them.
    Events().QV.UpdateBallSkinPossession.Invoke();
    Engine::Log::Info(LogCategory, "PLAY DATA MGR : UNLOCK BALL SKIN");
    Save();
}

void PlayDataManager::SetBallSkinAsHave(EBallName ball) {
    BallSkinPlayData* entry = FindEntry(State().ListBallSkins, ball, [](const BallSkinPlayData& b) { return b.Ball; });
    if (entry == nullptr) {
        Engine::Log::Error(LogCategory, "SetBallSkinAsHave: ball {} has no entry; nothing changed",
                           static_cast<int>(ball));
        return;
    }
    // Set whatever the state was before, so a skin still at None becomes owned directly, without
    // passing through Ship.
    entry->Have = EHave::Have;
    State().isBallDataDirty = true;
    Events().QV.UpdateBallSkinPossession.Invoke();
    Engine::Log::Info(LogCategory, "PLAY DATA MGR : SET BALL AS HAVE");
    Save();
}

void PlayDataManager::StoreLastSelected() {
    // Stores the whole selection, both the item and the skins, so a change to one part rewrites
    // the other with its current value.
    GameSettings::SetJson(GameSettings::Last, State().LastSelected);
}

// ---- Writing ----

void PlayDataManager::Save() {
    // A flag stays set when its write failed, so the next Save tries again.
    if (State().isCurrencyDataDirty && SaveManager::Save(ESaveData::Currency, State().Currency).ok)
        State().isCurrencyDataDirty = false;
    // The flag is tested first, so an unchanged group is not written. Each group stands alone: a
    // failed write does not keep the following ones from being tried.
    if (State().isAbilityDataDirty && SaveManager::Save(ESaveData::Abilities, State().ListAbilities).ok)
        State().isAbilityDataDirty = false;
    if (State().isItemDataDirty && SaveManager::Save(ESaveData::Items, State().ListItems).ok)
        State().isItemDataDirty = false;
    if (State().isBallDataDirty && SaveManager::Save(ESaveData::BallSkins, State().ListBallSkins).ok)
        State().isBallDataDirty = false;
}

PlayDataManagerState& PlayDataManager::State() {
    return CurrentPart<PlayDataManagerState>();
}

}  // namespace Quorvel
