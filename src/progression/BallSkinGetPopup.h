#pragma once
// Announces a ball skin won on the rank pass: the skin's name and one button
// that closes the popup. The rank pass shows it, then names the skin.

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "types/EBallName.h"
#include "ui/PopupParent.h"

namespace Quorvel::Engine {
class Text;
}

namespace Quorvel {

class BallSkinGetPopup : public PopupParent {
public:
    Engine::Ref<Engine::Text> BallNameLabel;
    Engine::Ref<Engine::Button> CheckButton;

    void Awake() override;
    void OnDestroy() override;

protected:
    void Initialize() override;

private:
    void OnGetBallSkinByRankPass(EBallName ball);
};

}  // namespace Quorvel
