#pragma once
// A flash over a hole: shown at full opacity, it fades out over half a second
// and hides itself again. Hidden while idle.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

class GimmickFlash : public Engine::Component {
public:
    Engine::Ref<Engine::SpriteRenderer> Renderer;

    void OnEnable() override;
    /// Restarts the fade from full opacity.
    void Flash();
    bool IsFlashing() const { return lightning.IsRunning(); }

private:
    Engine::Routine Fade();
    void SetAlpha(float alpha);

    Engine::RoutineHandle lightning;
};

}  // namespace Quorvel
