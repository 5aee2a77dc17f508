/*
 * Shows a countdown number as a main text and a ghost text that share the same digits and
 * gradient. Setup binds both to the inherited graphic slots, paints them and starts the inherited
 * animation.
 */
#include "ui/CountDownNumber.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"

namespace Quorvel {

CountDownNumber::CountDownNumber() {
    EnlargeDuration = 0.2f;
    Delay = 0.2f;
    HideDuration = 0.4f;
    FromScale = 0.5f;
    HideScale = 0.5f;
    FromAlpha = 0.6f;
    MainAlpha = 0.9f;
    HideAlpha = 0.0f;
    GhostDelay = 0.2f;
    GhostDuration = 0.4f;
    GhostEndScale = 2.0f;
    GhostAlpha = 0.4f;
}

void CountDownNumber::Bind() {
    if (Number) Base = Engine::Ref<Engine::Graphic>(Number.Get());
    if (GhostText) Ghost = Engine::Ref<Engine::Graphic>(GhostText.Get());
}

void CountDownNumber::Awake() {
    Bind();
}

void CountDownNumber::Start() {
    Bind();
    // Setup may have run before Start; hiding the texts then would blank a running animation.
    if (IsPlaying()) return;
    SetShown(Base, false);
    SetShown(Ghost, false);
}

// Fully saturated colour for a hue where 1 is a whole turn; whole turns are dropped. 1.25 becomes
// 0.25, so x is 1.5, sector 1, f 0.5, and the result is {0.5, 1, 0}.
Engine::Color CountDownNumber::Hue(float h) {
    h = h - std::floor(h);
    const float x = h * 6.0f;
    const int sector = static_cast<int>(x) % 6;
    const float f = x - std::floor(x);
    switch (sector) {
        case 0:
            return {1.0f, f, 0.0f, 1.0f};
        case 1:
            return {1.0f - f, 1.0f, 0.0f, 1.0f};
        case 2:
            return {0.0f, 1.0f, f, 1.0f};
        case 3:
            return {0.0f, 1.0f - f, 1.0f, 1.0f};
        case 4:
            return {f, 0.0f, 1.0f, 1.0f};
        default:
            return {1.0f, 0.0f, 1.0f - f, 1.0f};
    }
}

void CountDownNumber::Paint(const Engine::Ref<Engine::Text>& text, int number) {
    if (!text) return;
    text->SetText(std::to_string(number));
    auto* gradient = text->GetComponent<Engine::UIGradient>();
    // Added once and reused by later numbers.
    if (!gradient) gradient = &text->Owner().AddComponent<Engine::UIGradient>();
    gradient->Dir = Engine::UIGradient::Direction::Vertical;
    gradient->Color1 = TopColor(number);
    gradient->Color2 = BottomColor(number);
}

void CountDownNumber::Setup(int number) {
    Bind();
    Paint(Number, number);
    Paint(GhostText, number);
    Play();
}

}  // namespace Quorvel
