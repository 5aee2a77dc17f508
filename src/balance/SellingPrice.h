#pragma once
// The answer of a price look-up: whether the level can be bought and for how much.

#include "types/ESellingState.h"

namespace Quorvel {

struct SellingPrice {
    ESellingState State = ESellingState::Discontinued;
    int Amount = 0;

    bool operator==(const SellingPrice&) const = default;
};

}  // namespace Quorvel
