// The bot's hands: what it does each frame of play. It launches with a drag,
// works the flippers with the keys when the ball comes down near them, aims
// hyper shots along clear lines at living cores, fires cannons on target and
// taps the bonus game's start sign, all through the harness's input. The
// hands act on what the eyes saw (Look): the ball as it is for the exact
// model, a reaction time late and led forward for the human one.

#include "app/Bot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "app/GameHarness.h"
#include "ball/BallMover.h"
#include "ball/FlipperParent.h"
#include "ball/MainBall.h"
#include "ball/Playfield.h"
#include "bonus/BonusGameManager.h"
#include "controls/CannonInputController.h"
#include "controls/CannonInputControllerState.h"
#include "controls/InputStateManager.h"
#include "controls/TouchInputManager.h"
#include "enemies/EnemyCore.h"
#include "enemies/EnemyCoreState.h"
#include "enemies/EnemyWeakpoint.h"
#include "gimmicks/CannonGimmick.h"
#include "gimmicks/GimmickTunnel.h"
#include "hyper/HyperCounterController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/input/InputTypes.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "play/PlayManager.h"
#include "types/ELayer.h"

namespace Quorvel::App {

namespace {

Playfield* FindPlayfield() {
    return Engine::Runtime::Current().GetScene().FindObjectOfType<Playfield>(true);
}

EnemyCore* NearestCore(Engine::Vec3 from) {
    EnemyCore* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Engine::Ref<EnemyCore>& ref : EnemyCore::State().ListAliveEnemies) {
        EnemyCore* core = ref.Get();
        if (!core || !core->Owner().ActiveInHierarchy()) continue;
        const float d = (core->GetTransform().Position() - from).Length();
        if (d < bestDistance) {
            bestDistance = d;
            best = core;
        }
    }
    return best;
}

}  // namespace

void Bot::Step() {
    if (!TapBonusStart()) Hands();
}

void Bot::PlayFrame() {
    Hands();
    harness.RunFrames(1);
}

void Bot::ReleaseKeys() {
    ReleaseFlippers();
}

void Bot::Hands() {
    if (launchCooldown > 0) --launchCooldown;
    if (hyperCooldown > 0) --hyperCooldown;
    if (catchCooldown > 0) --catchCooldown;
    Look();
    TouchInputManager* modes = TouchInputManager::Instance();
    const EControlMode mode = modes ? modes->CurrentMode : EControlMode::None;
    // A person notices the ball waiting for its launch a reaction time after it does.
    if (mode == EControlMode::Start && lastMode != EControlMode::Start)
        launchCooldown = std::max(launchCooldown, Model.ReactionFrames());
    lastMode = mode;
    if (mode == EControlMode::Start && launchCooldown == 0) {
        Launch();
        return;
    }
    FireCannon(mode);
    if (mode == EControlMode::Cannon) return;
    // Flippers only in play: a flip while the ball comes out of the spawn hole would knock it up the field
    // before the launch gesture, and the stage clock would never start.
    if (mode == EControlMode::Hyper) {
        Flip();
        AimHyper();
    } else {
        ReleaseFlippers();
    }
}

bool Bot::TapBonusStart() {
    if (bonusTapCooldown > 0) {
        --bonusTapCooldown;
        return false;
    }
    BonusGameManager* bonus = BonusGameManager::HasInstance() ? BonusGameManager::Instance() : nullptr;
    Engine::Button* start = bonus ? bonus->StartButton.Get() : nullptr;
    if (!start || !start->Owner().ActiveInHierarchy()) return false;
    const auto* rect = start->Owner().GetComponent<Engine::RectTransform>();
    const auto* canvas = start->Owner().GetComponentInParent<Engine::Canvas>();
    if (!rect || !canvas) return false;
    // The sign may show before the board takes taps; a missed tap is tried again a little later.
    harness.Tap(canvas->CanvasToScreen(rect->CanvasRect().Center()));
    bonusTapCooldown = 30;
    return true;
}

void Bot::ReleaseFlippers() {
    if (flipHoldLeft > 0) harness.Key(Engine::Key::Left, false);
    if (flipHoldRight > 0) harness.Key(Engine::Key::Right, false);
    flipHoldLeft = flipHoldRight = 0;
}

void Bot::Drag(Engine::Vec2 from, Engine::Vec2 to) {
    harness.PointerDown(from);
    harness.RunFrames(1);
    if (Model.DragFrames <= 4) {
        harness.PointerMove(from + (to - from) * 0.1f);
        harness.RunFrames(1);
        harness.PointerMove(from + (to - from) * 0.6f);
        harness.RunFrames(1);
    } else {
        // A person's pull: quick at first, settling on the aim before letting go.
        const int moves = Model.DragFrames - 2;
        for (int i = 1; i <= moves; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(moves);
            harness.PointerMove(from + (to - from) * (1.0f - (1.0f - f) * (1.0f - f)));
            harness.RunFrames(1);
        }
    }
    harness.PointerMove(to);
    harness.RunFrames(1);
    harness.PointerUp(to);
}

void Bot::Look() {
    Engine::Runtime& rt = harness.Runtime();
    BallSighting now;
    now.Frame = rt.GetTime().frameCount;
    now.GameTime = rt.GetTime().gameTime;
    const MainBall* ball = MainBall::Live();
    if (ball && ball->Owner().ActiveInHierarchy()) {
        const Engine::Vec3 p = ball->GetTransform().Position();
        const BallMover* mover = ball->Mover.Get();
        now.Seen = true;
        now.Position = {p.x, p.y};
        now.Velocity = mover ? mover->Velocity() : Engine::Vec2{};
        now.InCatchZone = InputStateManager::IsInCatchZone();
    }
    sight.Record(now);
    // A person leads the ball by the time they lag behind it, and not quite exactly.
    const float lead = Model.IsHuman() ? 1.0f + 0.15f * Jitter(1.0f) : 1.0f;
    seen = sight.Perceived(now.Frame, now.GameTime, Model.ReactionFrames(), lead);
}

void Bot::NoteHoles() {
    holes.clear();
    for (const GimmickTunnel* mouth : harness.Runtime().GetScene().FindObjectsOfType<GimmickTunnel>()) {
        const Engine::Vec3 c = mouth->GetTransform().Position();
        const auto* circle = mouth->Owner().GetComponent<Engine::CircleCollider>();
        holes.push_back({{c.x, c.y}, circle ? circle->Radius() : 0.6f});
    }
}

float Bot::AimError() {
    if (!Model.IsHuman()) return Jitter(Model.AimErrorDegrees);
    std::normal_distribution<float> spread(0.0f, Model.AimErrorDegrees);
    return std::clamp(spread(random), -3.0f * Model.AimErrorDegrees, 3.0f * Model.AimErrorDegrees);
}

Engine::Vec2 Bot::Spread(Engine::Vec2 d) {
    const float error = AimError() * Engine::Deg2Rad;
    return {d.x * std::cos(error) - d.y * std::sin(error), d.x * std::sin(error) + d.y * std::cos(error)};
}

Bot::Shot Bot::ChooseShot(Engine::Vec2 from, bool upwardOnly) {
    NoteHoles();
    Shot best;
    auto consider = [&](Engine::Vec2 d, float preference) {
        const float score = ScorePath(from, d);
        if (score <= 0.0f) return;
        const float total = score + preference;
        if (!best.Clear || total > best.Score) best = {d, total, true};
    };
    // Straight at each living core first, then a fan of directions for a part to break on the way.
    for (const Engine::Ref<EnemyCore>& ref : EnemyCore::State().ListAliveEnemies) {
        const EnemyCore* core = ref.Get();
        if (!core || !core->Owner().ActiveInHierarchy()) continue;
        const Engine::Vec3 c = core->GetTransform().Position();
        const Engine::Vec2 d = Engine::Vec2{c.x - from.x, c.y - from.y}.Normalized();
        if (!upwardOnly || d.y > 0.1f) consider(d, 0.5f);
    }
    const float first = upwardOnly ? 12.0f : -170.0f;
    const float last = upwardOnly ? 168.0f : 180.0f;
    for (float degrees = first; degrees <= last; degrees += 4.0f) {
        const float r = degrees * Engine::Deg2Rad;
        consider({std::cos(r), std::sin(r)}, 0.0f);
    }
    // The aim's spread: a little, so that tries of the same layout differ, or a person's.
    if (best.Clear) best.Direction = Spread(best.Direction);
    return best;
}

float Bot::ScorePath(Engine::Vec2 from, Engine::Vec2 d, int banks) const {
    Engine::PhysicsSystem* physics = Engine::PhysicsSystem::Of(harness.Runtime());
    if (!physics) return 0.0f;
    constexpr float BallRadius = 0.42f;
    const std::uint32_t mask = (1u << LayerIndex(ELayer::Solid)) | (1u << LayerIndex(ELayer::Enemy));
    const Engine::RaycastHit2D middle = physics->Raycast(from, d, 60.0f, mask, false);
    if (!middle) return 0.0f;
    // A hole's mouth on the way swallows the ball and sends it elsewhere: not a path to a target.
    for (const Hole& hole : holes) {
        const Engine::Vec2 to = hole.Center - from;
        const float along = std::clamp(to.x * d.x + to.y * d.y, 0.0f, middle.Distance);
        if ((from + d * along - hole.Center).Length() < hole.Radius + BallRadius) return 0.0f;
    }
    const Engine::Vec2 n{-d.y, d.x};
    // The ball is round: its edges must not clip a fixture before `distance` along the path.
    auto edgesClear = [&](float distance) {
        if (!(distance > 0.0f)) return true;
        for (float side : {-1.0f, 1.0f}) {
            const Engine::RaycastHit2D edge =
                physics->Raycast(from + n * (side * BallRadius * 0.9f), d, distance, mask, false);
            if (edge && edge.Collider->Owner().Layer() != LayerIndex(ELayer::Enemy)) return false;
        }
        return true;
    };
    if (middle.Collider->Owner().Layer() != LayerIndex(ELayer::Enemy)) {
        // A bank shot off an upright face (the side walls above all), worth a little less than a straight one.
        if (banks <= 0 || std::fabs(middle.Normal.x) < 0.9f || middle.Distance < 1.0f) return 0.0f;
        if (!edgesClear(middle.Distance - 1.0f)) return 0.0f;
        const Engine::Vec2 wall = middle.Normal;
        const Engine::Vec2 back = d - wall * (2.0f * (d.x * wall.x + d.y * wall.y));
        return 0.8f * ScorePath(middle.Point + wall * BallRadius, back, banks - 1);
    }
    float value = 1.0f;
    Engine::GameObject& part = middle.Collider->Owner();
    if (part.GetComponent<EnemyCore>()) value = 3.0f;
    if (const EnemyWeakpoint* spot = part.GetComponent<EnemyWeakpoint>(); spot && spot->IsWeakpoint()) value = 3.0f;
    if (!edgesClear(middle.Distance + 0.2f)) return 0.0f;
    // Nearer targets are surer: less time for a moving enemy to leave the line.
    return value + 1.0f / (1.0f + middle.Distance * 0.1f);
}

float Bot::Jitter(float amplitude) {
    std::uniform_real_distribution<float> spread(-amplitude, amplitude);
    return spread(random);
}

void Bot::DragToward(Engine::Vec2 d, float length) {
    const Engine::Vec2 size = ScreenSize();
    const Engine::Vec2 start{size.x * 0.5f, size.y * 0.55f};
    // Screen pixels are y-down; a reversed drag aims away from the pull.
    const Engine::Vec2 pixels{d.x * length, -d.y * length};
    Drag(start, TouchInputManager::IsFlipped() ? start - pixels : start + pixels);
}

void Bot::Launch() {
    MainBall* ball = MainBall::Live();
    if (!ball) return;
    const Engine::Vec3 p = ball->GetTransform().Position();
    Shot shot = ChooseShot({p.x, p.y}, true);
    if (!shot.Clear) {
        // Nothing in sight: roughly up, to a different side each try.
        const float r = (90.0f + Jitter(25.0f)) * Engine::Deg2Rad;
        shot.Direction = {std::cos(r), std::sin(r)};
    }
    DragToward(shot.Direction, 240.0f);
    launchCooldown = 30;
}

void Bot::FireCannon(EControlMode mode) {
    if (mode != EControlMode::Cannon) {
        cannonFrames = 0;
        cannonTapIn = -1;
        return;
    }
    ++cannonFrames;
    if (launchCooldown > 0) return;
    auto tap = [&] {
        const Engine::Vec2 size = ScreenSize();
        harness.Tap({size.x * 0.5f, size.y * 0.5f});
        launchCooldown = 20;
        cannonFrames = 0;
        cannonTapIn = -1;
    };
    // A person's tap follows the moment they judge the barrel on target a little late: the swing is a rhythm
    // they time, not a surprise they react to.
    if (cannonTapIn > 0 && --cannonTapIn == 0) {
        tap();
        return;
    }
    if (cannonTapIn > 0) return;
    // Fire when the barrel points at an enemy with a clear path, or once it has swung long enough.
    const CannonGimmick* cannon = CannonInputController::State().Cannon.Get();
    bool aimed = false;
    if (cannon && cannonFrames > 6) {
        NoteHoles();
        const Engine::Vec3 c = cannon->GetTransform().Position();
        aimed = ScorePath({c.x, c.y}, cannon->BarrelDirection()) > 0.0f;
    }
    if (aimed && Model.IsHuman()) {
        std::normal_distribution<float> lateness(0.0f, 0.2f * Model.ReactionSeconds * 60.0f);
        cannonTapIn = 1 + static_cast<int>(std::fabs(lateness(random)));
        return;
    }
    if (aimed || cannonFrames > 240) tap();
}

void Bot::Flip() {
    auto release = [&](int& hold, Engine::Key key) {
        if (hold > 0 && --hold == 0) harness.Key(key, false);
    };
    release(flipHoldLeft, Engine::Key::Left);
    release(flipHoldRight, Engine::Key::Right);

    Playfield* field = FindPlayfield();
    if (!seen.Seen || !field) return;
    const Engine::Vec2 p = seen.Position;
    const Engine::Vec2 v = seen.Velocity;
    // Each flipper covers its own side up to a little past the middle, where the tips meet.
    auto consider = [&](FlipperParent* flipper, int& hold, Engine::Key key, float side, bool& missed) {
        if (!flipper) return;
        const Engine::Vec3 f = flipper->GetTransform().Position();
        const bool onItsSide = p.x * side > -0.6f && std::fabs(p.x - f.x) < 5.0f;
        const bool low = p.y < f.y + 1.6f && p.y > f.y - 2.4f;
        if (!(onItsSide && low)) missed = false;
        if (hold > 0 || missed) return;
        if (onItsSide && low && v.y < 0.5f) {
            if (Model.MissedFlipRate > 0.0f && Jitter(0.5f) + 0.5f < Model.MissedFlipRate) {
                missed = true;
                return;
            }
            harness.Key(key, true);
            hold = 12;
        }
    };
    consider(field->LeftFlipper.Get(), flipHoldLeft, Engine::Key::Left, -1.0f, flipMissed[0]);
    consider(field->RightFlipper.Get(), flipHoldRight, Engine::Key::Right, 1.0f, flipMissed[1]);
}

void Bot::AimHyper() {
    if (!seen.Seen) return;
    const Engine::Vec2 p = seen.Position;
    const Engine::Vec3 p3{p.x, p.y, 0.0f};
    const Engine::Vec2 v = seen.Velocity;
    const bool caught = seen.InCatchZone;
    const HyperCounterController* counter = HyperCounterController::Instance();
    const int points = counter ? counter->HyperCount() : 0;
    if (!caught && !PlayManager::HasHyperShot()) return;

    Playfield* field = FindPlayfield();
    const float flipperY = field && field->LeftFlipper ? field->LeftFlipper->GetTransform().Position().y : -10.9f;
    if (caught) {
        // The catch zone slows time and refills the gauge: every pass through it is a free aimed shot.
        if (catchCooldown > 0) return;
        Shot shot = ChooseShot(p, true);
        if (!shot.Clear) {
            EnemyCore* core = NearestCore(p3);
            const Engine::Vec3 c = core ? core->GetTransform().Position() : Engine::Vec3{0.0f, 10.0f, 0.0f};
            const float r = std::atan2(c.y - p.y, c.x - p.x) + AimError() * Engine::Deg2Rad;
            shot.Direction = {std::cos(r), std::sin(r)};
        }
        DragToward(shot.Direction, 200.0f);
        // The eyes lag: what they saw in the zone just now is that same pass, not a new one.
        catchCooldown = std::max(12, Model.ReactionFrames() + 6);
        return;
    }
    // A ball lodged against a fixture outside the catch zone only moves again with a shot.
    stillFrames = v.Length() < 0.6f ? stillFrames + 1 : 0;
    if (stillFrames > 45 && hyperCooldown == 0) {
        Shot shot = ChooseShot(p, false);
        const float r = (90.0f + Jitter(60.0f)) * Engine::Deg2Rad;
        DragToward(shot.Clear ? shot.Direction : Engine::Vec2{std::cos(r), std::sin(r)}, 200.0f);
        hyperCooldown = 30;
        stillFrames = 0;
        return;
    }
    if (hyperCooldown > 0) return;
    // Below the catch zone and falling past the flippers' reach: the last point saves the ball.
    const bool draining = v.y < -1.0f && p.y < flipperY - 0.6f && (std::fabs(p.x) < 1.2f || std::fabs(p.x) > 5.6f);
    if (draining) {
        Shot shot = ChooseShot(p, true);
        const float r = (90.0f + Jitter(20.0f)) * Engine::Deg2Rad;
        DragToward(shot.Clear ? shot.Direction : Engine::Vec2{std::cos(r), std::sin(r)}, 200.0f);
        hyperCooldown = 30;
        return;
    }
    // In the upper field, a clear shot at an enemy while a point is kept for a rescue.
    if (points < 2 || p.y < flipperY + 6.0f) return;
    const Shot shot = ChooseShot(p, false);
    if (!shot.Clear || shot.Score < 3.0f) return;
    DragToward(shot.Direction, 200.0f);
    hyperCooldown = 60;
}

}  // namespace Quorvel::App
