#pragma once
// The stage timer's display: the time left as text, a fill whose amount and
// alpha follow the fraction left, and a bar that shrinks with it.

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class Text;
class Image;
class RectTransform;
}  // namespace Quorvel::Engine

namespace Quorvel {

class TimerElement : public Engine::Component {
public:
    Engine::Ref<Engine::Text> RestTimeDisplay;
    Engine::Ref<Engine::Image> Fill;
    float MinAlpha = 0.1f;
    float MaxAlpha = 0.7f;
    Engine::Ref<Engine::RectTransform> Bar;
    float MinWidth = 0.0f;
    float MaxWidth = 1140.0f;

    /// Shows `time` as text and `progress` (0..1, the fraction left) on the fill and the bar.
    void Refresh(Engine::TimeSpan time, float progress);
};

}  // namespace Quorvel
