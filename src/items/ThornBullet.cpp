/*
 * Throws a pooled thorn by impulse and brings its body to rest again on disable.
 */
#include "items/ThornBullet.h"

#include "framework/Placement.h"
#include "platform/core/Transform.h"
#include "platform/physics/Body2D.h"

namespace Quorvel {

void ThornBullet::Fire(float turns) {
    GetTransform().SetEulerAngles({0.0f, 0.0f, turns * 360.0f});
    if (Engine::Body2D* body = RB.Get()) {
        // Clears any leftover velocity, so the impulse alone decides the throw.
        body->SetVelocity({});
        body->AddImpulse(Placement::ToDirection(turns) * FirePower);
    }
}

void ThornBullet::OnDisable() {
    if (Engine::Body2D* body = RB.Get()) body->SetVelocity({});
    PooledEffect<ThornBullet>::OnDisable();
}

}  // namespace Quorvel
