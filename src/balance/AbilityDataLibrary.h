#pragma once
// Balance data of every ability.

#include <memory>
#include <vector>

#include "balance/AbilityDataParent.h"

namespace Quorvel {

struct AbilityDataLibrary {
    std::vector<std::unique_ptr<AbilityDataParent>> AbilityData;

    /// The first entry for `ability`, or null.
    const AbilityDataParent* Get(EAbility ability) const {
        for (const auto& d : AbilityData) {
            if (d && d->Ability == ability) return d.get();
        }
        return nullptr;
    }
};

}  // namespace Quorvel
