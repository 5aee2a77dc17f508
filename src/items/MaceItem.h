#pragma once
// A mace carried by the ball, spun for a while per hit of the ball on an enemy part.

#include <string>

#include "items/ChanceItem.h"
#include "items/ItemCapabilities.h"
#include "items/MaceWeapon.h"
#include "platform/core/Ref.h"

namespace Quorvel {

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

}  // namespace Quorvel
