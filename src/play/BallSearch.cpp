#include "play/BallSearch.h"

#include <algorithm>
#include <cmath>

#include "ball/BallMover.h"
#include "ball/BallSeams.h"
#include "ball/MainBall.h"
#include "camera/Cam.h"
#include "camera/CameraShaker.h"
#include "controls/InputStateManager.h"
#include "controls/TouchInputManager.h"
#include "events/GameEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/Body2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UISystem.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "types/EBallMode.h"
#include "types/EClip.h"

namespace Quorvel {

namespace {
constexpr float PulseSeconds = 0.45f;
/// A stuck place this close to the last nudge's is the same pocket.
constexpr float SameSpot = 2.0f;
}  // namespace

bool BallSearch::Watching() const {
    const PlayManager* play = PlayManager::HasInstance() ? PlayManager::Instance() : nullptr;
    const TouchInputManager* modes = TouchInputManager::Instance();
    const MainBall* ball = MainBall::Live();
    // Only a ball in free play with nothing left to shoot it out: a charge, the catch zone (which refills the
    // charges), a cannon or a hole (other control modes) each give it a way on.
    return play && play->DuringStage && PlayManager::State().TimeCalculating && !PlayManager::State().OnPause &&
           modes && modes->CurrentMode == EControlMode::Hyper && ball && ball->Owner().ActiveInHierarchy() &&
           !PlayManager::HasHyperShot() && !InputStateManager::IsInCatchZone();
}

void BallSearch::Forget() {
    tracking = false;
    stuckFor = 0.0f;
}

void BallSearch::Update() {
    if (!Watching()) {
        Forget();
        // A ball that got its way on (a charge, the catch zone) starts its count of nudges afresh.
        if (!MainBall::Live() || PlayManager::HasHyperShot() || InputStateManager::IsInCatchZone()) failedNudges = 0;
        return;
    }
    const Engine::Vec3 p = MainBall::Live()->GetTransform().Position();
    const Engine::Vec2 ball{p.x, p.y};
    if (!tracking) {
        tracking = true;
        regionMin = regionMax = ball;
        stuckFor = 0.0f;
        return;
    }
    regionMin = {std::min(regionMin.x, ball.x), std::min(regionMin.y, ball.y)};
    regionMax = {std::max(regionMax.x, ball.x), std::max(regionMax.y, ball.y)};
    if (regionMax.x - regionMin.x > RegionSize || regionMax.y - regionMin.y > RegionSize) {
        // Progress: the ball left its region. Watch afresh from here.
        regionMin = regionMax = ball;
        stuckFor = 0.0f;
        return;
    }
    stuckFor += Engine::Time::DeltaTime();
    if (stuckFor < StuckSeconds) return;
    Act(ball);
    regionMin = regionMax = ball;
    stuckFor = 0.0f;
}

void BallSearch::Act(Engine::Vec2 ball) {
    const Engine::Vec2 spot = (regionMin + regionMax) * 0.5f;
    if ((spot - lastSpot).Length() > SameSpot) failedNudges = 0;
    lastSpot = spot;
    if (failedNudges < NudgesBeforeCharge) {
        Nudge(ball, failedNudges);
        ++failedNudges;
    } else {
        GiveCharge(ball);
        failedNudges = 0;
    }
}

void BallSearch::Nudge(Engine::Vec2 ball, int attempt) {
    MainBall* main = MainBall::Live();
    const BallMover* mover = main ? main->Mover.Get() : nullptr;
    const Engine::Body2D* body = mover ? mover->rb.Get() : nullptr;
    const float mass = body ? body->Mass() : 1.0f;
    // Up and towards the open middle of the field, where pockets against the side walls open; a ball near the
    // middle is thrown to either side in turn.
    float lean = ball.x > 0.0f ? -1.0f : 1.0f;
    if (std::fabs(ball.x) < 1.5f) lean = attempt % 2 == 0 ? 1.0f : -1.0f;
    const Engine::Vec2 direction = Engine::Vec2{lean * (0.55f + 0.2f * static_cast<float>(attempt)), 1.0f}.Normalized();
    const float speed = NudgeSpeed * (1.0f + static_cast<float>(attempt) / 3.0f);
    Events().Ball.FastMove.Invoke(direction, speed * mass);
    Events().Audio.Play.Invoke(EClip::SFX_GimmickRoundBound);
    if (CameraShaker* shaker = Cam::Shaker())
        shaker->Shake(true, false, 0.25f, 0.3f, Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
    StopRoutine(pulse);
    pulse = StartRoutine(Pulse(ball));
    ++nudges;
}

void BallSearch::GiveCharge(Engine::Vec2 ball) {
    Events().QV.ChargeHyperCount.Invoke(1);
    if (PlayManager::HasHyperShot()) Events().Ball.SetBallMode.Invoke(EBallMode::On);
    Events().Audio.Play.Invoke(EClip::ItemSFX_Battery);
    BallEffects().ShowChargeNotice({ball.x, ball.y, 0.0f});
    ++charges;
}

Engine::Routine BallSearch::Pulse(Engine::Vec2 at) {
    Engine::SpriteRenderer* ring = Ring.Get();
    Engine::TextRenderer* label = Label.Get();
    if (ring) ring->Owner().SetActive(true);
    if (label) {
        // Read at every nudge, so it follows the language the player has chosen since.
        if (Engine::UISystem* ui = Engine::UISystem::Of(Engine::Runtime::Current()); ui && ui->Locale().Has(LabelTerm))
            label->SetText(ui->Locale().Get(LabelTerm));
        label->Owner().SetActive(true);
    }
    const Engine::Color ringTint = ring ? ring->Tint.WithAlpha(1.0f) : Engine::Color{};
    const Engine::Color labelTint = label ? label->Tint.WithAlpha(1.0f) : Engine::Color{};
    for (float t = 0.0f; t < 1.0f; t += Engine::Time::DeltaTime() / PulseSeconds) {
        const float fade = 1.0f - t * t;
        if (ring) {
            const float size = 0.8f + 1.8f * t;
            ring->GetTransform().SetPosition({at.x, at.y, 0.0f});
            ring->GetTransform().SetLocalScale({size, size, 1.0f});
            ring->Tint = ringTint.WithAlpha(fade);
        }
        if (label) {
            label->GetTransform().SetPosition({at.x, at.y + 1.2f + 0.8f * t, 0.0f});
            label->Tint = labelTint.WithAlpha(fade);
        }
        co_await Engine::Wait::NextFrame();
    }
    if (ring) ring->Owner().SetActive(false);
    if (label) label->Owner().SetActive(false);
}

}  // namespace Quorvel
