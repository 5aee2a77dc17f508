/*
 * Runs one beam through its phases from Update. Setup resets the state fields and enables the
 * collider, whose enabled flag doubles as the sign that the beam is running. Apply keeps sprite
 * and collider in step, and OnDisable switches the collider off before the pooled base class takes
 * over.
 */
#include "items/LaserWeapon.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

namespace {
constexpr float StartEffectScale = 1.5f;
// A collider is never built with a zero width.
constexpr float MinColliderLength = 0.01f;
}  // namespace

void LaserWeapon::Setup() {
    length = 0.0f;
    f = 0.0f;
    full = false;
    if (StartEffect) StartEffect->GetTransform().SetLocalScale({StartEffectScale, StartEffectScale, 1.0f});
    // An earlier run's fly-off leaves this part displaced, so it returns to the origin before
    // reuse.
    if (Laser) Laser->GetTransform().SetLocalPosition({});
    GetTransform().SetEulerAngles({0.0f, 0.0f, Engine::Random::StaticRange(0.0f, 360.0f)});
    Apply(Height);
    if (Col2D) Col2D->SetEnabled(true);
}

bool LaserWeapon::IsFlying() const {
    return Col2D && Col2D->Enabled();
}

void LaserWeapon::Apply(float height) {
    if (Engine::SpriteRenderer* beam = Beam.Get()) {
        beam->Shape.Size = {length, height};
        beam->GetTransform().SetLocalPosition({length * 0.5f, 0.0f, 0.0f});
    }
    if (Engine::BoxCollider* col = Col2D.Get()) {
        // The collider keeps the full Height even while the sprite is drawn thinner.
        col->SetSize({std::max(length, MinColliderLength), Height});
        // Half the length keeps the near end at the origin: length 60 gives offset 30 and covers 0
        // to 60.
        col->SetOffset({length * 0.5f, 0.0f});
    }
}

void LaserWeapon::Update() {
    if (!IsFlying()) return;
    const float dt = Engine::Time::DeltaTime();
    if (!full) {
        Apply(Height);
        length += FullLength * dt;
        if (length >= FullLength) full = true;
        return;
    }
    if (f < 1.0f) {
        if (StartEffect) {
            const float s = Engine::Mathf::Lerp(StartEffectScale, 0.0f, f);
            StartEffect->GetTransform().SetLocalScale({s, s, 1.0f});
        }
        Apply(Engine::Mathf::Lerp(Height, 0.0f, f));
        // Growth continues during the thinning second, so at the default 120 per second the beam
        // ends near 240 long.
        length += FullLength * dt;
        f += dt;
        return;
    }
    if (!Laser) {
        Owner().SetActive(false);
        return;
    }
    Engine::Vec3 p = Laser->GetTransform().LocalPosition();
    p.x += FullLength * dt;
    Laser->GetTransform().SetLocalPosition(p);
    if (p.x > MaxDistance) Owner().SetActive(false);
}

void LaserWeapon::OnDisable() {
    if (Col2D) Col2D->SetEnabled(false);
    PooledEffect<LaserWeapon>::OnDisable();
}

}  // namespace Quorvel
