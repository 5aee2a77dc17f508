/*
 * Puts one number on the main text and its outline copies, then raises and fades them together,
 * one step a frame. Show switches the object on before it starts the Float routine, and Float
 * switches it off at its end.
 */
#include "play/AddScoreDisplayer.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/TextRenderer.h"

namespace Quorvel {

void AddScoreDisplayer::Show(int score) {
    Owner().SetActive(true);
    if (Engine::TextRenderer* text = Text_.Get()) {
        text->SetText(fmt::format("+{}", score));
        text->Tint = TextColor;
    }
    for (const auto& ref : Outline) {
        if (Engine::TextRenderer* edge = ref.Get()) {
            edge->SetText(fmt::format("+{}", score));
            edge->Tint = OutlineColor;
        }
    }
    // A float still running from an earlier Show would go on moving this object and switch it off
    // partway through the new number.
    StopAllRoutines();
    // A number shown at a ball against a side wall would run off the screen: it floats up inside the field.
    Engine::Vec3 start = GetTransform().Position();
    // With the default half width, a ball at x = 6.2 starts its number at 5.4.
    start.x = std::clamp(start.x, -FieldHalfWidth, FieldHalfWidth);
    StartRoutine(Float(start));
}

Engine::Routine AddScoreDisplayer::Float(Engine::Vec3 start) {
    for (float t = 0.0f; t < 1.0f; t += Engine::Time::DeltaTime()) {
        GetTransform().SetPosition(start + Engine::Vec3{0, 2.0f * t, 0});
        // The fourth power keeps the number clear for most of its rise: 0.94 of full opacity at t
        // = 0.5, about 0.34 at t = 0.9.
        const float fade = 1.0f - t * t * t * t;
        if (Engine::TextRenderer* text = Text_.Get()) text->Tint = TextColor.WithAlpha(TextColor.a * fade);
        for (const auto& ref : Outline)
            if (Engine::TextRenderer* edge = ref.Get()) edge->Tint = OutlineColor.WithAlpha(OutlineColor.a * fade);
        co_await Engine::Wait::NextFrame();
    }
    Owner().SetActive(false);
}

}  // namespace Quorvel
