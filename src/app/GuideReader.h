#pragma once
// A reader of the game's guides for headless players (the autoplay command and
// whole-game tests): whenever a tutorial guide, or the tutorial-complete
// reward, has finished appearing, it taps the guide's next button (its end
// button on the last page, the reward's close button) at its place on the
// screen, one tap at a time, as a person reading them would. It presses with
// a pointer of its own, so a player's other finger is not disturbed.

#include <optional>
#include <set>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Quorvel::App {

class GuideReader : public Engine::Component {
public:
    static constexpr int PointerId = 7;
    /// Frames between a tap's release and the next look, so each page is seen before the next tap.
    static constexpr int FramesBetweenTaps = 6;

    /// Every guide and reward popup it has read, by name.
    std::set<std::string> Read;

    void Update() override;

private:
    std::optional<Engine::Vec2> pressedAt;
    int wait = 0;
};

}  // namespace Quorvel::App
