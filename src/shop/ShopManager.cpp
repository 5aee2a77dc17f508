/*
 * Handles the shop page's clicks and keeps the readiness of the two free chests. Paid chests and
 * the daily chest settle directly in their click handlers, while the advertisement chest goes
 * through a callback, a flag and Update before its reward is drawn. Readiness travels as events:
 * SetAdBoxReady and SetDailyBoxReady store a flag, and CheckShopButtonIssue turns both flags into
 * the lobby's badge. Awake subscribes what must work before the page is first shown; Initialize
 * adds the buttons and the advertisement events.
 */
#include "shop/ShopManager.h"

#include "ads/AdsManager.h"
#include "camera/Cam.h"
#include "content/Library.h"
#include "data/PlayDataManager.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/QuestEvent.h"
#include "events/ShopEvent.h"
#include "events/UIEvent.h"
#include "events/UIFlowMessage.h"
#include "fx/IconPainter.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFlow.h"
#include "progression/ChestDraw.h"
#include "progression/DailyTimerController.h"
#include "progression/ItemBoxResultController.h"
#include "progression/RandomBoxBalanceData.h"
#include "shop/AdTimerController.h"
#include "time/WorldTimeAPIReciever.h"
#include "ui/PopupManager.h"
#include "ui/StatusViewerController.h"

namespace Quorvel {

namespace {

constexpr std::string_view Category = "Shop";

// An unset button is skipped, so a page without one of them still initializes.
void Bind(const Engine::Ref<Engine::Button>& button, ShopManager* shop, void (ShopManager::*handler)()) {
    if (Engine::Button* b = button.Get()) b->OnClick.AddListener(shop, handler);
}

// Without a rate table the draw falls back to the Normal grade instead of failing.
EItemGrade Pick(EChest chest) {
    return Library::Has<RandomBoxBalanceData>() ? Library::RandomBoxRate().PickOne(chest) : EItemGrade::Normal;
}

// The picture of a gold pack as the purchase event carries it.
SpriteHandle Picture(const std::string& icon) {
    const Engine::UISprite ui = IconPainter::Sprite(icon);
    auto sprite = std::make_shared<Engine::Sprite>(Engine::Sprite::Rect(ui.textureSize));
    // BuyCurrencyPopup takes the picture only when its kind is Texture; with another kind it would
    // show the currency's own icon.
    sprite->Kind = Engine::SpriteKind::Texture;
    sprite->Texture = ui.texture;
    return sprite;
}

}  // namespace

std::optional<EItem> ShopManager::RandomItemByGrade(EItemGrade grade) {
    return ChestDraw::RandomItemByGrade(grade);
}

// ---- Creation and set-up ----

void ShopManager::Awake() {
    // A second instance leaves before subscribing; otherwise events would be handled twice and the
    // bindings below replaced.
    if (!ClaimInstance(this)) return;
    Events().UI.OnClickGoToShop.AddListener(this, &ShopManager::OnClickGoToShop);
    Events().QV.SetAdBoxReady.AddListener(this, &ShopManager::OnSetAdBoxReady);
    Events().QV.SetDailyBoxReady.AddListener(this, &ShopManager::OnSetDailyBoxReady);
    Events().QV.CheckShopButtonIssue.AddListener(this, &ShopManager::CheckShopButtonIssue);
    Events().UI.UpdateGoldUIStatus.AddListener(this, &ShopManager::ShowGold);
    Events().UI.UpdateGemUIStatus.AddListener(this, &ShopManager::ShowGem);
    // The bindings hold a Ref, not a bare pointer, and look the shop up at each call, so a call
    // after its destruction does nothing.
    Engine::Ref<ShopManager> self(this);
    Engine::UIFlow& flow = Engine::UIFlow::Current();
    flow.Bind(std::string(RunBinding), [self] {
        if (ShopManager* shop = self.Get()) shop->Run();
    });
    flow.Bind(std::string(ShowFinishBinding), [self] {
        if (ShopManager* shop = self.Get()) shop->OnShowFinish();
    });
}

void ShopManager::OnDestroy() {
    // A duplicate that lost the claim in Awake must not remove the bindings of the real instance.
    if (Instance() != this) return;
    Engine::UIFlow& flow = Engine::UIFlow::Current();
    flow.Unbind(RunBinding);
    flow.Unbind(ShowFinishBinding);
}

void ShopManager::Initialize() {
    Bind(GemChestSingleButton, this, &ShopManager::OnClickGemChestButton);
    Bind(GemChestTenTimesButton, this, &ShopManager::OnClickGemChestTenButton);
    Bind(GoldChestButton, this, &ShopManager::OnClickGoldChestButton);
    Bind(DailyChestButton, this, &ShopManager::OnClickDailyChestButton);
    Bind(AdChestButton, this, &ShopManager::OnClickAdChestButton);
    Bind(GoldHandfulButton, this, &ShopManager::OnClickGoldHandfulButton);
    Bind(GoldBagButton, this, &ShopManager::OnClickGoldBagButton);
    Bind(GoldBoxButton, this, &ShopManager::OnClickGoldBoxButton);
    if (Engine::Button* info = RandomBoxInfoButton.Get())
        info->OnClick.AddListener(this, [] { PopupManager::ShowPopup(RandomBoxRatioPopup); });
    // These events are raised by this class itself, in OnAdResult and Update.
    Events().Shop.OnSuccessWatchAd.AddListener(this, &ShopManager::OnSuccessWatchAd);
    Events().Shop.OnFailedWatchAd.AddListener(this, &ShopManager::OnFailedWatchAd);
    Events().Shop.OnSkippedWatchAd.AddListener(this, &ShopManager::OnSkippedWatchAd);
    Events().QV.IsAdLoaded.AddListener(this, &ShopManager::OnAdLoadingStatusChanged);
}

void ShopManager::Setup() {
    if (Cam::HasInstance()) Cam::SetSnapshot(ECameraSnapshot::Shop);
    ShowGold();
    ShowGem();
    // Runs a Slide left waiting by OnClickGoToShop.
    OnShowFinishAction.Invoke();
}

void ShopManager::ShowGold() {
    if (Engine::Text* text = GoldText.Get())
        text->SetText(StatusViewerController::FormatAmount(PlayDataManager::Gold()));
}

void ShopManager::ShowGem() {
    if (Engine::Text* text = GemText.Get()) text->SetText(StatusViewerController::FormatAmount(PlayDataManager::Gem()));
}

// ---- Readiness and the lobby's badge ----

void ShopManager::OnSetAdBoxReady(bool ready) {
    // The flag is stored before the check because HasIssue reads it. Comparing with the old value
    // limits the extra check to real changes.
    const bool changed = ready != IsAdBoxReady;
    IsAdBoxReady = ready;
    // The daily chest's display announces readiness without a re-check of its own.
    if (changed) CheckShopButtonIssue();
}

void ShopManager::OnSetDailyBoxReady(bool ready) {
    const bool changed = ready != IsDailyBoxReady;
    IsDailyBoxReady = ready;
    if (changed) CheckShopButtonIssue();
}

void ShopManager::CheckShopButtonIssue() {
    Events().QV.ShowIssueBadgeOnShopMenuButton.Invoke(HasIssue());
}

// ---- Chests ----

void ShopManager::OnClickGemChestButton() {
    // A balance equal to the price is enough: 150 gems buy the chest and leave 0, 149 bring the
    // toast.
    if (PlayDataManager::Gem() < GemChestPrice) {
        PopupManager::ShowPopup(LackOfCurrencyToast);
        return;
    }
    // The draw comes before the charge, so an empty draw returns with items and gems untouched.
    const std::optional<EItem> item = RandomItemByGrade(Pick(EChest::GEM));
    if (!item) return;
    PlayDataManager::AddItem(*item);
    PlayDataManager::UpdateGem(-GemChestPrice, false);
    // Item and price are both applied by now, so one save covers the two.
    PlayDataManager::Save();
    Events().UI.UpdateGemUIStatus.Invoke();
    if (ItemBoxResultController* gacha = GachaController.Get()) gacha->Setup(EChest::GEM, *item);
    Events().Quest.OnOpenItemBox.Invoke();
    Events().QV.UpdateIfItemIsFull.Invoke();
}

// Draws all ten items into a list first and touches the player data only once the list is
// complete.
void ShopManager::OnClickGemChestTenButton() {
    if (PlayDataManager::Gem() < GemChestTenPrice) {
        PopupManager::ShowPopup(LackOfCurrencyToast);
        return;
    }
    std::vector<EItem> items;
    // The guaranteed Unique item is drawn outside the rates; the GEM10 rates then decide the other
    // nine.
    if (const std::optional<EItem> unique = RandomItemByGrade(EItemGrade::Unique)) items.push_back(*unique);
    const std::vector<EItemGrade> grades =
        Library::Has<RandomBoxBalanceData>()
            ? Library::RandomBoxRate().PickMultiple(EChest::GEM10, GemChestTenCount - 1)
            : std::vector<EItemGrade>{};
    for (EItemGrade grade : grades) {
        // A grade without an item is skipped here and shows up in the count: one miss leaves 9
        // items instead of 10.
        if (const std::optional<EItem> item = RandomItemByGrade(grade)) items.push_back(*item);
    }
    // Ten paid for, ten given: a draw that found nothing refuses the whole purchase.
    if (items.size() != static_cast<std::size_t>(GemChestTenCount)) {
        Engine::Log::Error(Category, "the ten gem chests drew {} item(s); nothing is bought", items.size());
        return;
    }
    // Sorted before use, so the player data and the presentation receive the items in the same
    // order.
    ChestDraw::SortByGradeOrder(items);
    for (EItem item : items) PlayDataManager::AddItem(item);
    PlayDataManager::UpdateGem(-GemChestTenPrice, false);
    PlayDataManager::Save();
    Events().UI.UpdateGemUIStatus.Invoke();
    // The presentation is told GEM, as for the single chest; GEM10 serves here just to choose the
    // rates.
    if (ItemBoxResultController* gacha = GachaController.Get()) gacha->Setup(EChest::GEM, items);
    Events().Quest.OnOpenItemBox.Invoke();
    Events().QV.UpdateIfItemIsFull.Invoke();
}

void ShopManager::OnClickGoldChestButton() {
    if (PlayDataManager::Gold() < GoldChestPrice) {
        PopupManager::ShowPopup(LackOfCurrencyToast);
        return;
    }
    // As with the gem chest, an empty draw leaves before gold is spent.
    const std::optional<EItem> item = RandomItemByGrade(Pick(EChest::GOLD));
    if (!item) return;
    PlayDataManager::UpdateGold(-GoldChestPrice, false);
    PlayDataManager::AddItem(*item);
    PlayDataManager::Save();
    Events().UI.UpdateGoldUIStatus.Invoke();
    if (ItemBoxResultController* gacha = GachaController.Get()) gacha->Setup(EChest::GOLD, *item);
    Events().Quest.OnOpenItemBox.Invoke();
    Events().QV.UpdateIfItemIsFull.Invoke();
}

void ShopManager::OnClickDailyChestButton() {
    // The chest follows the trusted clock alone: without it, or before today's runs, it stays shut.
    if (!WorldTimeAPIReciever::IsValid()) return;
    const Engine::DateTime now = WorldTimeAPIReciever::Local();
    // Compares calendar days, not 24 hours: a chest opened at 23:50 can be opened again at 00:10,
    // once the new day has enough runs.
    if (now.Date() == PlayDataManager::LastDailyBox().Date()) return;
    // The runs are counted for the day of the trusted time, the same value that is stored as the
    // opening time below.
    if (PlayDataManager::GetTodayPlayCount(now) < Library::PlayCountToUnlockDailyBox) return;
    const std::optional<EItem> item = RandomItemByGrade(Pick(EChest::DAILY));
    if (!item) return;
    PlayDataManager::AddItem(*item);
    PlayDataManager::Save();
    PlayDataManager::SetTodayDailyBoxOpen(now);
    if (ItemBoxResultController* gacha = GachaController.Get()) gacha->Setup(EChest::DAILY, *item);
    // The qualified type name is needed: inside the class the plain name means the member, not the
    // type.
    if (Quorvel::DailyTimerController* timer = DailyTimerController.Get()) timer->CheckTime();
    Events().QV.CheckShopButtonIssue.Invoke();
    Events().QV.UpdateIfItemIsFull.Invoke();
}

// ---- The advertisement chest ----

void ShopManager::OnClickAdChestButton() {
    if (!AdsManager::IsAdsReady()) {
        PopupManager::ShowPopup(NoMoreAdsToast);
        return;
    }
    // The answer comes through a callback, and the shop may be gone by then; the Ref turns that
    // case into no action.
    Engine::Ref<ShopManager> self(this);
    AdsManager::ShowRewardAd([self](RewardedAdResult result, const std::string& message) {
        if (ShopManager* shop = self.Get()) shop->OnAdResult(result, message);
    });
}

// A finished advertisement just sets a flag, and Update raises the success event from the frame
// loop. Failed and Skipped raise their events right here; NOAD changes nothing.
void ShopManager::OnAdResult(RewardedAdResult result, const std::string& message) {
    switch (result) {
        case RewardedAdResult::Finished:
            IsSuccessWatchAd = true;
            break;
        case RewardedAdResult::Failed:
            Engine::Log::Info(Category, "the advertisement chest's advertisement failed: {}", message);
            Events().Shop.OnFailedWatchAd.Invoke();
            break;
        case RewardedAdResult::Skipped:
            Events().Shop.OnSkippedWatchAd.Invoke();
            break;
        case RewardedAdResult::NOAD:
            break;
    }
}

void ShopManager::Update() {
    if (!IsSuccessWatchAd) return;
    // Cleared before the event goes out, so one finished advertisement is rewarded once.
    IsSuccessWatchAd = false;
    Events().Shop.OnSuccessWatchAd.Invoke();
}

void ShopManager::OnSuccessWatchAd() {
    const std::optional<EItem> item = RandomItemByGrade(Pick(EChest::AD));
    if (item) {
        PlayDataManager::AddItem(*item);
        // Must be stored before RunCoolTime below: AdTimerController measures the cool-down from
        // this time, and with the old value it could find it already over.
        PlayDataManager::SetLastAdWatchDateTime(WorldTimeAPIReciever::Local());
        PlayDataManager::Save();
        if (ItemBoxResultController* gacha = GachaController.Get()) gacha->Setup(EChest::AD, *item);
        Events().Quest.OnOpenItemBox.Invoke();
    }
    if (Quorvel::AdTimerController* timer = AdTimerController.Get()) timer->RunCoolTime();
    // Announces the chest as not ready after a watched advertisement; a later notification from
    // the timer or the advertisement loading can make it ready again.
    Events().QV.SetAdBoxReady.Invoke(false);
    Events().QV.CheckShopButtonIssue.Invoke();
    Events().QV.UpdateIfItemIsFull.Invoke();
}

// No watch time is stored, so a failed advertisement starts no new cool-down; the chest is not
// ready until readiness is announced again.
void ShopManager::OnFailedWatchAd() {
    Events().QV.SetAdBoxReady.Invoke(false);
    Events().QV.CheckShopButtonIssue.Invoke();
}

// Same outcome as a failure: no item, no new cool-down.
void ShopManager::OnSkippedWatchAd() {
    Events().QV.SetAdBoxReady.Invoke(false);
    Events().QV.CheckShopButtonIssue.Invoke();
}

void ShopManager::OnAdLoadingStatusChanged(bool isLoaded) {
    const Quorvel::AdTimerController* timer = AdTimerController.Get();
    // An advertisement loaded during the cool-down must not make the chest ready. The load is not
    // lost, since the timer asks IsAdsReady itself when the cool-down ends.
    if (timer && timer->IsCoolTimeRunning) return;
    Events().QV.SetAdBoxReady.Invoke(isLoaded);
    Events().QV.CheckShopButtonIssue.Invoke();
    Events().QV.UpdateIfItemIsFull.Invoke();
}

// ---- Gold packs ----

void ShopManager::BuyGoldPack(GoldPack pack, const std::string& picture) {
    if (PlayDataManager::Gem() < pack.Gems) {
        PopupManager::ShowPopup(LackOfCurrencyToast);
        return;
    }
    PlayDataManager::UpdateGold(pack.Gold, false);
    PlayDataManager::UpdateGem(-pack.Gems, false);
    PlayDataManager::Save();
    // Only the gem counter is refreshed here; the gold counter follows with the popup's firework.
    Events().UI.UpdateGemUIStatus.Invoke();
    // Shown first: its first showing subscribes it to the purchase event.
    PopupManager::ShowPopup(BuyCurrencyPopup);
    Events().Shop.OnBuyCurrency.Invoke(Picture(picture), EPayment::Gold, pack.Gold);
}

// ---- Going to the shop from elsewhere ----

void ShopManager::OnClickGoToShop() {
    // Registered before the message is sent, so the showing it leads to finds the slide waiting.
    OnShowFinishAction.AddListener(this, &ShopManager::Slide);
    SendUIFlowMessage(UIFlowMessage::ToShop);
}

void ShopManager::Slide() {
    // Removes itself, so the slide happens once and later ordinary openings keep their scroll
    // position.
    OnShowFinishAction.RemoveListener(this, &ShopManager::Slide);
    // A slide still under way would pull the page towards the same target from another start.
    StopRoutine(sliding);
    if (Owner().ActiveInHierarchy()) sliding = StartRoutine(Sliding());
}

Engine::Routine ShopManager::Sliding() {
    Engine::ScrollView* scroll = FullScroll.Get();
    if (!scroll) co_return;
    const Engine::AnimationCurve curve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    const float start = scroll->VerticalNormalizedPosition();
    for (float t = 0.0f; t < 1.0f;) {
        // Dividing by 0.3 makes the slide last 0.3 seconds: a frame of 0.03 s advances t by 0.1,
        // so about ten frames.
        t += Engine::Time::DeltaTime() / 0.3f;
        // Looked up again in each frame, since the view can disappear while the routine waits.
        if (Engine::ScrollView* s = FullScroll.Get())
            s->SetVerticalNormalizedPosition(Engine::Mathf::Lerp(start, ChestScrollPosition, curve.Evaluate(t)));
        co_await Engine::Wait::NextFrame();
    }
    sliding.Reset();
}

}  // namespace Quorvel
