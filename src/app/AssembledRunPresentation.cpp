/*
 * Forwards the run's two presentation requests to the skin library and the camera rig; a fade does
 * nothing when the fader or its FullScreenFader component is absent.
 */
#include "app/AssembledRunPresentation.h"

#include "ball/BallSkinLibrary.h"
#include "camera/Cam.h"
#include "fx/FullScreenFader.h"
#include "platform/core/GameObject.h"

namespace Quorvel::App {

std::shared_ptr<const BallSkinLook> AssembledRunPresentation::SelectedBallSkin() {
    return BallSkinLibrary::EquippedLook();
}

void AssembledRunPresentation::FadeScreenIn(float seconds) {
    Engine::GameObject* fader = Cam::Fader();
    if (FullScreenFader* f = fader ? fader->GetComponent<FullScreenFader>() : nullptr) f->FadeIn(seconds);
}

}  // namespace Quorvel::App
