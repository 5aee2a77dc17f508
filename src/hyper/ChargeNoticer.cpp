/*
 * Animates a notice from a start position and a progress value, both set by Display. Update
 * advances the progress by unscaled time, so slow motion does not stretch it, and derives height
 * and alpha from these two values rather than from the last frame.
 */
#include "hyper/ChargeNoticer.h"

#include "platform/core/Time.h"

namespace Quorvel {

void ChargeNoticer::Display() {
    Owner().SetActive(true);
    const Engine::Vec3 at = GetTransform().Position();
    if (Engine::GameObject* offset = Offset.Get()) {
        Engine::Vec3 local = offset->GetTransform().LocalPosition();
        // At x = 4 the content's local x becomes -1.
        local.x = -0.25f * at.x;
        offset->GetTransform().SetLocalPosition(local);
    }
    p = at;
    f = 0.0f;
    displaying = true;
    SetAlpha(1.0f);
}

void ChargeNoticer::Update() {
    if (!displaying) return;
    f += 2.0f * Engine::Time::UnscaledDeltaTime();
    if (f >= 1.0f) {
        displaying = false;
        Owner().SetActive(false);
        return;
    }
    GetTransform().SetPosition(p + Engine::Vec3{0.0f, f * 0.5f, 0.0f});
    // Halfway, at f = 0.5, alpha is still about 0.94.
    SetAlpha(1.0f - f * f * f * f);
}

void ChargeNoticer::SetAlpha(float alpha) {
    const Engine::Color c = Engine::Color::White().WithAlpha(alpha);
    if (Engine::TextRenderer* text = Text.Get()) text->Tint = c;
    if (Engine::SpriteRenderer* icon = Icon.Get()) {
        icon->Tint = c;
        icon->GlowColor = c;
    }
}

}  // namespace Quorvel
