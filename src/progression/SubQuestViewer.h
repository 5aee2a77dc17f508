#pragma once
// One row of the quest list: the quest's description and icon, its progress
// bar and counter, and the claim button with its gift, which gives way to a
// check mark once the reward is taken. The all-clear row uses the same
// viewer without a description of its own kind.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class Image;
class Text;
class LocalizedText;
}  // namespace Quorvel::Engine

namespace Quorvel {

struct SubQuestRowState;
struct AllClearRowState;

class SubQuestViewer : public Engine::Component {
public:
    Engine::Ref<Engine::Image> Frame;
    Engine::Ref<Engine::LocalizedText> Description;
    Engine::Ref<Engine::Image> Icon;
    /// The bar's fill (a filled image) and the images tinted with the bar colour.
    Engine::Ref<Engine::Image> Bar;
    Engine::Ref<Engine::Text> Counter;
    Engine::Ref<Engine::Image> ButtonFrame;
    Engine::Ref<Engine::Image> Gift;
    Engine::Ref<Engine::GameObject> Check;
    /// The claim button's object.
    Engine::Ref<Engine::GameObject> Reward;

    void Show(const SubQuestRowState& row, const std::string& descriptionKey);
    void Show(const AllClearRowState& row, Engine::Color frameColor, Engine::Color barColor);

private:
    void ShowClaim(bool claimShown, Engine::Color button, Engine::Color gift);
    void ShowProgress(int count, int required, Engine::Color bar);
};

}  // namespace Quorvel
