/*
 * Shows the skin board and keeps it in step with the skin being browsed. The board state comes
 * from BallSkinStore when the browsed index changes or the buy popup closes, and Show stores it in
 * Board and writes the texts. OnEnable switches on the floor, sets the selector and subscribes to
 * language changes; OnDisable undoes the floor and the subscription. The stored Board allows the
 * texts to be written again without asking the store.
 */
#include "progression/BallSkinBoardViewer.h"

#include "ball/BallSkinLibrary.h"
#include "content/Library.h"
#include "content/ProgressionContent.h"
#include "data/PlayDataManager.h"
#include "events/GameEvents.h"
#include "events/PopupEvent.h"
#include "events/UIEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"
#include "progression/BallSkinSelectorController.h"

namespace Quorvel {

namespace {
// Without a selector this reads index 0, and an index that matches no ball falls back to Basic, so
// callers always get a usable name.
EBallName Browsed(const Engine::Ref<BallSkinSelectorController>& selector) {
    const BallSkinSelectorController* s = selector.Get();
    return EnumFromInt<EBallName>(s ? s->SelectedIndex : 0).value_or(EBallName::Basic);
}
}  // namespace

void BallSkinBoardViewer::Awake() {
    Events().UI.OnBallIndexChange.AddListener(this, [this](int index) {
        // The listener is added in Awake and stays while the tab is hidden, so index changes are
        // ignored until the tab is active.
        if (!Owner().ActiveInHierarchy()) return;
        if (auto ball = EnumFromInt<EBallName>(index)) Show(BallSkinStore::ShowBoard(*ball));
    });
    Events().Popup.OnCloseSkinBuyPopup.AddListener(this, [this] {
        // The store may return no board, and then the one on screen stays.
        if (auto board = BallSkinStore::OnCloseSkinBuyPopup(Browsed(Selector))) Show(*board);
    });
}

void BallSkinBoardViewer::OnEnable() {
    if (Engine::GameObject* floor = Floor.Get()) floor->SetActive(true);
    if (BallSkinSelectorController* selector = Selector.Get()) {
        // The selector is woken before it is set to the selected skin, and the index text is read
        // after both because it comes from the selector.
        selector->WakeUp();
        selector->Setup(static_cast<int>(PlayDataManager::GetSelectedBallSkin(false)));
    }
    RefreshIndex();
    // A language switch while the tab is shown rewrites the board in the new language.
    if (Engine::UISystem* ui = Engine::UISystem::Of(Owner().GetScene().GetRuntime())) {
        ui->Locale().OnLanguageChanged.AddListener(this, [this](const std::string&) {
            // An empty NameKey means no board has been shown yet. Passing Board itself makes the
            // assignment in Show a harmless self-assignment, after which all texts are translated
            // again.
            if (!Board.NameKey.empty()) Show(Board);
        });
        // Remembered so that OnDisable removes the handler from the same object it was added to.
        // Without that removal, every reopening of the tab would add another handler.
        subscribedLocale = &ui->Locale();
    }
}

void BallSkinBoardViewer::OnDisable() {
    if (subscribedLocale) subscribedLocale->OnLanguageChanged.RemoveListeners(this);
    subscribedLocale = nullptr;
    if (Engine::GameObject* floor = Floor.Get()) floor->SetActive(false);
}

// Only the index text is refreshed here; the board is rewritten through OnBallIndexChange.
void BallSkinBoardViewer::OnClickLeft() {
    if (BallSkinSelectorController* selector = Selector.Get()) selector->OnClickLeft();
    RefreshIndex();
}

void BallSkinBoardViewer::OnClickRight() {
    if (BallSkinSelectorController* selector = Selector.Get()) selector->OnClickRight();
    RefreshIndex();
}

void BallSkinBoardViewer::OnClickBuy() {
    BallSkinStore::OnClickBuyButton(Browsed(Selector));
}

void BallSkinBoardViewer::RefreshIndex() {
    const BallSkinSelectorController* selector = Selector.Get();
    if (Engine::Text* navi = IndexNavi.Get(); navi && selector) navi->SetText(selector->IndexText());
}

void BallSkinBoardViewer::Show(const BallSkinBoardState& board) {
    Board = board;
    if (Engine::Text* name = BallName.Get()) {
        // Without a translation the skin's own name stands in for its key.
        std::string text = ProgressionContent::Translate(board.NameKey);
        // The name comes from the browsed skin and not from the board, so the selector must
        // already stand on the skin the board describes.
        if (text == board.NameKey) text = std::string(EnumName(Browsed(Selector)));
        name->SetText(text);
    }
    const auto Translate = [](std::string_view key) { return ProgressionContent::Translate(key); };
    std::string status;
    // The order of these cases matters: a skin that has just been unlocked says so first, even if
    // the board already counts it as owned.
    if (board.PadlockOpening) {
        status = Translate("SKIN_UNLOCKED");
    } else if (board.Have == EHave::Have) {
        // An owned skin under the camera is the one worn in play.
        status = Translate("SKIN_EQUIPPED");
    } else if (board.PriceTagShown) {
        // Joins the locked text, two spaces, the price and the currency noun, so a price text of
        // 500 reads like "Locked  500 Gold".
        status = Translate("SKIN_LOCKED") + "  " + board.PriceText + " " +
                 Translate(board.Currency == EPayment::Gem ? "NOUN_GEM" : "NOUN_GOLD");
    } else {
        // A skin that cannot be bought says how it is earned.
        const BallSkinData* skin =
            Library::Has<BallSkinLibrary>() ? Library::BallSkin().Get(Browsed(Selector)) : nullptr;
        // Without a skin library, a skin entry or an achievement text, the plain locked text is
        // shown.
        status = skin && !skin->AchievementDetailKey.empty() ? Translate(skin->AchievementDetailKey)
                                                             : Translate("SKIN_LOCKED");
    }
    if (Engine::Text* text = Status.Get()) text->SetText(status);
    // The buy button is offered only for a skin whose state is None.
    if (Engine::GameObject* buy = BuyButton.Get()) buy->SetActive(board.Have == EHave::None);
}

}  // namespace Quorvel
