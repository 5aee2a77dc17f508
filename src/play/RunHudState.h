#pragma once
// The read-outs the run controller drives, as their builders leave them in the
// game state: the time-attack result, the heart counter, the boss health bar.
// A part of the GameState, read through RunHud.

#include <optional>

#include "platform/core/Ref.h"
#include "state/GamePart.h"

namespace Quorvel {

class BossHPElement;
class HeartCounterController;
class TimeAttackResultManager;

struct RunHudState : GamePart {
    /// Set once the time-attack result view is built (its reset also resets the run's clock).
    std::optional<Engine::Ref<TimeAttackResultManager>> TimeAttackResult;
    Engine::Ref<HeartCounterController> HeartCounter;
    Engine::Ref<BossHPElement> BossHP;
};

}  // namespace Quorvel
