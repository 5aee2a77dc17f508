#pragma once
// The support and passive items: they change the run instead of launching
// weapons. Their values are read at the player's level of the item.

#include <string>

#include "items/ChanceItem.h"
#include "items/EAbility.h"
#include "items/ItemCapabilities.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Quorvel {

class BallPenatrator;

/// Revives the lost ball once per run, after enough core deaths since the run began.
class HeartItem : public ItemBase, public IItemSkill, public IItemSustenance, public IItemOnDeath {
public:
    std::string HeartParticleTemplate;
    /// Seconds between losing the ball and its return.
    float ReviveDelay = 2.02f;
    bool initialized = false;

    HeartItem() { Item = EItem::HEART; }
    void Init() override { initialized = false; }
    /// First call (run start): arms the heart counter. Later calls (ball lost): revive or game over.
    void Use() override;
    bool IsReviving() const { return reviving.IsRunning(); }

private:
    Engine::Routine Revive();
    Engine::RoutineHandle reviving;
};

/// A bigger ball for the whole run.
class HamburgerItem : public ItemBase, public IItemSkill, public IItemSustenance {
public:
    HamburgerItem() { Item = EItem::HAMBURGER; }
    void Use() override;
};

/// Stronger slow motion in the catch zone: the item's value mapped from
/// [fromMinValue, fromMaxValue] onto [toMinValue, toMaxValue].
class SlowenItem : public ItemBase, public IItemSkill, public IItemSustenance {
public:
    float fromMinValue = 0.2f;
    float fromMaxValue = 0.6f;
    float toMinValue = 0.1f;
    float toMaxValue = 0.3f;

    SlowenItem() { Item = EItem::SLOWEN; }
    void Use() override;
    /// The extra slow-down for item value `v`.
    float AdditionalSlowen(float v) const;
};

/// Clone balls thrown upwards each time the ball leaves a flipper.
class CloneItem : public ItemBase {
public:
    std::string CloneWeapon;
    float EachSpawnRate = 0.1f;
    float maxVelocity = 0.0f;
    int count = 0;

    CloneItem() { Item = EItem::CLONE; }
    void Init() override;
    void OnDestroy() override;
    /// One clone, plus one per successful roll of the count − 1 extra rolls.
    void Fire();
    /// How many clones one exit releases.
    int RollCloneCount() const;

private:
    bool subscribed = false;
};

/// A chance per core hit to recharge one spent hyper point.
class BatteryItem : public ChanceItem {
public:
    std::string BatteryFillSignTemplate;
    BatteryItem() { Item = EItem::BATTERY; }
    void Fire() override;

protected:
    VoidEvent& TriggerEvent() const override;
};

/// A chance per hyper shot to make the ball pierce enemy parts for a while.
class PowerupItem : public ChanceItem, public IItemSkill, public IItemOnBallFirstSpawn {
public:
    std::string PenatratorTemplate;
    Engine::Ref<BallPenatrator> Penatrator;

    PowerupItem() { Item = EItem::POWERUP; }
    /// Makes sure the new ball carries a penetrator.
    void Use() override;
    void Fire() override;

protected:
    VoidEvent& TriggerEvent() const override;
};

/// Adds the item's value to one ability's run value.
class AbilityRaiseItem : public ItemBase, public IItemSkill, public IItemSustenance {
public:
    EAbility TargetAbility = EAbility::TIMELIMIT;
    void Use() override;
};

}  // namespace Quorvel
