#pragma once
// The colour-blind-safe look of an enemy part. With the player's colour-blind
// palette on, each kind of part takes a colour of its own from a palette that
// stays apart under the common colour-vision deficiencies, and a dark pattern
// that tells it apart without colour at all: the core a ring inside it, a
// layer diagonal stripes, an armour band a row of dots, a weakpoint pod a
// diamond and a weakpoint spot a white ring. With the palette off the pattern
// hides and the part keeps its chapter's colour.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "types/EEnemyPart.h"

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel {

class PartPattern final : public Engine::Component {
public:
    /// The pattern's object (a child of the part, hidden while the palette is off).
    Engine::Ref<Engine::GameObject> Mark;
    EEnemyPart Part = EEnemyPart::Core;
    /// A weakpoint spot rather than a part.
    bool Spot = false;

    /// The palette's colour for a kind of part (and for spots).
    static Engine::Color PaletteColor(EEnemyPart part, bool spot);

    /// Adds the pattern for a part of `kind` with this outline (and band width for armour) under `part`.
    static PartPattern& Build(Engine::GameObject& part, EEnemyPart kind, const std::vector<Engine::Vec2>& outline,
                              float bandWidth, int sortingOrder);
    /// Adds the pattern of a weakpoint spot of `radius` under `spot`.
    static PartPattern& BuildSpot(Engine::GameObject& spot, float radius, int sortingOrder);

    void OnEnable() override { Apply(); }
    /// Shows or hides the pattern by the stored choice and, with the palette on, recolours the part's
    /// sprite (keeping its alpha). Called again after a chapter skin recolours the part.
    void Apply();
};

}  // namespace Quorvel
