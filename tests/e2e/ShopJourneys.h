#pragma once
// Steps and read-backs the shop's journeys share: the way into the shop from
// the lobby, opening one chest on the box-opening presentation, and the items
// the saves say the player has received.

#include <filesystem>
#include <vector>

#include "data/ItemPlayData.h"
#include "data/SaveJson.h"
#include "e2e/JourneySaves.h"

namespace Quorvel::Testing {

inline constexpr const char* ToTheShop =
    "until StartButton 600\n"
    "wait 30\n"
    "tap ShopButton\n"
    "until GemChestSingleButton 120\n"
    "wait 30\n";

// One chest on the presentation: a tap skips the drop and shake to the reveal, the next moves on.
inline constexpr const char* OpenOneChest =
    "until ConfirmButton 60\n"
    "wait 20\n"
    "tap ConfirmButton\n"
    "wait 60\n"
    "tap ConfirmButton\n"
    "wait 20\n"
    "expect-not ConfirmButton\n";

/// Every copy of every item received: the first makes an item known, later ones add to its count.
inline int ItemsReceived(const std::vector<ItemPlayData>& items) {
    int n = 0;
    for (const ItemPlayData& i : items) n += i.Known ? 1 + i.Count.Cum : 0;
    return n;
}

/// ItemsReceived of the items save in `dir`; -1, with the test failed, when it does not read.
inline int ItemsReceived(const std::filesystem::path& dir) {
    const auto items = ReadSave<std::vector<ItemPlayData>>(dir, ESaveData::Items);
    return items ? ItemsReceived(*items) : -1;
}

}  // namespace Quorvel::Testing
