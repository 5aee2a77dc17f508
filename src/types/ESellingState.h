/*
 * Possible outcomes of a price look-up, numbered 0 to 3 and named; a value-initialised
 * ESellingState is OnSale, not an unavailable state.
 */
#pragma once
// Selling states of a price look-up.

#include <cstdint>

#include "types/EnumNames.h"

namespace Quorvel {

enum class ESellingState : std::int32_t {
    OnSale = 0,
    OutOfStock = 1,
    Free = 2,
    Discontinued = 3,
};

QUORVEL_ENUM_NAMES(ESellingState, {ESellingState::OnSale, "OnSale"}, {ESellingState::OutOfStock, "OutOfStock"},
                   {ESellingState::Free, "Free"}, {ESellingState::Discontinued, "Discontinued"});

}  // namespace Quorvel
