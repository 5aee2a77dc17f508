/*
 * Sums ability effects into one AbilityValues. BuildAbilityValues walks the enumeration, asks the
 * balance data for each ability's value at its level and passes it to RaiseAbilityValue, which
 * checks the value's type and adds it to the matching field. Problems are logged and skipped, so
 * one bad ability does not stop the others.
 */
#include "items/AbilityRaise.h"

#include "platform/core/Log.h"

namespace Quorvel {
namespace {

template <class T>
const T* ValueOfKind(EAbility ability, const DataValue& value, const char* kind) {
    // get_if gives null when the variant holds another type, so a mismatch ends in a log entry and
    // not in an exception.
    const T* v = std::get_if<T>(&value);
    if (v == nullptr)
        Engine::Log::Error("Ability", "{} takes a {} value; the raise is ignored", EnumName(ability), kind);
    return v;
}

}  // namespace

void RaiseAbilityValue(AbilityValues& values, EAbility ability, const DataValue& value) {
    switch (ability) {
        case EAbility::TIMELIMIT:
            if (auto* v = ValueOfKind<Engine::TimeSpan>(ability, value, "duration"))
                values.AdditionalLimitTimeSpan += *v;
            // The cases return instead of breaking, so the log after the switch is reached only by
            // a value that matches no case.
            return;
        case EAbility::HYPERSHOT:
            if (auto* v = ValueOfKind<int>(ability, value, "count")) values.FullHyperShotCount += *v;
            return;
        case EAbility::GOLDGAIN:
            if (auto* v = ValueOfKind<float>(ability, value, "rate")) values.AdditionalGoldEarningRate += *v;
            return;
        case EAbility::WEAKPOINT:
            if (auto* v = ValueOfKind<float>(ability, value, "rate")) values.AdditionalWeakpointDiscoverRate += *v;
            return;
        case EAbility::MOVESPEED:
            if (auto* v = ValueOfKind<float>(ability, value, "rate")) values.AdditionalBallSpeedRate += *v;
            return;
    }
    Engine::Log::Error("Ability", "Unknown Ability id called");
}

AbilityValues BuildAbilityValues(const AbilityDataLibrary& data, const std::function<int(EAbility)>& levelOf) {
    AbilityValues values;
    for (const auto& entry : EnumEntries<EAbility>()) {
        const AbilityDataParent* ability = data.Get(entry.value);
        if (ability == nullptr) {
            Engine::Log::Error("Ability", "no balance data for {}; it adds nothing", entry.name);
            continue;
        }
        // The level is asked for only once data is known to exist, so levelOf is not called for an
        // ability without an entry.
        RaiseAbilityValue(values, entry.value, ability->GetValue(levelOf(entry.value)));
    }
    return values;
}

}  // namespace Quorvel
