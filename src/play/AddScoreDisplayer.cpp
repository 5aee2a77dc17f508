#include "play/AddScoreDisplayer.h"

#include <fmt/format.h>
#include <string>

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
    StopAllRoutines();
    StartRoutine(Float(GetTransform().Position()));
}

Engine::Routine AddScoreDisplayer::Float(Engine::Vec3 start) {
    for (float t = 0.0f; t < 1.0f; t += Engine::Time::DeltaTime()) {
        GetTransform().SetPosition(start + Engine::Vec3{0, 2.0f * t, 0});
        if (Engine::TextRenderer* text = Text_.Get()) text->Tint = TextColor.WithAlpha(TextColor.a * (1.0f - t * t * t * t));
        co_await Engine::Wait::NextFrame();
    }
    Owner().SetActive(false);
}

}  // namespace Quorvel
