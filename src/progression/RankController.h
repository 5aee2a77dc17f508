#pragma once
// The score rank shown when a quest reward raises UIEvent.ShowRank: the rank
// of the cumulative score of every run, with its panel sliding in from the
// left over 0.3 s.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class RectTransform;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel {

class RankController : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> Shift;
    Engine::Ref<Engine::Text> ScoreView;
    /// The rank last shown.
    int ShownRank = 0;

    void Awake() override;
    void Update() override;
    /// Shows the rank of the current cumulative score.
    void ShowRank();

private:
    float frac = 1.0f;
};

}  // namespace Quorvel
