#pragma once
// The full-screen view of a rewarded advertisement that the platform's
// provider does not draw itself (the simulated house advertisements): while
// the provider reports an advertisement on the screen, the view covers
// everything with the advertisement, a countdown to the reward and a close
// control. Closing before the countdown ends forfeits the reward (the
// provider reports the close as skipped); once it has ended the view says the
// reward is earned and the close control collects it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel {

class RewardedAdView : public Engine::Component {
public:
    /// The covering panel, shown while an advertisement is on the screen.
    Engine::Ref<Engine::GameObject> Screen;
    /// "Reward in 12 s", then "Reward earned".
    Engine::Ref<Engine::Text> Countdown;
    /// Fills as the advertisement plays.
    Engine::Ref<Engine::Image> Progress;
    Engine::Ref<Engine::Button> CloseButton;
    /// The house advertisement's moving accent.
    Engine::Ref<Engine::Image> Pulse;

    void Start() override;
    void Update() override;

private:
    void OnClickClose();

    int shownSeconds = -1;
    bool shownEarned = false;
    float age = 0.0f;
};

/// Builds the view on its own canvas, drawn over every other; returns it.
RewardedAdView& BuildRewardedAdView(Engine::Scene& scene);

}  // namespace Quorvel
