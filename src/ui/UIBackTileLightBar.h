#pragma once
// A light bar sweeping across the lobby's back tiles: after StartDelay it
// glides from StartPosition to EndPosition (smoothstep, scaled time), rests
// WaitDuration and starts over, for as long as it is enabled.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

class UIBackTileLightBar final : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> Target;  // this object's rectangle when unset
    Engine::Vec2 StartPosition{-900.0f, 0.0f};
    Engine::Vec2 EndPosition{900.0f, 0.0f};
    float StartDelay = 0.5f;
    float MoveDuration = 1.2f;
    float WaitDuration = 2.0f;

    void OnEnable() override { Play(); }
    void OnDisable() override { StopRoutine(sweep); }
    void Play();

private:
    Engine::Routine Sweep();
    Engine::RectTransform* Rect();
    Engine::RoutineHandle sweep;
};

}  // namespace Quorvel
