/*
 * Shows the hint of the currently selected skin, translated from its achievement key; the message
 * is empty when the skin library or the skin's entry is missing.
 */
#include "progression/HowToGetPopup.h"

#include "ball/BallSkinLibrary.h"
#include "content/Library.h"
#include "content/ProgressionContent.h"
#include "data/PlayDataManager.h"
#include "platform/ui/Text.h"

namespace Quorvel {

void HowToGetPopup::Initialize() {
    if (Engine::Button* button = CheckButton.Get()) {
        // Removing this popup's own listeners first keeps a repeated Initialize from stacking a
        // second Close.
        button->OnClick.RemoveListeners(this);
        button->OnClick.AddListener(this, [this] { Close(); });
    }
}

void HowToGetPopup::Setup() {
    const EBallName ball = PlayDataManager::GetSelectedBallSkin(false);
    const BallSkinData* skin = Library::Has<BallSkinLibrary>() ? Library::BallSkin().Get(ball) : nullptr;
    if (Engine::Text* text = Message.Get())
        text->SetText(skin ? ProgressionContent::Translate(skin->AchievementDetailKey) : "");
}

}  // namespace Quorvel
