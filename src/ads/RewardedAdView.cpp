/*
 * Mirrors the advertising service's current advertisement onto a canvas built once beforehand.
 * BuildRewardedAdView creates the widgets hidden and hands the view references to them; Update
 * then asks the service anew in each frame and shows, fills or hides the panel to match. A tap on
 * the close control only asks the advertisement to close: the panel goes away in an Update that
 * finds none showing, so the service alone decides what is on the screen.
 */
#include "ads/RewardedAdView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "fx/ViewBuilderKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/services/ServicesSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Localization.h"
#include "platform/ui/LocalizedText.h"

namespace Quorvel {

using namespace ViewBuilderKit;

namespace {

// Over the popups and the box-opening presentation: an advertisement covers everything.
constexpr int CanvasOrder = 40;

// Null both when there is no ServicesSystem and when no advertisement is showing, so callers need
// one check. The pointer is fetched for each use and not kept.
Engine::RewardedAdScreen* ShowingAd() {
    Engine::ServicesSystem* services = Engine::ServicesSystem::Find();
    return services ? services->Ads().ShowingScreen() : nullptr;
}

}  // namespace

void RewardedAdView::Start() {
    if (Engine::Button* close = CloseButton.Get()) close->OnClick.AddListener(this, &RewardedAdView::OnClickClose);
}

void RewardedAdView::OnClickClose() {
    if (Engine::RewardedAdScreen* ad = ShowingAd()) ad->Close();
}

void RewardedAdView::Update() {
    Engine::RewardedAdScreen* ad = ShowingAd();
    Engine::GameObject* screen = Screen.Get();
    if (!screen) return;
    if (!ad) {
        if (screen->ActiveSelf()) screen->SetActive(false);
        // No countdown can be -1, so the next advertisement writes its text at once even if it
        // starts at the very second the last one ended on.
        shownSeconds = -1;
        shownEarned = false;
        return;
    }
    if (!screen->ActiveSelf()) {
        screen->SetActive(true);
        age = 0.0f;
    }
    // Unscaled time keeps the pulse moving while game time is stopped.
    age += Engine::Time::UnscaledDeltaTime();
    const double length = ad->Length();
    const double elapsed = ad->Elapsed();
    if (Engine::Image* bar = Progress.Get()) {
        // 3 of 12 seconds gives 0.25. A length of 0 counts as full, which also avoids the
        // division.
        bar->FillAmount = length > 0.0 ? static_cast<float>(std::min(elapsed / length, 1.0)) : 1.0f;
    }
    if (Engine::Image* pulse = Pulse.Get()) {
        // Swings between 0.92 and 1.08, one full swing in 2π/4, about 1.6 seconds.
        const float s = 1.0f + 0.08f * std::sin(age * 4.0f);
        pulse->GetTransform().SetLocalScale({s, s, 1.0f});
    }
    Engine::Text* countdown = Countdown.Get();
    if (!countdown) return;
    Engine::Localization& locale = Engine::Localization::Current();
    if (ad->RewardEarned()) {
        if (!shownEarned) countdown->SetText(locale.Get("AD_REWARD_EARNED"));
        shownEarned = true;
        return;
    }
    // Rounded up, so 11.2 seconds left reads 12 and 0 appears only when no time is left.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, length - elapsed)));
    if (seconds != shownSeconds) {
        std::string text = locale.Get("AD_REWARD_IN");
        // A translation without the placeholder is shown as it stands; 3 is the length of {0}.
        if (const std::size_t at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, std::to_string(seconds));
        countdown->SetText(text);
        shownSeconds = seconds;
    }
}

RewardedAdView& BuildRewardedAdView(Engine::Scene& scene) {
    Engine::Scene::ConstructionScope construction(scene);
    Engine::Canvas& canvas = Engine::Canvas::Create(scene, "AdCanvas", CanvasOrder);
    canvas.MatchWidthOrHeight = 0.5f;
    // The view sits on the canvas object, not on the panel it hides, so hiding the panel leaves
    // the object that must show it again active.
    RewardedAdView& view = canvas.Owner().AddComponent<RewardedAdView>();

    Engine::RectTransform& screen = Stretch(scene, "RewardedAdScreen", &canvas.Rect());
    // The whole screen takes the taps: nothing under an advertisement can be pressed.
    Engine::Image& back = screen.Owner().AddComponent<Engine::Image>();
    back.Tint = Palette::Night;
    Engine::Image& pulse = Box(scene, "Pulse", &screen, Center, {0, 420}, {800, 800}, Engine::UISprite::Circle(),
                               WithAlpha(Palette::Magenta, 0.22f));
    pulse.Blend = Engine::BlendMode::Additive;
    pulse.RaycastTarget = false;
    Box(scene, "Ring", &screen, Center, {0, 420}, {620, 620}, Engine::UISprite::Ring(18), Palette::Cyan).RaycastTarget =
        false;
    Label(scene, "Logo", &screen, Center, {0, 420}, {600, 400}, "Q", 360, Palette::Cyan, true).RaycastTarget = false;
    Term(scene, "Sponsor", &screen, Top, {0, -300}, {1300, 70}, "AD_SPONSORED", 44, Palette::TextDim, true);
    Term(scene, "Headline", &screen, Center, {0, -120}, {1200, 200}, "AD_HOUSE_HEADLINE", 96, Palette::Cyan, true);
    Term(scene, "Tagline", &screen, Center, {0, -280}, {1200, 120}, "AD_HOUSE_TAGLINE", 52, Palette::Text);
    Engine::Text& countdown =
        Label(scene, "AdCountdown", &screen, Bottom, {0, 620}, {1200, 100}, "", 60, Palette::Gold, true);
    Box(scene, "ProgressBack", &screen, Bottom, {0, 500}, {1100, 30}, Engine::UISprite::Rounded(15),
        WithAlpha(Palette::Gold, 0.25f))
        .RaycastTarget = false;
    Engine::Image& progress =
        Box(scene, "Progress", &screen, Bottom, {0, 500}, {1100, 30}, Engine::UISprite::Rounded(15), Palette::Gold);
    progress.Type = Engine::Image::ImageType::Filled;
    progress.FillAmount = 0.0f;
    progress.RaycastTarget = false;
    Engine::Button& close =
        NeonButton(scene, "AdCloseButton", &screen, Top, {560, -140}, {200, 120}, "AD_CLOSE", Palette::Text, false, 44);
    screen.Owner().SetActive(false);

    view.Screen = Engine::Ref<Engine::GameObject>(&screen.Owner());
    view.Countdown = Engine::Ref<Engine::Text>(&countdown);
    view.Progress = Engine::Ref<Engine::Image>(&progress);
    view.CloseButton = Engine::Ref<Engine::Button>(&close);
    view.Pulse = Engine::Ref<Engine::Image>(&pulse);
    return view;
}

}  // namespace Quorvel
