#pragma once
// The quest list: today's three quests with their progress and claim
// buttons, and the all-clear row whose reward opens once all three are
// claimed. It shows the quest manager's looks, refreshed on every showing and
// after every claim; the claims themselves are the quest manager's.

#include <array>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "ui/PopupParent.h"

namespace Quorvel {

class SubQuestViewer;

class QuestDetailPopup : public PopupParent {
public:
    std::array<Engine::Ref<SubQuestViewer>, 3> SubQuestControllers;
    std::array<Engine::Ref<Engine::Button>, 3> SubQuestButton;
    Engine::Ref<SubQuestViewer> MissionAllClearController;
    Engine::Ref<Engine::Button> AllClearButton;
    Engine::Ref<Engine::Button> CloseButton;
    /// The all-clear row's frame and bar.
    Engine::Color AllClearFrameColor = Engine::Color::White();
    Engine::Color AllClearBarColor = Engine::Color::White();

    void OnDisable() override;

protected:
    void Initialize() override;
    void Setup() override;

private:
    void Show();
};

}  // namespace Quorvel
