#pragma once
// How a run looks beyond the playfield: the selected ball skin and the screen
// fade. The assembly implements it with the skin library and the camera rig's
// fader; this base keeps the ball template's own look and never fades.

#include <memory>

namespace Quorvel {

struct BallSkinLook;

class IRunPresentation {
public:
    virtual ~IRunPresentation() = default;
    /// The selected ball skin's look; null keeps the ball template's own look.
    virtual std::shared_ptr<const BallSkinLook> SelectedBallSkin() { return nullptr; }
    /// Fades the screen in over `seconds`.
    virtual void FadeScreenIn(float /*seconds*/) {}
};

}  // namespace Quorvel
