/*
 * Puts the name of a won ball skin on a popup label and closes the popup from its button. The name
 * arrives by event, which is listened to from Awake until OnDestroy.
 */
#include "progression/BallSkinGetPopup.h"

#include "ball/BallSkinLibrary.h"
#include "content/Library.h"
#include "content/ProgressionContent.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/ui/Text.h"

namespace Quorvel {

void BallSkinGetPopup::Awake() {
    PopupParent::Awake();
    Events().QV.OnGetBallSkinByRankPass.AddListener(this, &BallSkinGetPopup::OnGetBallSkinByRankPass);
}

void BallSkinGetPopup::OnDestroy() {
    Events().QV.OnGetBallSkinByRankPass.RemoveListener(this, &BallSkinGetPopup::OnGetBallSkinByRankPass);
}

void BallSkinGetPopup::Initialize() {
    if (Engine::Button* button = CheckButton.Get()) {
        // Clearing first keeps a repeated Initialize from stacking a second Close.
        button->OnClick.RemoveListeners(this);
        button->OnClick.AddListener(this, [this] { Close(); });
    }
}

void BallSkinGetPopup::OnGetBallSkinByRankPass(EBallName ball) {
    const BallSkinData* skin = Library::Has<BallSkinLibrary>() ? Library::BallSkin().Get(ball) : nullptr;
    std::string name = skin ? ProgressionContent::Translate(skin->NameKey) : "";
    // A translation equal to its key counts as missing, so the enum name is shown, as for a skin
    // without a record.
    if (!skin || name == skin->NameKey) name = std::string(EnumName(ball));
    if (Engine::Text* label = BallNameLabel.Get()) label->SetText(name);
}

}  // namespace Quorvel
