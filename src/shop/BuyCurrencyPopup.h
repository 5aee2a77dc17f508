#pragma once
// The popup that shows a currency purchase ("BuyCurrencyPopup"): the product's
// picture, the amount granted in its currency's colour and icon, a shine that
// sweeps across the band, and, when the popup has finished appearing, a
// firework in the currency's colour with the counter of that currency
// updating as it goes off. It learns each purchase from
// ShopEvent.OnBuyCurrency, raised by the gold packs and the rank pass's
// currency rewards right after they show the popup; it subscribes on its
// first showing and stays alive between showings.

#include <string>

#include "events/EventTypes.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/tween/AnimationCurve.h"
#include "types/EPayment.h"
#include "ui/PopupParent.h"

namespace Quorvel::Engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel {

class BuyCurrencyPopup : public PopupParent {
public:
    static constexpr std::string_view Name = "BuyCurrencyPopup";
    static constexpr std::string_view FireworkBinding = "BuyCurrencyPopup.Firework";

    Engine::Ref<Engine::Image> ProductIcon;
    /// The coloured band behind the amount.
    Engine::Ref<Engine::Image> Row;
    Engine::Ref<Engine::Image> CurrencyIcon;
    Engine::Ref<Engine::Text> Earnings;
    Engine::Ref<Engine::RectTransform> ShineOverlay;
    Engine::Ref<Engine::Button> CloseButton;
    Engine::AnimationCurve ShineCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 3.0f, 3.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    /// The payment of the purchase shown last.
    EPayment Payment = EPayment::Gold;

    /// The firework of the purchase shown: run when the popup has finished appearing.
    void Firework();

protected:
    void Initialize() override;

private:
    void OnBuyCurrency(SpriteHandle picture, EPayment payment, int amount);
    void OnClickClose() { Close(); }
    Engine::Routine Shine();

    float distance = 1200.0f;
    Engine::RoutineHandle shining;
};

}  // namespace Quorvel
