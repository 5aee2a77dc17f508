#pragma once
// One reward slot of a ladder row: the reward's icon and amount in its
// kind's colour, a badge while it is open and not yet claimed, a check mark
// once claimed (dimmed). Tapping it claims the reward on its track.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "progression/ERankPassType.h"

namespace Quorvel::Engine {
class Image;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel {

struct RankPassRowSlotSetupData;

class RankPassRewardButtonElement : public Engine::Component {
public:
    Engine::Ref<Engine::Image> Frame;
    Engine::Ref<Engine::Text> Reward;
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::GameObject> Issue;
    Engine::Ref<Engine::GameObject> Check;
    /// The reward kind's colour.
    Engine::Color Color = Engine::Color::White();
    ERankPassType Track = ERankPassType::Free;
    int Index = 0;

    void Show(const RankPassRowSlotSetupData& slot);
    /// Raises the claim of this slot's track.
    void OnClick();
};

}  // namespace Quorvel
