#pragma once
// The idle queues of the short-lived effects (EffectPool, PunchParticle), one
// per pooled class: a part of the GameState, so a fresh Runtime starts with
// empty pools. Each queue is made on first use; GameState owns this part from
// InstallGameState on.

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "state/GamePart.h"
#include "state/GameState.h"

namespace Quorvel {

class EffectPoolsState : public GamePart {
public:
    /// The queue of type Q kept for the pooled class T (made empty on first use).
    template <class T, class Q>
    Q& Of() {
        std::shared_ptr<void>& slot = queues[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<Q>();
        return *static_cast<Q*>(slot.get());
    }

    /// The queue for T in the current game state.
    template <class T, class Q>
    static Q& Current() {
        return CurrentPart<EffectPoolsState>().Of<T, Q>();
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> queues;
};

}  // namespace Quorvel
