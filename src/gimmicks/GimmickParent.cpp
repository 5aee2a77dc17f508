/*
 * Holds what gimmicks share: tinting renderers, identifying the object that touched them, and
 * answering with a kick, a punch or a sound. OnBounce and SetData do nothing here, so a subclass
 * overrides them and calls the helpers. Kick uses the ball's mover and body unchecked, which is
 * why BallOf returns null unless both exist.
 */
#include "gimmicks/GimmickParent.h"

#include "ball/BallController.h"
#include "ball/BallMover.h"
#include "ball/BallSeams.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Body2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/Tweens.h"
#include "types/ELayer.h"

namespace Quorvel {

using namespace Engine;

namespace {
// The skin's colour keeps the authored opacity of the renderer, so a faint
// fill stays faint in every chapter.
void Paint(const std::vector<Ref<SpriteRenderer>>& renderers, Color color) {
    for (const auto& r : renderers) {
        if (!r) continue;
        r->Tint = {color.r, color.g, color.b, color.a * r->Tint.a};
        r->GlowColor = Color::White();
    }
}
constexpr float PunchDuration = 0.3f;
constexpr int PunchVibrato = 10;
constexpr float PunchElasticity = 1.0f;
}  // namespace

// A subclass that overrides Awake must call this one, or its AddListener is not run from here.
void GimmickParent::Awake() {
    AddListener();
}

void GimmickParent::SetSkin(const GimmickSkin& skin) {
    Paint(Bodies, skin.GimmickBodyColor);
    Paint(Glows, skin.GimmickGlowColor);
}

void GimmickParent::OnBounce(Transform&, int) {}

void GimmickParent::SetData(const std::string&) {}

GameObject& GimmickParent::ContactObject(Collider2D& other) {
    if (Body2D* body = other.AttachedBody()) return body->Owner();
    return other.Owner();
}

bool GimmickParent::IsOnLayer(const GameObject& object, std::initializer_list<ELayer> layers) {
    for (ELayer layer : layers) {
        if (object.Layer() == LayerIndex(layer)) return true;
    }
    return false;
}

BallController* GimmickParent::BallOf(GameObject& object) {
    auto* controller = object.GetComponent<BallController>();
    if (controller == nullptr || !controller->Mover || !controller->Mover->rb) return nullptr;
    return controller;
}

// The velocity is read before Stop because the strength depends on the incoming speed. Multiplying
// by mass turns a speed into an impulse: speed 10, mass 2, Bounciness 1.5 and factor 1 give an
// impulse of 30, a speed of 15.
void GimmickParent::Kick(BallController& ball, Vec2 direction) const {
    BallMover& mover = *ball.Mover;
    const Vec2 v = mover.Velocity();
    const float mass = mover.rb->Mass();
    mover.Stop();
    mover.MoveImpulsive(direction, v.Length() * Bounciness * mass * BallRun().BounceScaler());
}

void GimmickParent::PunchScale(GameObject* anchor, Vec3 strength) {
    if (anchor == nullptr) return;
    Tweens::CompleteAll(*anchor);
    Tweens::PunchScale(anchor->GetTransform(), strength, PunchDuration, PunchVibrato, PunchElasticity);
}

void GimmickParent::PunchPosition(GameObject* anchor, Vec3 strength) {
    if (anchor == nullptr) return;
    Tweens::CompleteAll(*anchor);
    Tweens::PunchPosition(anchor->GetTransform(), strength, PunchDuration, PunchVibrato, PunchElasticity);
}

void GimmickParent::Play(EClip clip) {
    Events().Audio.Play.Invoke(clip);
}

// Reflecting flips the part along the face, so the sum cancels it. With origin (0,0), a (-1,2) and
// b (1,2), the reflection is (1,2), the sum (0,4) and the result (0,1). An origin on the line a-b
// leaves a zero sum and no direction.
Vec2 GimmickParent::FaceNormal(Vec2 origin, Vec2 a, Vec2 b) {
    const Vec2 toA = a - origin;
    const Vec2 d = (b - a).Normalized();
    return (toA + Vec2::Reflect(toA, d)).Normalized();
}

}  // namespace Quorvel
