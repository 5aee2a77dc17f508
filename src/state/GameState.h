#pragma once
// The one owner of the game's mutable state: the event hub, the seams into
// higher layers, and one part per owner of state (the player profile and its
// records, the trusted clock, the time-scale factors, content slots, idle
// pools; the run and the screens, whose parts their own layers define). It is an engine system of the Runtime,
// added by the assembly (InstallGame) or by a test runtime, and destroyed
// with it after the scene, so components may still unsubscribe while they are
// torn down. A fresh Runtime is therefore a fresh game state: nothing of it
// outlives the Runtime, and nothing needs resetting between tests.

#include <cassert>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "events/GameEvents.h"
#include "platform/core/EngineSystem.h"
#include "state/GamePart.h"
#include "state/GameSeams.h"

namespace Quorvel::Engine {
class Runtime;
}

namespace Quorvel {

class GameState final : public Engine::EngineSystem {
public:
    /// The state of Runtime::Current(); asserts when that Runtime has none.
    static GameState& Current();
    /// The state of Runtime::Current(), or null when there is no Runtime or it has no state.
    static GameState* CurrentOrNull();

    /// The event hub: one holder object per kind of event.
    GameEvents Events;
    /// Interfaces into higher layers, installed by the assembly.
    GameSeams Seams;

    /// Installs a part; once per type. game_core installs its own in
    /// InstallGameState, the higher layers theirs right after.
    template <class P, class... A>
    P& Install(A&&... args) {
        assert(!Find<P>() && "GameState::Install: this part is installed already");
        auto owned = std::make_unique<P>(std::forward<A>(args)...);
        P& ref = *owned;
        parts.push_back({std::type_index(typeid(P)), std::move(owned)});
        return ref;
    }
    /// The installed part; asserts when its layer did not install it.
    template <class P>
    P& Get() {
        P* part = Find<P>();
        assert(part &&
               "GameState::Get: the part is not installed; InstallGame (app) or GameTestRuntime (tests) "
               "installs every layer's parts");
        return *part;
    }
    template <class P>
    P* Find() {
        for (auto& slot : parts) {
            if (slot.type == std::type_index(typeid(P))) return static_cast<P*>(slot.part.get());
        }
        return nullptr;
    }

private:
    struct PartSlot {
        std::type_index type;
        std::unique_ptr<GamePart> part;
    };
    std::vector<PartSlot> parts;
};

/// Adds a GameState to a Runtime (its core parts only; higher layers install theirs after).
GameState& InstallGameState(Engine::Runtime& runtime);

/// The installed part P of the current state (asserts when absent).
template <class P>
P& CurrentPart() {
    return GameState::Current().Get<P>();
}

/// Installs seam S in the current state when there is one that declares it.
/// Builders and owners use it: a scene built by a test runtime without the
/// layer's parts just goes without the seam, as it would without the owner.
template <class S>
void InstallSeam(std::unique_ptr<S> seam) {
    GameState* state = GameState::CurrentOrNull();
    if (state && state->Seams.IsDeclared<S>()) state->Seams.Install<S>(std::move(seam));
}
/// Puts seam S of the current state (if any) back on its fallback.
template <class S>
void UninstallSeam() {
    GameState* state = GameState::CurrentOrNull();
    if (state && state->Seams.IsDeclared<S>()) state->Seams.Uninstall<S>();
}

}  // namespace Quorvel
