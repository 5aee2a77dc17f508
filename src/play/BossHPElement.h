#pragma once
// The boss stage's health bar: its width follows the share of boss parts
// still unbroken.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class RectTransform;
}

namespace Quorvel {

class BossHPElement : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> Bar;
    /// The bar's width at full health, in canvas units.
    float Width = 1000.0f;

    /// `progress` is clamped to [0, 1].
    void UpdateHP(float progress);
};

}  // namespace Quorvel
