#pragma once
// Balance data of every item.

#include <memory>
#include <vector>

#include "balance/ItemDataParent.h"

namespace Quorvel {

struct ItemDataLibrary {
    std::vector<std::unique_ptr<ItemDataParent>> ItemData;

    /// The first entry for `item`, or null.
    const ItemDataParent* Get(EItem item) const {
        for (const auto& d : ItemData) {
            if (d && d->Item == item) return d.get();
        }
        return nullptr;
    }
};

}  // namespace Quorvel
