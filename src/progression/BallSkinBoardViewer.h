#pragma once
// The skin tab of the upgrade screen: while shown it wakes the skin floor and
// its camera on the selected skin, and its board tells about the skin under
// the camera (owned, locked with its price or how to get it, or just
// unlocked). The buy button opens the purchase or the how-to-get popup.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "progression/BallSkinStore.h"

namespace Quorvel::Engine {
class Localization;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel {

class BallSkinSelectorController;

class BallSkinBoardViewer : public Engine::Component {
public:
    Engine::Ref<BallSkinSelectorController> Selector;
    Engine::Ref<Engine::GameObject> Floor;
    Engine::Ref<Engine::Text> IndexNavi;
    Engine::Ref<Engine::Text> BallName;
    Engine::Ref<Engine::Text> Status;
    Engine::Ref<Engine::GameObject> BuyButton;
    BallSkinBoardState Board;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnClickLeft();
    void OnClickRight();
    void OnClickBuy();

private:
    void Show(const BallSkinBoardState& board);
    void RefreshIndex();

    Engine::Localization* subscribedLocale = nullptr;  // whose language event holds our handler
};

}  // namespace Quorvel
