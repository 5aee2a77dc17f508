#pragma once
// What kind of enemy part an object is; the ball asks it on contact to raise
// its core and weakpoint events.

#include "enemies/EEnemyPart.h"

namespace Quorvel {

class IEnemyPart {
public:
    virtual EEnemyPart GetEnemyPartType() const = 0;

protected:
    ~IEnemyPart() = default;
};

}  // namespace Quorvel
