#pragma once
// The weapon items: each launches its attack objects from the ball when its
// trigger event fires and its chance roll succeeds. Pooled attack objects are
// reused when idle, else spawned from the item's template under the weapons
// area; the mace and the satellite are spawned as children of the ball.

#include <string>

#include "items/ChanceItem.h"
#include "items/ItemCapabilities.h"
#include "items/MaceWeapon.h"
#include "items/SateliteWeapon.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace Quorvel::Engine {
class GameObject;
}  // namespace Quorvel::Engine

namespace Quorvel {

/// A knife per hit of the ball on an enemy part.
class KnifeItem : public ChanceItem {
public:
    std::string KnifeWeaponTemplate;
    KnifeItem() { Item = EItem::KNIFE; }
    void Fire() override;

protected:
    VoidEvent& TriggerEvent() const override;
};

/// An axe each time the ball leaves a bouncer.
class AxeItem : public ChanceItem {
public:
    std::string AxeWeaponTemplate;
    AxeItem() { Item = EItem::AXE; }
    void Fire() override;

protected:
    VoidEvent& TriggerEvent() const override;
};

/// A beam per hit of the ball on an enemy part.
class LaserItem : public ChanceItem {
public:
    std::string LaserWeaponTemplate;
    LaserItem() { Item = EItem::LASER; }
    void Fire() override;

protected:
    VoidEvent& TriggerEvent() const override;
};

/// Eight crescents, k × 45° apart, per hit of the ball on a core.
class CrescentItem : public ChanceItem {
public:
    static constexpr int Count = 8;
    std::string CrescentWeaponTemplate;
    CrescentItem() { Item = EItem::CRESCENT; }
    void Fire() override;

protected:
    VoidEvent& TriggerEvent() const override;
};

/// Six thorns in random directions per hit of the ball on a weakpoint.
class ThornItem : public ChanceItem {
public:
    static constexpr int Count = 6;
    std::string ThornTemplate;
    float FirePower = 200.0f;
    ThornItem() { Item = EItem::THORN; }
    void Fire() override;

protected:
    VoidEvent& TriggerEvent() const override;
};

/// Three stars along the ball's heading each time the ball leaves a bouncer.
class NinjaItem : public ChanceItem {
public:
    static constexpr int Count = 3;
    std::string NinjaWeapon;
    float Speed = 14.4f;
    NinjaItem() { Item = EItem::NINJA; }
    void Init() override { Subscribe(); }
    void Fire() override;

protected:
    VoidEvent& TriggerEvent() const override;
    bool SubscribeWhenCreated() const override { return false; }
};

/// Two homing missiles, two frames after a hit of the ball on a weakpoint.
class MissileItem : public ChanceItem {
public:
    static constexpr int Count = 2;
    std::string MissileTemplate;
    MissileItem() { Item = EItem::MISSILE; }
    void Fire() override;

protected:
    VoidEvent& TriggerEvent() const override;

private:
    Engine::Routine Launch();
};

/// An explosion at the ball per hit of the ball on an enemy part.
class BombItem : public ChanceItem {
public:
    std::string BombWeaponTemplate;
    BombItem() { Item = EItem::BOMB; }
    void Fire() override;

protected:
    VoidEvent& TriggerEvent() const override;
};

/// A drill per hit of the ball on an enemy part; also on releasing the space key.
class DrillItem : public ChanceItem {
public:
    std::string DrillWeaponTemplate;
    /// While set every roll succeeds.
    bool TEST = true;
    DrillItem() { Item = EItem::DRILL; }
    void Fire() override;
    void Update() override;

protected:
    VoidEvent& TriggerEvent() const override;
    bool AlwaysHit() const override { return TEST; }
};

/// An electric ball per hit of the ball on a weakpoint; also on releasing the space key.
class ElecballItem : public ChanceItem {
public:
    std::string ElectricBallTemplate;
    bool TEST = true;
    ElecballItem() { Item = EItem::ELECBALL; }
    void Fire() override;
    void Update() override;

protected:
    VoidEvent& TriggerEvent() const override;
    bool AlwaysHit() const override { return TEST; }
};

/// A mace carried by the ball, spun for a while per hit of the ball on an enemy part.
class MaceItem : public ChanceItem, public IItemSkill, public IItemOnBallFirstSpawn {
public:
    std::string MaceTemplate;
    float MaceSpinDuration = 3.0f;
    MaceItem() { Item = EItem::MACE; }

    /// Spawns the mace, hidden, on the new ball.
    void Use() override;
    void Fire() override;
    void Awake() override;
    void OnDestroy() override;
    MaceWeapon* Mace() const { return mace.Get(); }

protected:
    VoidEvent& TriggerEvent() const override;

private:
    void HideMace();
    Engine::Ref<MaceWeapon> mace;
};

/// A satellite circling the ball, spawned on each new ball; no roll.
class SateliteItem : public ItemBase, public IItemSkill, public IItemOnBallFirstSpawn {
public:
    std::string SateliteWeaponTemplate;
    SateliteItem() { Item = EItem::SATELITE; }
    void Use() override;
    SateliteWeapon* Satelite() const { return satelite.Get(); }

private:
    Engine::Ref<SateliteWeapon> satelite;
};

}  // namespace Quorvel
