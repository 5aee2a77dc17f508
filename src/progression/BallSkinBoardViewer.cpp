#include "progression/BallSkinBoardViewer.h"

#include "data/PlayDataManager.h"
#include "framework/PopupEvent.h"
#include "framework/UIEvent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "progression/BallSkinSelectorController.h"
#include "progression/ProgressionContent.h"

namespace Quorvel {

namespace {
EBallName Browsed(const Engine::Ref<BallSkinSelectorController>& selector) {
    const BallSkinSelectorController* s = selector.Get();
    return EnumFromInt<EBallName>(s ? s->SelectedIndex : 0).value_or(EBallName::Basic);
}
}  // namespace

void BallSkinBoardViewer::Awake() {
    UIEvent::OnBallIndexChange.AddListener(this, [this](int index) {
        if (!Owner().ActiveInHierarchy()) return;
        if (auto ball = EnumFromInt<EBallName>(index)) Show(BallSkinStore::ShowBoard(*ball));
    });
    PopupEvent::OnCloseSkinBuyPopup.AddListener(this, [this] {
        if (auto board = BallSkinStore::OnCloseSkinBuyPopup(Browsed(Selector))) Show(*board);
    });
}

void BallSkinBoardViewer::OnEnable() {
    if (Engine::GameObject* floor = Floor.Get()) floor->SetActive(true);
    if (BallSkinSelectorController* selector = Selector.Get()) {
        selector->WakeUp();
        selector->Setup(static_cast<int>(PlayDataManager::GetSelectedBallSkin(false)));
    }
    RefreshIndex();
}

void BallSkinBoardViewer::OnDisable() {
    if (Engine::GameObject* floor = Floor.Get()) floor->SetActive(false);
}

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
        if (text == board.NameKey) text = std::string(EnumName(Browsed(Selector)));
        name->SetText(text);
    }
    std::string status;
    if (board.PadlockOpening) {
        status = "UNLOCKED!";
    } else if (board.Have == EHave::Have) {
        status = "OWNED";
    } else if (board.PriceTagShown) {
        status = "LOCKED  " + board.PriceText + (board.Currency == EPayment::Gem ? " GEMS" : " GOLD");
    } else {
        status = "LOCKED  (HOW TO GET?)";
    }
    if (Engine::Text* text = Status.Get()) text->SetText(status);
    if (Engine::GameObject* buy = BuyButton.Get()) buy->SetActive(board.Have == EHave::None);
}

}  // namespace Quorvel
