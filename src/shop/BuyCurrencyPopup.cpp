/*
 * Fills the popup from the purchase event and restarts the shine, while the firework is a separate
 * step called from outside. The two share Payment: the event stores it and Firework reads it, so
 * the purchase must arrive before the firework runs.
 */
#include "shop/BuyCurrencyPopup.h"

#include "content/CurrencySkinLibrary.h"
#include "content/Library.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "events/ShopEvent.h"
#include "events/UIEvent.h"
#include "fx/IconPainter.h"
#include "platform/core/GameObject.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/UIFirework.h"
#include "types/EClip.h"
#include "ui/StatusViewerController.h"

namespace Quorvel {

namespace {

constexpr float FireworkSeconds = 4.0f;

// Null when the library is not loaded, so callers bring their own fallback.
const CurrencySkinData* SkinOf(EPayment payment) {
    return Library::Has<CurrencySkinLibrary>() ? Library::CurrencySkin().Get(payment) : nullptr;
}

// The painted pictures are squares drawn at the size their image is laid out with.
void ShowNative(Engine::Image& image, const Engine::UISprite& sprite) {
    image.Sprite = sprite;
    image.Tint = Engine::Color::White();
}

}  // namespace

void BuyCurrencyPopup::Initialize() {
    Events().Shop.OnBuyCurrency.AddListener(this, &BuyCurrencyPopup::OnBuyCurrency);
    if (Engine::Button* close = CloseButton.Get()) close->OnClick.AddListener(this, &BuyCurrencyPopup::OnClickClose);
}

void BuyCurrencyPopup::OnBuyCurrency(SpriteHandle picture, EPayment payment, int amount) {
    if (Engine::Image* icon = ProductIcon.Get()) {
        // A picture of another sprite kind is treated like a missing one.
        if (picture && picture->Kind == Engine::SpriteKind::Texture) {
            ShowNative(*icon, Engine::UISprite::FromTexture(picture->Texture, picture->Size));
        } else {
            // The rank pass's rewards carry no picture: the currency's own icon stands in.
            const CurrencySkinData* skin = SkinOf(payment);
            ShowNative(*icon, IconPainter::Sprite(skin ? skin->MainIcon : "Coin"));
        }
    }
    const CurrencySkinData* skin = SkinOf(payment);
    const Engine::Color color = skin ? skin->TextColor : Engine::Color::White();
    if (Engine::Image* row = Row.Get()) row->Tint = {color.r, color.g, color.b, 0.5f};
    // Without a skin the icon keeps what it showed before, unlike the product picture, which falls
    // back to "Coin".
    if (Engine::Image* currency = CurrencyIcon.Get(); currency && skin) {
        ShowNative(*currency, IconPainter::Sprite(skin->PriceIcon));
    }
    if (Engine::Text* earnings = Earnings.Get()) {
        earnings->SetText(StatusViewerController::FormatAmount(amount));
        earnings->Tint = color;
    }
    Payment = payment;
    // A purchase may arrive during an earlier shine; two routines would both move the same
    // overlay.
    StopRoutine(shining);
    if (Owner().ActiveInHierarchy()) shining = StartRoutine(Shine());
}

Engine::Routine BuyCurrencyPopup::Shine() {
    Events().Audio.PlayUI.Invoke(EClip::Result_ScoreEnd);
    const auto place = [this](float x) {
        if (Engine::RectTransform* shine = ShineOverlay.Get()) shine->AnchoredPosition = {x, 0.0f};
    };
    place(-distance);
    co_await Engine::Wait::Seconds(0.5);
    float t = 0.0f;
    while (t < 1.0f) {
        // The factor 2 makes the sweep last half a second: at 0.02 s per frame, about 25 frames.
        // The last step can carry t past 1.
        t += 2.0f * Engine::Time::DeltaTime();
        place(Engine::Mathf::LerpUnclamped(-distance, distance, ShineCurve.Evaluate(t)));
        co_await Engine::Wait::NextFrame();
    }
    // Drops the overshoot, so the way back starts exactly at the right end. It runs linearly,
    // without the curve.
    t = 1.0f;
    while (t > 0.0f) {
        t -= 2.0f * Engine::Time::DeltaTime();
        place(Engine::Mathf::Lerp(-distance, distance, t));
        co_await Engine::Wait::NextFrame();
    }
    shining.Reset();
}

void BuyCurrencyPopup::Firework() {
    const char* burst = Payment == EPayment::Gold  ? ShopTemplateNames::FireworkYellow
                        : Payment == EPayment::Gem ? ShopTemplateNames::FireworkGreen
                                                   : nullptr;
    // Payments other than gold and gems stop here, so they get no sound and no counter update
    // either.
    if (!burst) return;
    if (Engine::Transform* parent = GetTransform().Parent()) {
        if (Engine::GameObject* firework = Engine::InstantiateLocal(burst, parent)) {
            firework->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
            if (auto* effect = firework->GetComponent<UIFirework>()) effect->Lifetime = FireworkSeconds;
        }
    }
    // Outside the parent check: the sound and the counter do not depend on the burst being
    // created.
    Events().Audio.Play.Invoke(EClip::Event_BuyFirework);
    if (Payment == EPayment::Gold) {
        // The gold counter waits for this moment. ShopManager::BuyGoldPack refreshes just the gem
        // counter, so the new gold appears together with the firework.
        Events().UI.UpdateGoldUIStatus.Invoke();
    } else {
        Events().UI.UpdateGemUIStatus.Invoke();
    }
}

}  // namespace Quorvel
