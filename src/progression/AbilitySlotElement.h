#pragma once
// One ability row of the upgrade screen: its level, current and next value,
// and the level-up button with the next level's price. The level-up is
// settled at once: the balance is checked, the level raised and the price
// spent, the data saved, and only then the row refreshed with its glow.

#include <string>

#include "platform/core/Component.h"
#include "types/EAbility.h"
#include "types/EPayment.h"
#include "types/ESellingState.h"

namespace Quorvel {

class AbilityDataParent;
struct AbilityPlayData;

enum class EAbilityLevelUp { LeveledUp, LackOfCurrency, MaxLevel, Unknown };

/// What the row shows.
struct AbilityRowState {
    std::string LevelText;
    std::string Current;
    std::string Next;
    bool ArrowShown = false;
    ESellingState State = ESellingState::Discontinued;
    EPayment Currency = EPayment::Gold;
    bool PriceShown = false;
    std::string PriceText;
    /// The "affordable" look; the button can be pressed either way.
    bool ButtonOn = false;
    bool CurrencyIconShown = false;
};

class AbilitySlotElement : public Engine::Component {
public:
    EAbility Ability = EAbility::TIMELIMIT;
    AbilityRowState Row;
    /// Counts the glow effects played (the view animates them).
    int GlowPlays = 0;

    void Awake() override;
    void OnEnable() override;

    /// Raises UIEvent.OnClickAbilitySlotButton for this row.
    void OnClickUpButton();
    EAbilityLevelUp LevelUp();
    /// Recomputes Row from the player data and the ability data.
    void Refresh();
    static AbilityRowState StateOf(const AbilityDataParent& data, const AbilityPlayData& play);
};

}  // namespace Quorvel
