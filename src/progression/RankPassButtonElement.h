#pragma once
// The lobby's rank widget: the current rank, the rank of the next order and a
// bar of the rank score between them; while an opened reward waits to be
// claimed a plate with a badge takes their place. It shows the rank pass's
// latest look and follows its changes; tapping it opens the ladder.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class Image;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel {

class RankPassButtonElement : public Engine::Component {
public:
    /// The bar's fill (a filled image: its fill amount is the progress).
    Engine::Ref<Engine::Image> Bar;
    Engine::Ref<Engine::Text> CurrentRank;
    Engine::Ref<Engine::Text> NextTargetRank;
    /// Rank and progress, shown while no reward waits.
    Engine::Ref<Engine::GameObject> Display;
    Engine::Ref<Engine::GameObject> Plate;
    Engine::Ref<Engine::GameObject> IssueBadge;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Opens the ladder.
    void OnClick();

private:
    void Apply();
    bool started = false;
};

}  // namespace Quorvel
