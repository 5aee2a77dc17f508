#pragma once
// Sizes its element to what its content needs: the LayoutGroup on the same
// object, or else its Text (wrapped at the current width when the width is
// not fitted).

#include "platform/core/Component.h"
#include "platform/ui/UITextMetrics.h"

namespace Quorvel::Engine {

class ContentSizeFitter final : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::PreferredSize;

    /// Resizes now; `scale` is the canvas scale used to measure text.
    void Fit(const UITextMetrics& metrics, float scale);
};

}  // namespace Quorvel::Engine
