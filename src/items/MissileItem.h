#pragma once
// Two homing missiles, two frames after a hit of the ball on a weakpoint.

#include <string>

#include "items/ChanceItem.h"
#include "items/ItemCapabilities.h"
#include "platform/core/Routine.h"

namespace Quorvel {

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

}  // namespace Quorvel
