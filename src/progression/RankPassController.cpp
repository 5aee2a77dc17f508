/*
 * Drives the ladder popup: it fills the rows from the rank pass's setup data, marks the next
 * order, and shows only a window of rows around it. Setup and each looks change lead to
 * OnOpenRankPassDetails, which rebuilds all of that and resets the scroll. Update then repeats the
 * scroll for two frames and feeds drags to OnDragScroll, which widens the window.
 */
#include "progression/RankPassController.h"

#include <algorithm>

#include "data/PlayDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "progression/RankPassDisplayRow.h"
#include "progression/RankPassManager.h"
#include "progression/RankPassTexts.h"
#include "progression/RankPassViewBuilder.h"

namespace Quorvel {

// Can run again without harm: rows are built only while the list is empty, and the old close
// listener is removed before the new one is added.
void RankPassController::Initialize() {
    if (RankPassManager* pass = RankPassManager::Instance()) pass->UpdateRankPassSetupData();
    if (Rows.empty()) {
        if (Engine::ScrollView* scroll = Scroll.Get()) Rows = BuildRankPassRows(Owner().GetScene(), *scroll);
    }
    if (Engine::Button* button = CloseButton.Get()) {
        button->OnClick.RemoveListeners(this);
        button->OnClick.AddListener(this, [] {
            if (RankPassManager* pass = RankPassManager::Instance()) pass->OnClickCloseButton();
        });
    }
}

// Subscribes for as long as the popup is shown; OnDisable ends it.
void RankPassController::Setup() {
    if (RankPassManager* pass = RankPassManager::Instance()) {
        pass->OnLooksChanged.RemoveListeners(this);
        pass->OnLooksChanged.AddListener(this, [this] { OnOpenRankPassDetails(); });
        pass->UpdateRankPassSetupData();
    }
    OnOpenRankPassDetails();
}

void RankPassController::OnDisable() {
    if (RankPassManager* pass = RankPassManager::Instance()) pass->OnLooksChanged.RemoveListeners(this);
    PopupParent::OnDisable();
}

void RankPassController::Update() {
    PopupParent::Update();
    if (scrollFrames > 0) {
        --scrollFrames;
        if (Engine::ScrollView* scroll = Scroll.Get()) scroll->SetVerticalNormalizedPosition(scrollTarget);
    }
    if (const Engine::ScrollView* scroll = Scroll.Get(); scroll && scroll->IsDragging())
        OnDragScroll(scroll->VerticalNormalizedPosition());
}

void RankPassController::OnOpenRankPassDetails() {
    UpdateRankPassRows();
    const RankPassLadderLayout layout = RankPassManager::LadderLayout(PlayDataManager::RankPass().RankScore);
    // Clears every row first, because the next order may have moved since the last call and its
    // old row would keep its bar.
    for (const auto& ref : Rows) {
        if (RankPassDisplayRow* row = ref.Get()) row->ShowProgress(false, 0.0f);
    }
    TargetOrder = layout.TargetOrder;
    if (TargetOrder >= 0 && TargetOrder < static_cast<int>(Rows.size()) && layout.Progress) {
        if (RankPassDisplayRow* row = Rows[static_cast<std::size_t>(TargetOrder)].Get()) {
            row->ShowProgress(true, *layout.Progress);
            if (Engine::RectTransform* glow = RankLaurelGlow.Get()) {
                glow->GetTransform().SetParent(&row->GetTransform(), false);
                // First among the row's children, so the glow is drawn behind the others.
                glow->GetTransform().SetSiblingIndex(0);
                glow->AnchoredPosition = {0.0f, 0.0f};
            }
        }
    }
    LowestOrder = layout.LowestOrder;
    // Clamped to the rows that exist; with no rows it becomes -1.
    HighestOrder = std::min(layout.HighestOrder, static_cast<int>(Rows.size()) - 1);
    ShowWindow();
    waiting = false;
    scrollTarget = RankPassManager::ScrollPositionOf(TargetOrder, LowestOrder, HighestOrder);
    scrollFrames = 2;
    if (Engine::ScrollView* scroll = Scroll.Get()) scroll->SetVerticalNormalizedPosition(scrollTarget);
}

void RankPassController::UpdateRankPassRows() {
    const RankPassManager* pass = RankPassManager::Instance();
    if (!pass) return;
    const int rank = RankPassManager::GetCurrentRank();
    if (Engine::Text* text = CurrentRank.Get()) text->SetText(RankPassTexts::RankLabel(rank));
    for (const RankPassRowSetupData& data : pass->ListRowSetupData) {
        if (data.Order < 0 || data.Order >= static_cast<int>(Rows.size())) continue;
        if (RankPassDisplayRow* row = Rows[static_cast<std::size_t>(data.Order)].Get()) row->Show(data, rank);
    }
}

void RankPassController::ShowWindow() {
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const int order = static_cast<int>(i);
        if (RankPassDisplayRow* row = Rows[i].Get())
            row->Owner().SetActive(order >= LowestOrder && order <= HighestOrder);
    }
}

// Growth takes two steps: dragging beyond an end by more than t arms it, and coming back within t
// of that end adds the rows. For orders 0 to 10, t is 0.01 / (10 / 30) = 0.03, so passing 1.03 and
// returning to 1.02 raises the top to 30, if that many rows exist. A longer window gives a smaller
// t, as the position is a share of the whole length.
void RankPassController::OnDragScroll(float position) {
    const int span = std::max(1, HighestOrder - LowestOrder);
    const float t = MoreThreshold / (static_cast<float>(span) / 30.0f);
    if (!waiting) {
        if (position > 1.0f + t || position < -t) waiting = true;
        return;
    }
    const int last = static_cast<int>(Rows.size()) - 1;
    if (position >= 1.0f && position < 1.0f + t) {
        HighestOrder = std::min(HighestOrder + AdditionalRowOpenCount, last);
    } else if (position > -t && position <= 0.0f) {
        LowestOrder = std::max(LowestOrder - AdditionalRowOpenCount, 0);
    } else {
        // Still too far out, or already back inside the list: growth stays armed for a later call.
        return;
    }
    ShowWindow();
    waiting = false;
}

}  // namespace Quorvel
