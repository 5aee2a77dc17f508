/*
 * Picks the canvas's width-or-height match by comparing the screen's height-to-width ratio with
 * the design's.
 */
#include "camera/CanvasMatcher.h"

#include "platform/core/Runtime.h"

namespace Quorvel {

void CanvasMatcher::Start() {
    if (!Scaler.Get()) Scaler = Engine::Ref<Engine::Canvas>(GetComponent<Engine::Canvas>());
    Engine::Runtime& rt = Engine::Runtime::Current();
    if (rt.ScreenWidth() <= 0 || rt.ScreenHeight() <= 0) return;
    Apply({static_cast<float>(rt.ScreenWidth()), static_cast<float>(rt.ScreenHeight())});
}

void CanvasMatcher::Apply(Engine::Vec2 screen) {
    Engine::Canvas* canvas = Scaler.Get();
    if (!canvas || screen.x <= 0.0f || BaseRatio.x <= 0.0f) return;
    // With the default base, about 2.06, a 1080 by 2400 screen (2.22) gets 0 and a 1080 by 1920
    // one (1.78) gets 1.
    canvas->MatchWidthOrHeight = screen.y / screen.x > BaseRatio.y / BaseRatio.x ? 0.0f : 1.0f;
}

}  // namespace Quorvel
