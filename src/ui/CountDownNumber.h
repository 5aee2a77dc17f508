#pragma once
// The last seconds of the stage timer: each number punches in with a
// gradient that runs from orange toward red as the count falls
// (HSV((n + 1) / 60, 1, 1) at the top to HSV(n / 60, 1, 1) at the bottom).

#include "fx/PunchTextEffect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGradient.h"

namespace Quorvel {

class CountDownNumber final : public PunchTextEffect {
public:
    CountDownNumber();

    Engine::Ref<Engine::Text> Number;
    Engine::Ref<Engine::Text> GhostText;

    /// Shows `number` and punches it.
    void Setup(int number);
    void Awake() override;
    void Start() override;

    /// Full-saturation, full-value colour of hue h in [0, 1].
    static Engine::Color Hue(float h);
    static Engine::Color TopColor(int number) { return Hue(static_cast<float>(number + 1) / 60.0f); }
    static Engine::Color BottomColor(int number) { return Hue(static_cast<float>(number) / 60.0f); }

protected:
    bool DeactivateWhenDone() const override { return false; }

private:
    /// The texts are the punch's base and ghost.
    void Bind();
    static void Paint(const Engine::Ref<Engine::Text>& text, int number);
};

}  // namespace Quorvel
