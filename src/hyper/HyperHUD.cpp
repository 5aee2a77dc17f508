/*
 * Shows and hides the aiming read-out on two events and keeps it on the live ball while shown. The
 * follow subscription doubles as the state: showing starts it, hiding or destruction ends it.
 */
#include "hyper/HyperHUD.h"

#include <string>

#include "controls/ControlledBall.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"

namespace Quorvel {

void HyperHUD::Awake() {
    Events().QV.ShowHyperHUD.AddListener(this, &HyperHUD::Show);
    Events().QV.HideHyperHUD.AddListener(this, &HyperHUD::Hide);
    for (auto& ref : Objects) {
        if (Engine::GameObject* o = ref.Get()) o->SetActive(false);
    }
}

void HyperHUD::Show(int count) {
    for (auto& ref : Objects) {
        if (Engine::GameObject* o = ref.Get()) o->SetActive(true);
    }
    if (NeonText* counter = Counter.Get()) counter->SetText(std::to_string(count));
    FollowBall();
    // A repeated Show updates the number but keeps the running subscription, so the ball is not
    // followed twice per frame.
    if (follow.IsEmpty()) follow = EveryFrame([this] { FollowBall(); });
}

void HyperHUD::Hide() {
    for (auto& ref : Objects) {
        if (Engine::GameObject* o = ref.Get()) o->SetActive(false);
    }
    StopFollowing();
}

void HyperHUD::StopFollowing() {
    follow.Dispose();
    follow = {};
}

void HyperHUD::FollowBall() {
    Engine::GameObject* ball = ControlledBall::Live();
    if (!ball) return;
    const Engine::Vec3 at = ball->GetTransform().Position();
    GetTransform().SetPosition({at.x, at.y, 0.0f});
    if (Engine::GameObject* offset = Offset.Get()) {
        Engine::Vec3 local = offset->GetTransform().LocalPosition();
        // The lean opposes the ball: x = 3.25 gives -0.7, x = -3.25 gives 0.3.
        local.x = at.x / -6.5f - 0.2f;
        offset->GetTransform().SetLocalPosition(local);
    }
}

}  // namespace Quorvel
