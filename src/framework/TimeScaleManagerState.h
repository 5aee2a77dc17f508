#pragma once
// What TimeScaleManager keeps for the life of the Runtime (pauseTimeScale, focusTimeScale,
// catchSlowTimeScale, hyperSlowTimeScale, lastkillTimeScale, tutoPopupTimeScale): a part of the GameState,
// installed with its layer's parts and read through TimeScaleManager::State().

#include "state/GamePart.h"

namespace Quorvel {

struct TimeScaleManagerState : GamePart {
    float pauseTimeScale = 1.0f;
    float focusTimeScale = 1.0f;
    float catchSlowTimeScale = 1.0f;
    float hyperSlowTimeScale = 1.0f;
    float lastkillTimeScale = 1.0f;
    float tutoPopupTimeScale = 1.0f;
};

}  // namespace Quorvel
