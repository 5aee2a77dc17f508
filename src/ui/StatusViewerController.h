#pragma once
// The gold and gem display that sits on the player-data store's object. It
// registers UpdateGold and UpdateGem as the handlers of the gold and gem
// refresh events when it wakes (the assembly adds it before the store, so its
// handlers run before the store's own); a display that is not shown at that
// moment keeps its old text until the next refresh while it is shown.

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Quorvel {

class StatusViewerController : public Engine::Component {
public:
    /// The two number displays; either may be unset (nothing is shown for it).
    Engine::Ref<Engine::Text> Gold;
    Engine::Ref<Engine::Text> Gem;

    /// Raised after a display took a new amount: (gold shown, gem shown).
    Engine::Event<int, int> OnShownChanged;

    void Awake() override;

    /// Shows the store's current gold, if the gold display is shown.
    void UpdateGold();
    /// Shows the store's current gems, if the gem display is shown.
    void UpdateGem();

    int ShownGold() const { return shownGold; }
    int ShownGem() const { return shownGem; }

    /// An amount with a comma between groups of three digits: 1234567 gives "1,234,567".
    static std::string FormatAmount(std::int64_t amount);

private:
    /// Sets `display` to `amount` when it is shown; true if it was.
    static bool Show(const Engine::Ref<Engine::Text>& display, int amount);

    int shownGold = 0;
    int shownGem = 0;
};

}  // namespace Quorvel
