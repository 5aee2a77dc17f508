#pragma once
// Base of every in-play item: the object spawned under the item holder for the
// run when the player has an item equipped. `Init` runs once right after the
// spawn; event-driven items register their handlers when created and remove
// them when destroyed, so destroying the item at run end silences it.

#include <optional>

#include "balance/DataValue.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "types/EClip.h"
#include "types/EItem.h"

namespace Quorvel {

class MainBall;

class ItemBase : public Engine::Component {
public:
    /// Authored on the item's template.
    EItem Item = EItem::CLOCK;

    virtual void Init() {}

    /// The player's level of `item`: the saved level, else the data's start level (1 without data).
    static int PlayerLevel(EItem item);
    /// The item data's value at the player's level; nothing (with an error) when the item has no data.
    static std::optional<DataValue> ValueAtPlayerLevel(EItem item);
    /// The value as a rate; 0 (with an error naming the item) when the data is missing or not a rate.
    static float RateAtPlayerLevel(EItem item);
    /// The value as a count; 0 (with an error naming the item) when the data is missing or not a count.
    static int CountAtPlayerLevel(EItem item);

protected:
    /// The live main ball, or null.
    static MainBall* Ball();
    /// The live main ball's position, or the origin without a ball.
    static Engine::Vec3 BallPosition();
    static void PlaySound(EClip clip);
};

}  // namespace Quorvel
