#pragma once
// What the player holds of one item (an element of items.sav): whether it was
// ever obtained, its level and the spare copies that level-ups consume.
// ItemPlayData{item} is the entry of an item not yet obtained.

#include <cstdint>
#include <tuple>

#include "data/ConsumableInt.h"
#include "data/JsonField.h"
#include "types/EItem.h"

namespace Quorvel {

struct ItemPlayData {
    EItem Item = EItem::CLOCK;
    bool Known = false;
    std::int32_t Level = 0;
    ConsumableInt Count;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Item", &ItemPlayData::Item), JsonField("Known", &ItemPlayData::Known),
                          JsonField("Level", &ItemPlayData::Level, 0, MaxLevel),
                          JsonField("Count", &ItemPlayData::Count)};
    }
};

}  // namespace Quorvel
