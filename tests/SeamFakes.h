#pragma once
// Installs a test's stand-in for a seam of the current game state. The fake
// lives in the state, so it goes with the test's Runtime.

#include <memory>
#include <utility>

#include "framework/ITrustedClockGate.h"
#include "state/GameState.h"

namespace Quorvel {

/// Installs `fake` as seam S and returns it, for the test to read what it recorded.
template <class S, class Fake>
Fake& InstallFake(std::unique_ptr<Fake> fake) {
    Fake& ref = *fake;
    GameState::Current().Seams.Install<S>(std::move(fake));
    return ref;
}

template <class S, class Fake, class... A>
Fake& InstallFake(A&&... args) {
    return InstallFake<S>(std::make_unique<Fake>(std::forward<A>(args)...));
}

/// A trusted clock that is valid while the flag it reads is set (the flag outlives the runtime).
struct TrustedClockFlag final : ITrustedClockGate {
    explicit TrustedClockFlag(const bool& valid) : valid(valid) {}
    bool TrustedTimeIsValid() override { return valid; }
    const bool& valid;
};

}  // namespace Quorvel
