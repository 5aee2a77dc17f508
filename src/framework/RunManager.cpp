/*
 * Claims the single instance in Awake, sets the frame rate and checks for a first-time player in
 * Start, and passes focus changes to TimeScaleManager.
 */
#include "framework/RunManager.h"

#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "framework/FrameworkSeams.h"
#include "framework/TimeScaleManager.h"
#include "platform/core/Time.h"

namespace Quorvel {

void RunManager::Awake() {
    ClaimInstance(this);
}

void RunManager::Start() {
    Engine::Time::SetTargetFrameRate(TargetFrameRate);
    // With the fallback seams WatchedTutorial answers true, so no event is raised.
    if (!ChapterRecords().IsChapterOpen(EChapter::Chapter1) && !TutorialRecords().WatchedTutorial(FirstTutorialIndex)) {
        Events().Node.PlayTutorialChapterDirectly.Invoke();
    }
}

void RunManager::OnApplicationFocus(bool focused) {
    TimeScaleManager::SetFocus(focused);
}

}  // namespace Quorvel
