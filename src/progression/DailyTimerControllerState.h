#pragma once
// What DailyTimerController keeps for the life of the Runtime (OnFailedEvent, OnConnectingEvent, OnCounting,
// OnRewardable, OnWaiting, OnTimerStart, OnTimerUpdate, OnTimerEnd, State, IsTimerRunning): a part of the
// GameState, installed with its layer's parts and read through DailyTimerController::State().

#include "platform/core/Event.h"
#include "state/GamePart.h"

namespace Quorvel {

/// Where the daily timer stands on the trusted clock.
enum class EDailyTimerState { Connecting, Failed, Success };

struct DailyTimerControllerState : GamePart {
    Engine::Event<> OnFailedEvent;
    Engine::Event<> OnConnectingEvent;
    Engine::Event<> OnCounting;
    Engine::Event<> OnRewardable;
    Engine::Event<> OnWaiting;
    Engine::Event<> OnTimerStart;
    Engine::Event<> OnTimerUpdate;
    Engine::Event<> OnTimerEnd;
    EDailyTimerState State = EDailyTimerState::Connecting;
    bool IsTimerRunning = false;
};

}  // namespace Quorvel
