#pragma once
// The run's presentation as the assembled game has it: the ball wears the
// player's selected skin, and the screen fades through the camera rig's fader.

#include "play/IRunPresentation.h"

namespace Quorvel::App {

class AssembledRunPresentation final : public IRunPresentation {
public:
    std::shared_ptr<const BallSkinLook> SelectedBallSkin() override;
    void FadeScreenIn(float seconds) override;
};

}  // namespace Quorvel::App
