#pragma once
// The heart item's counter: the number of enemy kills still needed before
// the heart is charged. Each core death takes one off; at zero the icon turns
// from grey to full colour, the number disappears and the counter stops.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class Text;
class UIGrayscale;
}  // namespace Quorvel::Engine

namespace Quorvel {

struct HeartCounterControllerState;

class HeartCounterController : public Engine::Component {
public:
    /// The icon's grey-out effect (1 grey, 0 full colour).
    Engine::Ref<Engine::UIGrayscale> Icon;
    Engine::Ref<Engine::Text> Counter;
    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static HeartCounterControllerState& State();

    void Awake() override;
    void OnDestroy() override;

    void Setup(int counter);
    int Rest() const { return rest; }

private:
    void OnDecrease();

    int rest = 0;
};

}  // namespace Quorvel
