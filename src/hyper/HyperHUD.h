#pragma once
// The aiming read-out near the ball: while a hyper shot is aimed it shows the
// points left and rides on the ball, its content leaning towards the screen
// centre (Offset x = ball x / -6.5 - 0.2). Driven by QVEvent.ShowHyperHUD and
// QVEvent.HideHyperHUD.

#include <vector>

#include "hyper/NeonText.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Subscription.h"

namespace Quorvel {

class HyperHUD final : public Engine::Component {
public:
    /// Shown while aiming.
    std::vector<Engine::Ref<Engine::GameObject>> Objects;
    Engine::Ref<NeonText> Counter;
    /// Shifted sideways towards the screen centre.
    Engine::Ref<Engine::GameObject> Offset;

    bool IsFollowing() const { return !follow.IsEmpty(); }

    void Awake() override;
    void OnDestroy() override { StopFollowing(); }

private:
    void Show(int count);
    void Hide();
    void FollowBall();
    void StopFollowing();

    Engine::Subscription follow;
};

}  // namespace Quorvel
