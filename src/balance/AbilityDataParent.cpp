/*
 * Supplies what abilities add to the shared level data: the currency read from the sheet and the
 * owner name "ability <key>".
 */
#include "balance/AbilityDataParent.h"

namespace Quorvel {

EPayment AbilityDataParent::Currency() const {
    const std::string& currency = Sheet().Currency;
    if (currency == "Gold") return EPayment::Gold;
    if (currency == "Gem") return EPayment::Gem;
    return EPayment::Achievement;
}

std::string AbilityDataParent::SheetOwner() const {
    return "ability " + std::string(EnumName(Ability));
}

}  // namespace Quorvel
