#pragma once
// One decoration row beside the track. Each dressing shows two different
// glows picked at random, one on each side; the row's other children (rails,
// lane dashes) stay as they are.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel {

class BonusDeco final : public Engine::Component {
public:
    static constexpr float SideX = 6.1f;

    std::vector<Engine::Ref<Engine::GameObject>> Glows;

    void Replace();
};

}  // namespace Quorvel
