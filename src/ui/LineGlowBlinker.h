#pragma once
// A glow that flashes along a line: Flash lights it fully and it fades as
// f^2 while f falls from 1 to 0 over Duration. Transparent when enabled.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

class LineGlowBlinker final : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteRenderer> Glow;
    float Duration = 0.4f;

    void OnEnable() override { SetOpacity(0.0f); }
    void Flash();
    float Opacity() const { return Glow ? Glow->Tint.a : 0.0f; }

private:
    Engine::Routine Fade();
    void SetOpacity(float a);
    Engine::RoutineHandle fading;
};

}  // namespace Quorvel
