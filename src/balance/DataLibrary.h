#pragma once
// The balance data of every ability and of every item, as read from
// content/balance/*.json (BalanceDataFormat).

#include <memory>
#include <vector>

#include "balance/AbilityDataParent.h"
#include "balance/ItemDataParent.h"

namespace Quorvel {

template <class Data>
struct DataLibrary {
    std::vector<std::unique_ptr<Data>> Entries;

    /// The first entry for `id`, or null.
    template <class Id>
    const Data* Get(Id id) const {
        for (const auto& d : Entries) {
            if (d && d->Id() == id) return d.get();
        }
        return nullptr;
    }
};

// Named structs rather than aliases, so that headers can declare them ahead.
struct AbilityDataLibrary : DataLibrary<AbilityDataParent> {};
struct ItemDataLibrary : DataLibrary<ItemDataParent> {};

}  // namespace Quorvel
