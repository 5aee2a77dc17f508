#pragma once
// What the ball asks of the things it touches (enemy parts and weapons). The
// assembly installs it; this base is the answer without enemies or weapons:
// nothing touched is an enemy part, and nothing is disabled.

#include <optional>

#include "types/EEnemyPart.h"

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel {

class IBallContacts {
public:
    virtual ~IBallContacts() = default;
    /// The enemy-part kind of a touched object when it carries an enemy part.
    virtual std::optional<EEnemyPart> EnemyPartOf(Engine::GameObject& /*object*/) { return std::nullopt; }
    /// Disables a weapon's attacking object; false when the object carries none.
    virtual bool DisableAttacker(Engine::GameObject& /*object*/) { return false; }
};

}  // namespace Quorvel
