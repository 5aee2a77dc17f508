/*
 * Show puts the panel at ShiftFrom and resets frac; Update then advances frac each frame until the
 * panel rests at zero offset.
 */
#include "progression/RankViewer.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "play/ScoreViewer.h"

namespace Quorvel {

void RankViewer::Show(int rank) {
    if (Engine::RectTransform* shift = Shift.Get()) {
        shift->Owner().SetActive(true);
        shift->AnchoredPosition = ShiftFrom;
    }
    if (ScoreViewer* score = ScoreView.Get()) score->Roll(rank, true);
    frac = 0.0f;
}

void RankViewer::Update() {
    if (frac >= 1.0f) return;
    // A frame of 0.03 s adds 0.1, and the cap makes the last step exactly 1.
    frac = std::min(1.0f, frac + Engine::Time::DeltaTime() / SlideSeconds);
    Engine::RectTransform* shift = Shift.Get();
    if (!shift) return;
    // Unclamped: a curve that overshoots would carry the panel past its place and back.
    const float t = Curve.Evaluate(frac);
    shift->AnchoredPosition = ShiftFrom + (Engine::Vec2{} - ShiftFrom) * t;
    // Sets the exact place, whatever the curve returns at its end.
    if (frac >= 1.0f) shift->AnchoredPosition = {};
}

}  // namespace Quorvel
