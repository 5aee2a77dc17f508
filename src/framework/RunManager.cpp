#include "framework/RunManager.h"

#include "events/NodeEvent.h"
#include "framework/FrameworkHooks.h"
#include "framework/TimeScaleManager.h"
#include "platform/core/Time.h"
#include "events/GameEvents.h"

namespace Quorvel {

void RunManager::Awake() {
    ClaimInstance(this);
}

void RunManager::Start() {
    Engine::Time::SetTargetFrameRate(TargetFrameRate);
    if (!FrameworkHooks::CallIsChapterOpen(EChapter::Chapter1) &&
        !FrameworkHooks::CallWatchedTutorial(FirstTutorialIndex)) {
        Events().Node.PlayTutorialChapterDirectly.Invoke();
    }
}

void RunManager::OnApplicationFocus(bool focused) {
    TimeScaleManager::SetFocus(focused);
}

}  // namespace Quorvel
