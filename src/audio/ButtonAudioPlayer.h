#pragma once
// Plays a UI sound when the button on the same object is clicked.

#include "platform/core/Component.h"
#include "types/EClip.h"

namespace Quorvel {

class ButtonAudioPlayer final : public Engine::Component {
public:
    bool PlayOnClick = true;
    EClip Clip = EClip::UI_ButtonClick;

    void Start() override;
};

}  // namespace Quorvel
