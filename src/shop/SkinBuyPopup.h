#pragma once
// The ball-skin purchase popup ("SkinBuyPopup"), opened from the skin board
// for the skin being browsed: its name, its price with the icon and colour of
// its currency, and Yes / No. Yes settles the purchase at once (the skin is
// paid, unlocked, selected and equipped, and saved) and closes the popup; a
// shortfall shows "LackOfCurrencyToast" and closes it without a change. A
// skin paid another way (an advertisement) is not sold here: Yes does nothing.
// Whenever the popup has closed it raises PopupEvent.OnCloseSkinBuyPopup, on
// which the skin board unveils a skin just bought.

#include "ball/BallSkinData.h"
#include "platform/core/Ref.h"
#include "ui/PopupParent.h"

namespace Quorvel::Engine {
class Button;
class Image;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel {

class SkinBuyPopup : public PopupParent {
public:
    static constexpr std::string_view Name = "SkinBuyPopup";

    Engine::Ref<Engine::Button> YesButton;
    Engine::Ref<Engine::Button> NoButton;
    Engine::Ref<Engine::Image> CurrencyIcon;
    Engine::Ref<Engine::Text> Price;
    Engine::Ref<Engine::Text> SkinName;
    /// The skin being bought (the ball-skin library's entry), set on every showing; null without one.
    const BallSkinData* SkinData = nullptr;

    void BuySkin();

protected:
    void Initialize() override;
    void Setup() override;
    void OnHidden() override;

private:
    void OnClickNo() { Close(); }
};

}  // namespace Quorvel
