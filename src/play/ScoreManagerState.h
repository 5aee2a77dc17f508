#pragma once
// What ScoreManager keeps for the life of the Runtime (Attack, Kill, Combo, Weakpoint, Time, BonusGold,
// BonusGem): a part of the GameState, installed with its layer's parts and read through
// ScoreManager::State().

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Singleton.h"
#include "state/GamePart.h"

namespace Quorvel {

struct ScoreManagerState : GamePart {
    int Attack = 0;
    int Kill = 0;
    int Combo = 0;
    int Weakpoint = 0;
    int Time = 0;
    int BonusGold = 0;
    int BonusGem = 0;
};

}  // namespace Quorvel
