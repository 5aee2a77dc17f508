#include "progression/RankController.h"

#include <algorithm>

#include "data/RecordManager.h"
#include "events/UIEvent.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/RankPassTables.h"
#include "events/GameEvents.h"

namespace Quorvel {

namespace {
constexpr Engine::Vec2 ShiftFrom{-270.0f, 0.0f};
}

void RankController::Awake() {
    Events().UI.ShowRank.AddListener(this, [this] { ShowRank(); });
}

void RankController::ShowRank() {
    ShownRank = RankPassTables::Current().GetScoreRank(RecordManager::CumulativeScore());
    if (Engine::Text* text = ScoreView.Get()) text->SetText(std::to_string(ShownRank));
    frac = 0.0f;
    if (Engine::RectTransform* shift = Shift.Get()) shift->AnchoredPosition = ShiftFrom;
}

void RankController::Update() {
    if (frac >= 1.0f) return;
    frac = std::min(1.0f, frac + Engine::Time::DeltaTime() / 0.3f);
    const float t = frac * frac * (3.0f - 2.0f * frac);
    if (Engine::RectTransform* shift = Shift.Get()) shift->AnchoredPosition = ShiftFrom * (1.0f - t);
}

}  // namespace Quorvel
