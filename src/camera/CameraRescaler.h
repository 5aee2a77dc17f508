#pragma once
// Fits a camera to a fixed ratio when first run and again whenever the screen
// changes size (a resized or fullscreen window): wider screens are pillarboxed,
// taller ones letterboxed (ApplyWhenHeightOver) or shown with a larger view.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Quorvel {

class CameraRescaler final : public Engine::Component {
public:
    Engine::Vec2 FixedRatio{9.0f, 16.0f};
    bool ApplyWhenHeightOver = true;
    bool ApplyWhenWidthOver = true;

    /// Applies the rule to the running screen (first run, after the fields are authored).
    void Start() override;
    void LateUpdate() override;
    /// Applies the rule for a screen of this size to the camera on this object.
    void Apply(Engine::Vec2 screenSize);

private:
    Engine::Vec2 appliedTo;
    float authoredSize = 0.0f;  // the camera's own half-height, before any rescale
};

}  // namespace Quorvel
