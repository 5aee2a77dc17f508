#include "framework/LoadingManager.h"

#include "framework/FrameworkSeams.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace Quorvel {

void LoadingManager::Start() {
    StartRoutine(Watchdog(MaxTime));
    StartRoutine(Loader());
}

bool LoadingManager::IsLoadComplete() const {
    if (MaxTimeIsOver) return true;
    // A held load reports its preparation as done at 0.9, as streamed loads do.
    const bool loaded = ao && ao->Progress() >= 0.9f;
    if (!loaded) return false;
    // Waiting longer than the request does gains nothing: a failed request is retried from the main scene.
    return TrustedClockGate().TrustedTimeIsValid() || TrustedClockGate().TrustedTimeRequestEnded();
}

Engine::Routine LoadingManager::Watchdog(float seconds) {
    co_await Engine::Wait::RealSeconds(seconds);
    MaxTimeIsOver = true;
}

Engine::Routine LoadingManager::Loader() {
    ao = Owner().GetScene().GetRuntime().Scenes().LoadSceneAsync(MainSceneName, false);
    if (!ao) {
        Engine::Log::Error("Loading", "the main scene '{}' is not registered; staying on the loading screen",
                           MainSceneName);
        co_return;
    }
    co_await Engine::Wait::Until([this] { return IsLoadComplete(); });
    Engine::Log::Info("Loading", "activating '{}' (time limit reached: {})", MainSceneName, MaxTimeIsOver);
    ao->AllowActivation = true;
}

}  // namespace Quorvel
