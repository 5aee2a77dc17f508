#include "play/ResultHooks.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/ui/UIFlow.h"
#include "platform/ui/UISystem.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"

namespace Quorvel {

float ResultHooks::AdditionalGoldEarningRate() {
    return PlayManager::AbilityValues().AdditionalGoldEarningRate;
}

bool ResultHooks::ClearLeastOneStage() {
    return PlayManager::State().ClearLeastOneStage;
}

EChapter ResultHooks::StartChapter() {
    return PlayManager::State().StartChapter;
}

bool ResultHooks::IsTimeAttackMode() {
    if (const PlayManager* play = PlayManager::Instance()) return play->IsTimeAttackMode;
    return timeAttackMode;
}

void ResultHooks::SetTimeAttackMode(bool on) {
    timeAttackMode = on;
    if (PlayManager* play = PlayManager::Instance()) play->IsTimeAttackMode = on;
}

void ResultHooks::CallShowPopup(std::string_view name) {
    if (ShowPopup) {
        ShowPopup(name);
        return;
    }
    Engine::Runtime* rt = Engine::Runtime::CurrentOrNull();
    if (!rt || !Engine::UISystem::Of(*rt)) {
        Engine::Log::Warning("Result", "No UI to show the popup \"{}\".", name);
        return;
    }
    Engine::UIFlow::Current().ShowPopup(name);
}

}  // namespace Quorvel
