#pragma once
// The capability interfaces of the in-play items. An item's `Use` runs for a
// trigger of the play controller only when the item carries that trigger's
// marker; the markers have no operations of their own.

namespace Quorvel {

/// The item's effect, run by the play controller for the triggers it is marked for.
class IItemSkill {
public:
    virtual ~IItemSkill() = default;
    virtual void Use() = 0;
};

// Markers, one per trigger of the play controller (EItemInvoke).
class IItemSustenance {
public:
    virtual ~IItemSustenance() = default;
};
class IItemOnStartStage {
public:
    virtual ~IItemOnStartStage() = default;
};
class IItemOnDeath {
public:
    virtual ~IItemOnDeath() = default;
};
class IItemBoundGimmick {
public:
    virtual ~IItemBoundGimmick() = default;
};
class IItemByFlipperPush {
public:
    virtual ~IItemByFlipperPush() = default;
};
class IItemOnHitWeakpoint {
public:
    virtual ~IItemOnHitWeakpoint() = default;
};
class IItemOnAttackThreeTimes {
public:
    virtual ~IItemOnAttackThreeTimes() = default;
};
class IItemOnAttackFiveTimes {
public:
    virtual ~IItemOnAttackFiveTimes() = default;
};
class IItemOnAttackCore {
public:
    virtual ~IItemOnAttackCore() = default;
};
class IItemOnAttackByHyperShot {
public:
    virtual ~IItemOnAttackByHyperShot() = default;
};
class IItemOnBallFirstSpawn {
public:
    virtual ~IItemOnBallFirstSpawn() = default;
};

/// A delayed effect; no item implements it yet.
class IItemLateInvoke {
public:
    virtual ~IItemLateInvoke() = default;
    virtual void Invoke() = 0;
};

}  // namespace Quorvel
