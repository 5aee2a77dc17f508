/*
 * Launches the weapon items' attacks. Apart from the satellite, each item names the event that
 * sets it off, and its Fire takes an object from a pool or builds one from a template at the
 * ball's position, sets it up and plays a sound. Missiles go through a routine that delays the
 * launch. Mace and satellite are instead spawned in Use as children of the ball and kept by
 * reference: the mace waits for Fire, the satellite shows at once.
 */
#include "items/WeaponItems.h"

#include <cmath>
#include <vector>

#include "ball/BallMover.h"
#include "ball/MainBall.h"
#include "enemies/EnemyCore.h"
#include "framework/Area.h"
#include "framework/BallEvent.h"
#include "framework/NodeEvent.h"
#include "framework/QVExtensions.h"
#include "items/BombWeapon.h"
#include "items/CrescentWeapon.h"
#include "items/DrillWeapon.h"
#include "items/ElecballWeapon.h"
#include "items/LaserWeapon.h"
#include "items/MaceWeapon.h"
#include "items/MissileWeapon.h"
#include "items/NinjaParticle.h"
#include "items/SateliteWeapon.h"
#include "items/ThornBullet.h"
#include "items/ThrownBlade.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSystem.h"

namespace Quorvel {

namespace {

bool SpaceReleased() {
    Engine::Runtime* rt = Engine::Runtime::CurrentOrNull();
    Engine::InputSystem* input = rt ? rt->GetSystem<Engine::InputSystem>() : nullptr;
    // Asking for the release means that holding the key down does not fire again and again.
    return input && input->GetKeyUp(Engine::Key::Space);
}

Engine::Vec3 RandomDirection(float turns) {
    // The argument is a fraction of a full circle, so 0.25 is a quarter turn.
    return {QVExtensions::ToDirection(turns), 0.0f};
}

}  // namespace

// Knife and axe.

VoidEvent& KnifeItem::TriggerEvent() const {
    return BallEvent::OnMainBallHitEnemyPart;
}

void KnifeItem::Fire() {
    KnifeWeapon* knife = KnifeWeapon::QueueKnife::Take(KnifeWeaponTemplate, Area::Weapons(), BallPosition());
    if (!knife) return;
    // Setup also turns the blade at random and reads this direction along the turned axes; 10 is
    // the speed.
    knife->Setup(RandomDirection(Engine::Random::StaticValue()), 10.0f);
    PlaySound(EClip::ItemSFX_Knife);
}

VoidEvent& AxeItem::TriggerEvent() const {
    return BallEvent::OnExitBouncer;
}

void AxeItem::Fire() {
    // AxeWeapon has its own pool type, so axes and knives never mix.
    AxeWeapon* axe = AxeWeapon::QueueKnife::Take(AxeWeaponTemplate, Area::Weapons(), BallPosition());
    if (!axe) return;
    axe->Setup(RandomDirection(Engine::Random::StaticValue()), 10.0f);
    PlaySound(EClip::ItemSFX_Axe);
}

// Laser.

VoidEvent& LaserItem::TriggerEvent() const {
    return BallEvent::OnMainBallHitEnemyPart;
}

void LaserItem::Fire() {
    LaserWeapon* laser = LaserWeapon::QueueWeapon::Take(LaserWeaponTemplate, Area::Weapons(), BallPosition());
    if (!laser) return;
    laser->Setup();
    PlaySound(EClip::ItemSFX_Laser);
}

// Crescent.

VoidEvent& CrescentItem::TriggerEvent() const {
    return BallEvent::OnMainBallHitEnemyCore;
}

void CrescentItem::Fire() {
    const Engine::Vec3 at = BallPosition();
    for (int k = 0; k < Count; ++k) {
        CrescentWeapon* crescent = CrescentWeapon::QueueWeapon::Take(CrescentWeaponTemplate, Area::Weapons(), at);
        if (!crescent) return;
        // Steps of 45 degrees: k = 0, 1, 2 give 0, 45 and 90, and eight crescents close the
        // circle.
        crescent->Setup(Engine::Vec2::FromAngle(static_cast<float>(k) * 45.0f));
    }
    PlaySound(EClip::ItemSFX_Crescent);
}

// Thorn.

VoidEvent& ThornItem::TriggerEvent() const {
    return BallEvent::OnMainBallHitEnemyWeakpoint;
}

void ThornItem::Fire() {
    const Engine::Vec3 at = BallPosition();
    for (int i = 0; i < Count; ++i) {
        ThornBullet* thorn = ThornBullet::ListPool::Take(ThornTemplate, Area::Weapons(), at);
        if (!thorn) return;
        // A pooled thorn may still carry the power of an earlier use, so it is set again before
        // Fire reads it.
        thorn->FirePower = FirePower;
        thorn->Fire(Engine::Random::StaticValue());
    }
    PlaySound(EClip::ItemSFX_Thorn);
}

// Ninja.

VoidEvent& NinjaItem::TriggerEvent() const {
    return BallEvent::OnExitBouncer;
}

void NinjaItem::Fire() {
    MainBall* ball = Ball();
    // Keeps the heading defined without a ball or mover: atan2(1, 0) is 90 degrees, straight up.
    Engine::Vec2 velocity{0.0f, 1.0f};
    if (ball && ball->Mover) velocity = ball->Mover->Velocity();
    // atan2 gives the heading with a negative angle when the ball moves downward.
    const float heading = std::atan2(velocity.y, velocity.x) * Engine::Rad2Deg;
    const Engine::Vec3 at = BallPosition();
    for (int i = 0; i < Count; ++i) {
        NinjaParticle* star = NinjaParticle::ListPool::Take(NinjaWeapon, Area::Weapons(), at);
        if (!star) return;
        // Throw multiplies by Speed, so this has to come first.
        star->Speed = Speed;
        star->Throw(heading + Engine::Random::StaticRange(-20.0f, 20.0f));
    }
    PlaySound(EClip::ItemSFX_Ninja);
}

// Missile.

VoidEvent& MissileItem::TriggerEvent() const {
    return BallEvent::OnMainBallHitEnemyWeakpoint;
}

void MissileItem::Fire() {
    // Returns at once; targets are chosen and missiles launched later, inside the routine.
    StartRoutine(Launch());
}

Engine::Routine MissileItem::Launch() {
    // Cores and ball position are read after the wait, so a core broken or switched off during
    // these two frames is no target.
    co_await Engine::Wait::Frames(2);
    std::vector<Engine::GameObject*> cores;
    for (const Engine::Ref<EnemyCore>& ref : EnemyCore::ListAliveEnemies) {
        if (EnemyCore* core = ref.Get(); core && !core->IsBroken() && core->Owner().ActiveInHierarchy())
            cores.push_back(&core->Owner());
    }
    const Engine::Vec3 at = BallPosition();
    for (int i = 0; i < Count; ++i) {
        // Stays null when no core qualifies, and the missile then flies free.
        Engine::GameObject* target = nullptr;
        // A single core is used directly and stays in the list, so the remaining missiles get it
        // too.
        if (cores.size() == 1) {
            target = cores.front();
        } else if (!cores.empty()) {
            target = *QVExtensions::Pick(cores, true);
        }
        MissileWeapon* missile = MissileWeapon::ListPool::Take(MissileTemplate, Area::Weapons(), at);
        // Ends the volley without its sound; missiles already launched fly on.
        if (!missile) co_return;
        missile->Launch(target);
    }
    PlaySound(EClip::ItemSFX_MissileLaunch);
}

// Bomb.

VoidEvent& BombItem::TriggerEvent() const {
    return BallEvent::OnMainBallHitEnemyPart;
}

void BombItem::Fire() {
    BombWeapon* bomb = BombWeapon::ListPool::Take(BombWeaponTemplate, Area::Weapons(), BallPosition());
    if (!bomb) return;
    bomb->Explode();
    PlaySound(EClip::ItemSFX_Bomb);
}

// Drill.

VoidEvent& DrillItem::TriggerEvent() const {
    return BallEvent::OnMainBallHitEnemyPart;
}

void DrillItem::Fire() {
    // The angle goes into Take, so the drill is already turned when Setup runs; a roll of 0.5
    // gives 180 degrees.
    const Engine::Vec3 euler{0.0f, 0.0f, Engine::Random::StaticValue() * 360.0f};
    DrillWeapon* drill = DrillWeapon::QueueWeapon::Take(DrillWeaponTemplate, Area::Weapons(), BallPosition(), euler);
    if (!drill) return;
    drill->Setup(10.0f);
    PlaySound(EClip::ItemSFX_Drill);
}

void DrillItem::Update() {
    // Releasing space calls Fire directly, without the trigger event, as long as there is a ball.
    if (Ball() && SpaceReleased()) Fire();
}

// Electric ball.

VoidEvent& ElecballItem::TriggerEvent() const {
    return BallEvent::OnMainBallHitEnemyWeakpoint;
}

void ElecballItem::Fire() {
    // Built from the template on each shot instead of being taken from a pool.
    Engine::GameObject* spawned = Engine::Instantiate(ElectricBallTemplate, Area::Weapons(), BallPosition());
    if (!spawned) return;
    ElecballWeapon* ball = spawned->GetComponentInChildren<ElecballWeapon>(true);
    if (!ball) {
        Engine::Log::Error("Items", "template '{}' has no electric ball", ElectricBallTemplate);
        // Removes the spawned object, which would otherwise remain in the weapons area with
        // nothing to drive it.
        spawned->Destroy();
        return;
    }
    ball->Setup();
    PlaySound(EClip::ItemSFX_ElecballLaunch);
}

void ElecballItem::Update() {
    if (Ball() && SpaceReleased()) Fire();
}

// Mace.

VoidEvent& MaceItem::TriggerEvent() const {
    return BallEvent::OnMainBallHitEnemyPart;
}

void MaceItem::Awake() {
    // This override replaces the base version, so the base set-up has to be called explicitly.
    ChanceItem::Awake();
    NodeEvent::OnEndFadeOutToFly.AddListener(this, &MaceItem::HideMace);
}

void MaceItem::OnDestroy() {
    ChanceItem::OnDestroy();
    NodeEvent::OnEndFadeOutToFly.RemoveListener(this, &MaceItem::HideMace);
}

void MaceItem::Use() {
    MainBall* ball = Ball();
    if (!ball) return;
    Engine::GameObject* spawned =
        Engine::Instantiate(MaceTemplate, &ball->GetTransform(), ball->GetTransform().Position());
    if (!spawned) return;
    mace = Engine::Ref<MaceWeapon>(spawned->GetComponentInChildren<MaceWeapon>(true));
    if (!mace) Engine::Log::Error("Items", "template '{}' has no mace", MaceTemplate);
    // The mace waits switched off until Fire wakes it.
    spawned->SetActive(false);
}

void MaceItem::Fire() {
    MaceWeapon* weapon = mace.Get();
    if (!weapon) return;
    if (!weapon->IsRunning()) {
        weapon->Owner().SetActive(true);
        // Children are switched on one by one, so a child that was switched off by itself comes
        // back with the mace.
        for (Engine::Transform* child : weapon->GetTransform().Children()) child->Owner().SetActive(true);
    }
    // Runs for a mace that is already spinning as well, passing the duration again.
    weapon->Setup(MaceSpinDuration);
    PlaySound(EClip::ItemSFX_Mace);
}

void MaceItem::HideMace() {
    // Only switched off, not destroyed, so the reference stays usable for the next Fire.
    if (MaceWeapon* weapon = mace.Get()) weapon->Owner().SetActive(false);
}

// Satellite.

void SateliteItem::Use() {
    MainBall* ball = Ball();
    if (!ball) return;
    Engine::GameObject* spawned =
        Engine::Instantiate(SateliteWeaponTemplate, &ball->GetTransform(), ball->GetTransform().Position());
    if (!spawned) return;
    satelite = Engine::Ref<SateliteWeapon>(spawned->GetComponentInChildren<SateliteWeapon>(true));
    // Stops before the reference is used below.
    if (!satelite) {
        Engine::Log::Error("Items", "template '{}' has no satellite", SateliteWeaponTemplate);
        return;
    }
    // Set before Show, so the first visible turn has the right pace: a rate of 0.5 gives weight
    // 1.5, or 270 degrees per second at the default Speed.
    satelite->weight = 1.0f + RateAtPlayerLevel(Item);
    satelite->Show();
}

}  // namespace Quorvel
