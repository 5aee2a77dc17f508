#pragma once
// The rank-pass ladder popup: one row per order (highest on top), the row of
// the next order with its progress bar and the laurel glow, and a window of
// rows around it that grows by a block when the player drags past either end.
// Rows are made on the first showing; every showing and every claim
// recolours them.

#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "ui/PopupParent.h"

namespace Quorvel::Engine {
class ScrollView;
class Text;
class RectTransform;
}  // namespace Quorvel::Engine

namespace Quorvel {

class RankPassDisplayRow;

class RankPassController : public PopupParent {
public:
    /// One per order, indexed by Order.
    std::vector<Engine::Ref<RankPassDisplayRow>> Rows;
    Engine::Ref<Engine::ScrollView> Scroll;
    Engine::Ref<Engine::Text> CurrentRank;
    Engine::Ref<Engine::RectTransform> RankLaurelGlow;
    Engine::Ref<Engine::Button> CloseButton;
    int LowestOrder = 0;
    int HighestOrder = 10;
    int TargetOrder = 0;
    int AdditionalRowOpenCount = 20;
    float MoreThreshold = 0.01f;

    void Update() override;
    void OnDisable() override;

    /// Recolours the rows and lays out the window around the next order.
    void OnOpenRankPassDetails();
    /// The window's growth while the list is dragged past an end (`position`: 1 = top).
    void OnDragScroll(float position);

protected:
    void Initialize() override;
    void Setup() override;

private:
    void UpdateRankPassRows();
    void ShowWindow();
    bool waiting = false;
    /// Frames left in which the scroll position is set again: rows shown or hidden change the content's size
    /// only when the layout next runs.
    int scrollFrames = 0;
    float scrollTarget = 0.0f;
};

}  // namespace Quorvel
