/*
 * Both functions draw from the current Runtime's one generator, so adding or reordering calls
 * changes later results for the same seed.
 */
#include "framework/Chance.h"

#include <cassert>

#include "platform/core/Runtime.h"

namespace Quorvel::Chance {

bool IsHit(float value01) {
    return Engine::Runtime::Current().Rng().Value() < value01;
}

int RandomIndex(int count) {
    assert(count > 0 && "Chance::RandomIndex needs a positive count");
    return Engine::Runtime::Current().Rng().Range(0, count);
}

}  // namespace Quorvel::Chance
