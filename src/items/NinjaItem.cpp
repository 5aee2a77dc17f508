/*
 * Turns the ball's current velocity into a heading and throws pooled stars in a fan around it.
 */
#include "items/NinjaItem.h"

#include <cmath>

#include "ball/BallMover.h"
#include "ball/MainBall.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "framework/Area.h"
#include "items/NinjaParticle.h"
#include "platform/core/Random.h"

namespace Quorvel {

VoidEvent& NinjaItem::TriggerEvent() const {
    return Events().Ball.OnExitBouncer;
}

void NinjaItem::Fire() {
    MainBall* ball = Ball();
    // Without a ball or mover this default gives a heading of 90 degrees, straight up.
    Engine::Vec2 velocity{0.0f, 1.0f};
    if (ball && ball->Mover) velocity = ball->Mover->Velocity();
    // atan2 gives the heading with a negative angle when the ball moves downward.
    const float heading = std::atan2(velocity.y, velocity.x) * Engine::Rad2Deg;
    const Engine::Vec3 at = BallPosition();
    for (int i = 0; i < Count; ++i) {
        NinjaParticle* star = NinjaParticle::ListPool::Take(NinjaWeapon, Area::Weapons(), at);
        if (!star) return;
        // Speed has to be set before Throw, which launches at that speed.
        star->Speed = Speed;
        // Each star gets its own offset: a heading of -90 gives angles from -110 to -70.
        star->Throw(heading + Engine::Random::StaticRange(-20.0f, 20.0f));
    }
    PlaySound(EClip::ItemSFX_Ninja);
}

}  // namespace Quorvel
