#pragma once
// A gold or gem counter of a screen other than the lobby (whose counters roll
// through the status display): it shows the player's amount whenever it is
// shown and whenever the amount is refreshed, so purchases and level-ups on
// that screen read at once.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "types/EPayment.h"

namespace Quorvel::Engine {
class Text;
}

namespace Quorvel {

class CurrencyCounterElement : public Engine::Component {
public:
    /// Gold or Gem.
    EPayment Currency = EPayment::Gold;
    Engine::Ref<Engine::Text> Amount;

    void Awake() override;
    void OnEnable() override;

private:
    void Show();
};

}  // namespace Quorvel
