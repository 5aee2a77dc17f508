/*
 * Flies a pooled drill and switches its object off when its contacts are used up. The collider's
 * enabled state doubles as the flying flag: Setup turns it on, OnDisable turns it off, and the
 * update and contact handlers do nothing while it is off. Setup must therefore run after each take
 * from the pool.
 */
#include "items/DrillWeapon.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "types/ELayer.h"

namespace Quorvel {

namespace {
constexpr float CycleSeconds = 0.9f;
constexpr float JitterInterval = 0.015f;
constexpr float FlipInterval = 0.1f;
}  // namespace

void DrillWeapon::Setup(float speed) {
    Speed = speed;
    f = 0.0f;
    counter = 0.0f;
    changer = 0.0f;
    flipTimer = 0.0f;
    penatration = 1;
    jitter = {};
    if (Col2D) Col2D->SetEnabled(true);
}

bool DrillWeapon::IsFlying() const {
    return Col2D && Col2D->Enabled();
}

void DrillWeapon::Update() {
    if (!IsFlying()) return;
    const float dt = Engine::Time::DeltaTime();
    // Advances the head's phase from 0 to 1 over 0.9 s.
    f += dt / CycleSeconds;
    if (f >= 1.0f) f = 0.0f;
    if (Head) Head->GetTransform().SetLocalPosition({0.4f * Curve.Evaluate(f), 0.0f, 0.0f});
    Engine::Transform& t = GetTransform();
    t.Translate({t.Right() * (Speed * dt), 0.0f});
    changer += dt;
    if (changer >= JitterInterval) {
        changer = 0.0f;
        dir = -dir;
        jitter = t.Up() * (-dir * Engine::Random::StaticRange(0.04f, 0.18f));
    }
    // The factor 60 makes the jitter a step per 1/60 s, so 0.1 drifts 6 units per second at any
    // frame rate.
    t.Translate({jitter * (dt * 60.0f), 0.0f});
}

void DrillWeapon::FixedUpdate() {
    if (!IsFlying()) return;
    flipTimer += Engine::Time::DeltaTime();
    if (flipTimer < FlipInterval) return;
    flipTimer = 0.0f;
    if (Engine::SpriteRenderer* body = Body.Get()) body->FlipY = !body->FlipY;
}

void DrillWeapon::OnTriggerEnter(Engine::Collider2D& other) {
    if (!IsFlying()) return;
    const int layer = other.Owner().Layer();
    if (layer == LayerIndex(ELayer::Enemy)) {
        --penatration;
        ++counter;
        // Starting from 1, the first part leaves 0 and the second leaves -1, which stops the
        // drill.
        if (penatration < 0) Owner().SetActive(false);
    } else if (layer == LayerIndex(ELayer::Solid)) {
        Owner().SetActive(false);
    }
}

void DrillWeapon::OnDisable() {
    if (Col2D) Col2D->SetEnabled(false);
    PooledEffect<DrillWeapon>::OnDisable();
}

}  // namespace Quorvel
