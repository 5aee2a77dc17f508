#pragma once
// Marks a playfield object the ball reacts to, and how: one kind for solid
// contacts and one for trigger contacts. Objects without a ReactObject are
// ignored by the ball's contact rules.

#include <cstdint>

#include "platform/core/Component.h"
#include "types/EnumNames.h"

namespace Quorvel {

enum class ESolidType : std::int32_t { None = 0, Wall = 1, Flipper = 2, Enemy = 3 };
enum class ETriggerType : std::int32_t { None = 0, Bouncer = 1, Enemy = 2, Wall = 3, Flipper = 4 };

QUORVEL_ENUM_NAMES(ESolidType, {ESolidType::None, "None"}, {ESolidType::Wall, "Wall"}, {ESolidType::Flipper, "Flipper"},
                   {ESolidType::Enemy, "Enemy"});
QUORVEL_ENUM_NAMES(ETriggerType, {ETriggerType::None, "None"}, {ETriggerType::Bouncer, "Bouncer"},
                   {ETriggerType::Enemy, "Enemy"}, {ETriggerType::Wall, "Wall"}, {ETriggerType::Flipper, "Flipper"});

class ReactObject : public Engine::Component {
public:
    ReactObject() = default;
    ReactObject(ESolidType solid, ETriggerType trigger) : SolidType(solid), TriggerType(trigger) {}

    ESolidType SolidType = ESolidType::None;
    ETriggerType TriggerType = ETriggerType::None;
};

}  // namespace Quorvel
