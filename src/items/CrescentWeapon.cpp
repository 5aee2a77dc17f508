/*
 * Flies a pooled crescent for as long as its collider is enabled: Setup enables it and OnDisable
 * disables it, so the collider doubles as the flying flag.
 */
#include "items/CrescentWeapon.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"

namespace Quorvel {

void CrescentWeapon::Setup(Engine::Vec2 direction) {
    Direction = direction;
    if (Col2D) Col2D->SetEnabled(true);
}

void CrescentWeapon::OnEnable() {
    // Only the sprite object gets the random start angle, so the flight direction is unaffected.
    if (Blade) Blade->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, Engine::Random::StaticRange(0.0f, 360.0f)});
}

void CrescentWeapon::Update() {
    if (!Col2D || !Col2D->Enabled()) return;
    const float dt = Engine::Time::DeltaTime();
    if (Blade) Blade->GetTransform().Rotate(SpinSpeed * dt);
    // Direction is not normalized here, so its length scales the speed; a unit vector at 14.4
    // moves 0.288 in a 0.02 s frame.
    GetTransform().Translate({Direction * (Speed * dt), 0.0f});
}

void CrescentWeapon::OnDisable() {
    if (Col2D) Col2D->SetEnabled(false);
    PooledEffect<CrescentWeapon>::OnDisable();
}

}  // namespace Quorvel
