/*
 * Shows a ball's skin by styling one body sprite and spawning the effects the skin names into
 * seven slots. Setup stores the skin, SetSkin fills the slots, and SetMode then chooses which
 * effects run and which body look is shown. bodyColor holds the full-brightness colour, shared by
 * ShowBody and the Appear routine, so a look can change while the ball is still fading in.
 */
#include "ball/BallViewer.h"

#include "ball/BallSeams.h"
#include "framework/RoutineStop.h"
#include "platform/core/GameObject.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

using Engine::ParticleEffect;
using Engine::Ref;

namespace {
// These helpers accept null because a slot stays empty when the skin names no template for it.
void PlayIfIdle(ParticleEffect* fx, bool withChildren) {
    if (fx && !fx->IsEmitting()) fx->Play(withChildren);
}
void Play(ParticleEffect* fx, bool withChildren = true) {
    if (fx) fx->Play(withChildren);
}
void StopFx(ParticleEffect* fx, bool withChildren = true) {
    if (fx) fx->Stop(withChildren);
}
}  // namespace

// Passes the slots by reference so a callback can reset them. A new effect slot must be listed
// here, or forced skin changes and ShowVFX will miss it.
template <class F>
void BallViewer::ForEachEffect(F&& f) {
    for (Ref<ParticleEffect>* fx : {&Glow, &Tail, &TailGlow, &Emit, &Only, &Blink, &Inner}) f(*fx);
}

void BallViewer::Setup(std::shared_ptr<const BallSkinLook> skinData, bool forceSetSkin) {
    SkinData = std::move(skinData);
    SetSkin(forceSetSkin);
    SetMode(EBallMode::On);
}

// Without force, effects already in their slots are kept and just the empty ones are spawned. With
// force, the old effects are destroyed and the slots emptied first, because spawn skips a filled
// slot.
void BallViewer::SetSkin(bool force) {
    if (!SkinData) return;
    if (force) {
        std::vector<Engine::Transform*> children = GetTransform().Children();
        for (Engine::Transform* child : children) {
            // The body sprite is part of the viewer, not of the skin's effects.
            if (Body && &child->Owner() == &Body->Owner()) continue;
            child->Owner().Destroy();
        }
        ForEachEffect([](Ref<ParticleEffect>& fx) { fx.Reset(); });
    }
    if (SkinData->BodyOnStateSprite || SkinData->BodyOffStateSprite) {
        ShowBody(SkinData->BodyOnStateSprite);
    } else if (Engine::SpriteRenderer* body = Body.Get()) {
        // With the kind set to None, SetMode leaves the body alone, so a skin made of effects
        // alone shows no sprite.
        body->Shape.Kind = Engine::SpriteKind::None;
    }

    // Returns the effect just when it was newly created, so Emit and Only are started once here;
    // the other slots wait for SetMode.
    const auto spawn = [this](Ref<ParticleEffect>& slot, const std::string& templateName) -> ParticleEffect* {
        if (slot || templateName.empty()) return nullptr;
        Engine::GameObject* o = Engine::InstantiateLocal(templateName, &GetTransform());
        if (!o) return nullptr;
        ParticleEffect* fx = o->GetComponentInChildren<ParticleEffect>(true);
        slot = Ref<ParticleEffect>(fx);
        return fx;
    };
    const BallSkinLook& skin = *SkinData;
    if (ParticleEffect* emit = spawn(Emit, skin.BodyEmitParticleTemplate)) emit->Play(false);
    if (ParticleEffect* only = spawn(Only, skin.BodyEffectParticleTemplate)) only->Play(true);
    spawn(Glow, skin.GlowBaseParticleTemplate);
    spawn(Tail, skin.TailParticleTemplate);
    spawn(TailGlow, skin.TailGlowParticleTemplate);
    spawn(Inner, skin.OffInnerParticleTemplate);
    spawn(Blink, skin.OffGlowParticleTemplate);
}

void BallViewer::ShowBody(const std::optional<BallBodySprite>& look) {
    Engine::SpriteRenderer* body = Body.Get();
    if (!body || !look) return;
    body->Shape = look->Shape;
    body->Glow = look->Glow;
    body->GlowColor = look->GlowColor;
    body->GlowSize = look->GlowSize;
    // While appearing, the tint is animated from black; keep its brightness.
    const float brightness = bodyColor.r > 0.0f ? body->Tint.r / bodyColor.r : 1.0f;
    bodyColor = look->Color;
    body->Tint =
        Engine::Color{bodyColor.r * brightness, bodyColor.g * brightness, bodyColor.b * brightness, bodyColor.a};
}

// The mode is stored even when there is no skin yet, so Start can apply it later. PlayIfIdle keeps
// an effect that is already emitting from being started again when the same mode is set twice.
void BallViewer::SetMode(EBallMode newMode) {
    mode = newMode;
    const bool showsSprite = Body && Body->Shape.Kind != Engine::SpriteKind::None;
    if (newMode == EBallMode::Off) {
        if (showsSprite && SkinData) ShowBody(SkinData->BodyOffStateSprite);
        StopFx(Glow.Get());
        StopFx(Tail.Get());
        StopFx(TailGlow.Get());
        StopFx(Emit.Get());
        StopFx(Only.Get(), true);
        Play(Blink.Get());
        PlayIfIdle(Inner.Get(), true);
        return;
    }
    if (showsSprite && SkinData) ShowBody(SkinData->BodyOnStateSprite);
    Play(Glow.Get());
    Play(Tail.Get());
    Play(TailGlow.Get());
    if (SkinData && SkinData->HideInnerWhenOnMode)
        StopFx(Inner.Get());
    else
        Play(Inner.Get());
    PlayIfIdle(Emit.Get(), true);
    PlayIfIdle(Only.Get(), true);
    StopFx(Blink.Get());
}

void BallViewer::OnEnable() {
    if (SkinData) SetSkin(false);
}

// SetSkin leaves most effects unstarted, so the stored mode is applied here.
void BallViewer::Start() {
    if (SkinData) SetMode(mode);
}

void BallViewer::AppearFromDark(std::function<void()> onEnd) {
    RoutineStop::Stop(*this, appearing);
    // The ball's root already carries the ball scale (its collider grows with it),
    // so the body's local target is what makes its world scale equal BallScale.
    Engine::Vec3 target = BallRun().BallScale();
    if (Engine::SpriteRenderer* r = Body.Get()) {
        if (Engine::Transform* parent = r->Owner().GetTransform().Parent()) {
            const Engine::Vec3 s = parent->LossyScale();
            // With a ball scale of 1.5 and a parent scale of 1.5, the local target is 1. An axis
            // where the parent's scale is 0 keeps the undivided value to avoid dividing by zero.
            target = {s.x != 0.0f ? target.x / s.x : target.x, s.y != 0.0f ? target.y / s.y : target.y,
                      s.z != 0.0f ? target.z / s.z : target.z};
        }
    }
    appearing = StartRoutine(Appear(target, std::move(onEnd)));
}

Engine::Routine BallViewer::Appear(Engine::Vec3 targetScale, std::function<void()> onEnd) {
    float elapsed = 0.0f;
    while (elapsed < AppearDuration) {
        const float f = elapsed / AppearDuration;
        // The body is fetched again after each wait because it may have gone in the meantime;
        // bodyColor is also read afresh, so a new look takes effect mid-fade.
        if (Engine::SpriteRenderer* r = Body.Get()) {
            r->Owner().GetTransform().SetLocalScale(targetScale * f);
            r->Tint = Engine::Color{bodyColor.r * f, bodyColor.g * f, bodyColor.b * f, bodyColor.a};
        }
        co_await Engine::Wait::NextFrame();
        elapsed += Engine::Time::DeltaTime();
    }
    // The loop ends without drawing a factor of 1, so the full scale and colour are set here.
    // onEnd runs even if there is no body.
    if (Engine::SpriteRenderer* r = Body.Get()) {
        r->Owner().GetTransform().SetLocalScale(targetScale);
        r->Tint = bodyColor;
    }
    if (onEnd) onEnd();
}

// Switches the effect objects on or off and leaves the body sprite visible; the slots stay filled.
void BallViewer::ShowVFX(bool onoff) {
    ForEachEffect([onoff](Ref<ParticleEffect>& fx) {
        if (ParticleEffect* p = fx.Get()) p->Owner().SetActive(onoff);
    });
}

}  // namespace Quorvel
