#pragma once
// Adding ability values into a run's AbilityValues. This is the whole work of
// the handler of the "raise ability value" event; it takes the values as
// arguments so that it can be wired to the event where the run owns them.

#include <functional>

#include "balance/DataLibrary.h"
#include "balance/DataValue.h"
#include "types/AbilityValues.h"
#include "types/EAbility.h"

namespace Quorvel {

/// Adds `value` to the field of `ability`: TIMELIMIT takes a duration, HYPERSHOT a count, the other three a
/// rate. An ability outside the five logs "Unknown Ability id called"; a value of the wrong kind logs an
/// error naming the ability; neither changes `values`.
void RaiseAbilityValue(AbilityValues& values, EAbility ability, const DataValue& value);

/// A zeroed AbilityValues raised once per ability in enumeration order with the data's value at the level
/// `levelOf` gives. An ability without data logs an error and adds nothing.
AbilityValues BuildAbilityValues(const AbilityDataLibrary& data, const std::function<int(EAbility)>& levelOf);

}  // namespace Quorvel
