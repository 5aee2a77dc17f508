/*
 * Converts pointer pixels to a y-up frame and then to canvas units measured from the centre.
 */
#include "controls/InputControllerParent.h"

#include "platform/core/Runtime.h"

namespace Quorvel {

namespace {
constexpr float ReferenceWidth = 1440.0f;
constexpr float ReferenceHeight = 2960.0f;
}  // namespace

Engine::Vec2 InputControllerParent::ScreenSize() {
    Engine::Runtime* rt = Engine::Runtime::CurrentOrNull();
    // The fallback size keeps ScreenToMarker from dividing by zero.
    if (!rt || rt->ScreenWidth() <= 0 || rt->ScreenHeight() <= 0) return {ReferenceWidth, ReferenceHeight};
    return {static_cast<float>(rt->ScreenWidth()), static_cast<float>(rt->ScreenHeight())};
}

Engine::Vec2 InputControllerParent::ToScreenUp(Engine::Vec2 pointerPixels) {
    return {pointerPixels.x, ScreenSize().y - pointerPixels.y};
}

Engine::Vec2 InputControllerParent::ScreenToMarker(Engine::Vec2 p, Engine::Vec2 screen) {
    const float x = (p.x / screen.x - 0.5f) * ReferenceWidth;
    const float ratio = screen.y / screen.x;
    const float referenceRatio = ReferenceHeight / ReferenceWidth;
    float y = (p.y / screen.y - 0.5f) * ReferenceHeight;
    // On a 1080 x 2400 screen the ratio is 2.222 against 2.056, so the top edge maps to 1.081 *
    // 1480 = 1600, not 1480.
    if (ratio > referenceRatio) y = ratio / referenceRatio * ReferenceHeight * (p.y / screen.y - 0.5f);
    return {x, y};
}

}  // namespace Quorvel
