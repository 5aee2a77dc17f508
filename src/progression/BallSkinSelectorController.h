#pragma once
// The arrow buttons over the skin floor: they step through every skin,
// wrapping at both ends, and move the floor camera there. The index text reads
// "( 01 / 18 )".

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "progression/BallSkinCameraController.h"

namespace Quorvel {

class BallSkinSelectorController : public Engine::Component {
public:
    Engine::Ref<BallSkinCameraController> BallCam;
    Engine::Ref<Engine::GameObject> Floor;
    int SelectedIndex = 0;
    int TotalIndexLength = 18;

    /// Shows the camera and the floor.
    void WakeUp();
    /// Jumps to `index` (the selected skin on every show of the screen).
    void Setup(int index);
    void OnClickLeft();
    void OnClickRight();
    std::string IndexText() const;
    static std::string IndexText(int selectedIndex, int total);
};

}  // namespace Quorvel
