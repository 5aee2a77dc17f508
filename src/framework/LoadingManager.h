#pragma once
// The loading scene's controller: loads scene "Game" in the background with
// activation held, and lets it activate once the load is done and the trusted
// clock's request has ended (with a valid time or having failed, as offline),
// or at the latest MaxTime seconds of real time after it first ran, whether or
// not the request ever ended.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"

namespace Quorvel {

class LoadingManager : public Engine::Component {
public:
    /// Longest wait in real (unscaled) seconds.
    float MaxTime = 5.0f;
    /// Set once MaxTime has elapsed.
    bool MaxTimeIsOver = false;

    static constexpr const char* MainSceneName = "Game";

    void Start() override;

    /// The pending load of the main scene (null before Start or for an unknown scene).
    const std::shared_ptr<Engine::SceneLoad>& PendingLoad() const { return ao; }
    /// The activation test, checked once per frame.
    bool IsLoadComplete() const;

private:
    Engine::Routine Watchdog(float seconds);
    Engine::Routine Loader();

    std::shared_ptr<Engine::SceneLoad> ao;
};

}  // namespace Quorvel
