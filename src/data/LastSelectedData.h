#pragma once
// The player's current selections, kept in the settings value "last".
// SelectedBallSkin is the skin last looked at in the selector; EquippedBallSkin
// is the one used in play and is always an unlocked skin. Item is meaningful
// only while ItemEquipped.

#include <tuple>

#include "data/JsonField.h"
#include "types/EBallName.h"
#include "types/EItem.h"

namespace Quorvel {

struct LastSelectedData {
    EBallName SelectedBallSkin = EBallName::Basic;
    EBallName EquippedBallSkin = EBallName::Basic;
    bool ItemEquipped = false;
    EItem Item = EItem::CLOCK;

    bool operator==(const LastSelectedData&) const = default;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField("SelectedBallSkin", &LastSelectedData::SelectedBallSkin),
                          JsonField("EquippedBallSkin", &LastSelectedData::EquippedBallSkin),
                          JsonField("ItemEquipped", &LastSelectedData::ItemEquipped),
                          JsonField("Item", &LastSelectedData::Item)};
    }
};

}  // namespace Quorvel
