/*
 * Hides the row's glows, then shows two different ones, one on each side; a row with fewer than
 * two stays dark and logs a warning.
 */
#include "bonus/BonusDeco.h"

#include "framework/Chance.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace Quorvel {

void BonusDeco::Replace() {
    for (auto& glow : Glows) {
        if (Engine::GameObject* o = glow.Get()) o->SetActive(false);
    }
    const int count = static_cast<int>(Glows.size());
    if (count < 2) {
        Engine::Log::Warning("Bonus", "decoration row '{}' has {} glows; it needs two to dress both sides",
                             Owner().Name(), count);
        return;
    }
    const int first = Chance::RandomIndex(count);
    // Drawing from one fewer and stepping past first avoids a repeat without retrying: with 4
    // glows and first = 1, draws 0, 1, 2 become 0, 2, 3.
    int second = Chance::RandomIndex(count - 1);
    if (second >= first) ++second;
    const int picked[2] = {first, second};
    const float sides[2] = {-SideX, SideX};
    for (int i = 0; i < 2; ++i) {
        if (Engine::GameObject* o = Glows[static_cast<std::size_t>(picked[i])].Get()) {
            o->GetTransform().SetLocalPosition({sides[i], 0.0f, 0.0f});
            o->SetActive(true);
        }
    }
}

}  // namespace Quorvel
