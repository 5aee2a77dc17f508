#pragma once
// One order of the rank-pass ladder: the rank that opens it, its reward on
// each track, a padlock while the rank is not reached, and on the row of the
// next order a bar of the rank score towards it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class Image;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel {

class RankPassRewardButtonElement;
struct RankPassRowSetupData;

class RankPassDisplayRow : public Engine::Component {
public:
    Engine::Ref<Engine::Text> TargetRank;
    Engine::Ref<RankPassRewardButtonElement> PaidSlot;
    Engine::Ref<RankPassRewardButtonElement> FreeSlot;
    Engine::Ref<Engine::GameObject> Padlock;
    Engine::Ref<Engine::GameObject> ProgressElement;
    /// The progress bar's fill (a filled image).
    Engine::Ref<Engine::Image> Bar;
    int Order = 0;
    int Rank = 0;

    /// The slots' marks and the padlock for the player's `rank`.
    void Show(const RankPassRowSetupData& row, int rank);
    /// Shows the bar at `progress` (0..1), or hides it.
    void ShowProgress(bool shown, float progress);
};

}  // namespace Quorvel
