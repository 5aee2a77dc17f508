/*
 * Writes the remaining time and its fraction to whichever of the text, fill and bar are set.
 */
#include "play/TimerElement.h"

#include "framework/TextFormats.h"
#include "platform/core/Math.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvel {

void TimerElement::Refresh(Engine::TimeSpan time, float progress) {
    if (Engine::Text* text = RestTimeDisplay.Get()) text->SetText(TextFormats::ToTimerString(time));
    if (Engine::Image* fill = Fill.Get()) {
        fill->FillAmount = progress;
        // Fades in step with the shrinking bar: with the default ranges, a progress of 0.5 gives
        // alpha 0.4 and a bar width of 570.
        fill->Tint = Engine::Color(1, 1, 1, Engine::Mathf::Lerp(MinAlpha, MaxAlpha, progress));
    }
    if (Engine::RectTransform* bar = Bar.Get()) {
        bar->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal,
                                       Engine::Mathf::Lerp(MinWidth, MaxWidth, progress));
    }
}

}  // namespace Quorvel
