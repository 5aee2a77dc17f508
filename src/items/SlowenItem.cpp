/*
 * Writes the mapped item value into the shared play state.
 */
#include "items/SlowenItem.h"

#include "play/PlayManager.h"
#include "play/PlayManagerState.h"

namespace Quorvel {

float SlowenItem::AdditionalSlowen(float v) const {
    const float span = fromMaxValue - fromMinValue;
    // With the defaults, 0.4 gives t = 0.5 and a result of 0.2; an empty or reversed source range
    // yields toMaxValue.
    const float t = span > 0.0f ? Engine::Mathf::Clamp01((v - fromMinValue) / span) : 1.0f;
    return Engine::Mathf::Lerp(toMinValue, toMaxValue, t);
}

void SlowenItem::Use() {
    PlayManager::State().CatchZoneAdditionalSlowenValue = AdditionalSlowen(RateAtPlayerLevel(Item));
}

}  // namespace Quorvel
