#pragma once
// What WorldTimeAPIReciever keeps for the life of the Runtime (state, utc, local, stamp): a part of the
// GameState, installed with its layer's parts and read through WorldTimeAPIReciever::State().

#include "framework/NIMSingleton.h"
#include "platform/core/DateTime.h"
#include "platform/core/Routine.h"
#include "platform/net/HttpClient.h"
#include "state/GamePart.h"
#include "time/ENIMTimeRequest.h"

#include <functional>
#include <string>

namespace Quorvel {

struct WorldTimeAPIRecieverState : GamePart {
    ENIMTimeRequest state = ENIMTimeRequest::NotInitialized;
    Engine::DateTime utc = Engine::DateTime::MinValue();
    Engine::DateTime local = Engine::DateTime::MinValue();
    Engine::DateTime stamp = Engine::DateTime::MinValue();
};

}  // namespace Quorvel
