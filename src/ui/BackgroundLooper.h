#pragma once
// Scrolls the playfield's tiled background with the camera: the texture's y
// offset is a random start plus SpeedWeight x camera y / 57.6, so the tiles
// drift slower than the play (parallax).

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

class BackgroundLooper final : public Engine::Component {
public:
    static constexpr float CameraSpan = 57.6f;
    float SpeedWeight = 1.0f;
    /// The tiled background; the renderer on this object when unset.
    Engine::Ref<Engine::SpriteRenderer> Background;

    void OnEnable() override;
    void LateUpdate() override;
    float StartOffset() const { return startOffset; }

private:
    float startOffset = 0.0f;
};

}  // namespace Quorvel
