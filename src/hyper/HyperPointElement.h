#pragma once
// One pip of the hyper gauge. Charged: on colour, dot and glow lit. Spent: off
// colour, dot and glow dark. Empty slot (beyond the run's point count): hidden,
// transparent black. The pip's object is shown exactly when it is charged or spent.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace Quorvel {

class HyperPointElement final : public Engine::Component {
public:
    Engine::Ref<Engine::Image> Gauge;
    Engine::Ref<Engine::GameObject> Dot;
    Engine::Ref<Engine::GameObject> Glow;

    bool IsAvailable() const { return available; }
    bool IsRefillable() const { return refillable; }

    void SetCharged(Engine::Color onColor) { Apply(true, true, onColor); }
    void SetSpent(Engine::Color offColor) { Apply(false, true, offColor); }
    void SetEmpty() { Apply(false, false, Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}); }

private:
    void Apply(bool isAvailable, bool isRefillable, Engine::Color color);

    bool refillable = false;
    bool available = false;
};

}  // namespace Quorvel
