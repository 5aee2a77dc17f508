#pragma once
// What TestManager keeps for the life of the Runtime (getit): a part of the GameState, installed with its
// layer's parts and read through TestManager::State().

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"
#include "stage/ChapterStageDataLibrary.h"
#include "state/GamePart.h"
#include "types/EAbility.h"

#include <optional>
#include <string_view>

namespace Quorvel {

struct TestManagerState : GamePart {
    bool getit = false;
};

}  // namespace Quorvel
