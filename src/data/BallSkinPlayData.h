#pragma once
// Possession of one ball skin (an element of ballskins.sav).

#include <tuple>

#include "data/JsonField.h"
#include "types/EBallName.h"
#include "types/EHave.h"

namespace Quorvel {

struct BallSkinPlayData {
    EBallName Ball = EBallName::Basic;
    EHave Have = EHave::None;

    static constexpr auto JsonFields() {
        return std::tuple{JsonField("Ball", &BallSkinPlayData::Ball),
                          JsonField("Have", &BallSkinPlayData::Have, NamedOnly{})};
    }
};

}  // namespace Quorvel
