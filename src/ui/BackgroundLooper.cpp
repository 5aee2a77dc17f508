/*
 * Picks a random texture offset on enabling, then shifts the background in LateUpdate, after
 * camera moves made in Update.
 */
#include "ui/BackgroundLooper.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

namespace Quorvel {

void BackgroundLooper::OnEnable() {
    if (!Background) Background = Engine::Ref<Engine::SpriteRenderer>(GetComponent<Engine::SpriteRenderer>());
    // Random in [0, 1): a value of exactly 1 would show the same tiles as 0.
    startOffset = Engine::Random::StaticValue();
    if (startOffset >= 1.0f) startOffset = 0.0f;
}

void BackgroundLooper::LateUpdate() {
    Engine::RenderSystem* render = Engine::RenderSystem::Of(Owner().GetScene().GetRuntime());
    Engine::Camera* camera = render ? render->MainCamera() : nullptr;
    if (!camera || !camera->IsActiveAndEnabled() || !Background) return;
    // With start 0.25, weight 1 and camera y 28.8 the offset is 0.25 + 28.8 / 57.6 = 0.75.
    Background->Shape.Uv.y = startOffset + SpeedWeight * camera->GetTransform().Position().y / CameraSpan;
}

}  // namespace Quorvel
