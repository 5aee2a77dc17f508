/*
 * The three stages of a quest with their names; a value-initialised state is Accepted, the member
 * numbered 0.
 */
#pragma once
// Quest progress states.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class EQuestState : std::int32_t {
    Accepted = 0,
    Complete = 1,
    Rewarded = 2,
};

QUORVEL_ENUM_NAMES(EQuestState, {EQuestState::Accepted, "Accepted"}, {EQuestState::Complete, "Complete"},
                   {EQuestState::Rewarded, "Rewarded"});

}  // namespace Quorvel
