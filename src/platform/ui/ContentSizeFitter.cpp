/*
 * Measures the content on the same object and resizes the fitted axes to it, keeping the anchors;
 * without a LayoutGroup or Text the rectangle stays as it is. Both axes use one measurement taken
 * before either is resized.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/GameObject.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvel::Engine {

void ContentSizeFitter::Fit(const UITextMetrics& metrics, float scale) {
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt || (HorizontalFit == FitMode::Unconstrained && VerticalFit == FitMode::Unconstrained)) return;
    Vec2 preferred;
    if (const LayoutGroup* group = GetComponent<LayoutGroup>()) {
        preferred = group->PreferredSize();
    } else if (Text* text = GetComponent<Text>()) {
        // A fitted width passes 0 so that the old width does not limit the measurement.
        const float width = HorizontalFit == FitMode::PreferredSize ? 0.0f : rt->Size().x;
        preferred = text->PreferredSize(metrics, scale, width);
    } else {
        return;
    }
    if (HorizontalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
    if (VerticalFit == FitMode::PreferredSize)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

}  // namespace Quorvel::Engine
