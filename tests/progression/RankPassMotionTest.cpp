// The moving parts around the rank pass on the virtual clock (1/60 s a
// frame): the score rank's slide-in and the ladder's marker, waves and glow.

#include <gtest/gtest.h>

#include <cmath>

#include "ProgressionFixture.h"
#include "data/RecordManager.h"
#include "data/RecordManagerState.h"
#include "events/GameEvents.h"
#include "events/UIEvent.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/ScoreViewer.h"
#include "progression/RankController.h"
#include "progression/RankPassArrow.h"
#include "progression/RankPassBGWaver.h"
#include "progression/RankPassLaurelGlow.h"
#include "progression/RankPassTables.h"
#include "progression/RankViewer.h"

namespace Quorvel {

namespace {

class ProgressionRankPassMotion : public ProgressionFixture {
protected:
    Engine::RectTransform& Rect(const char* name, Engine::RectTransform* parent = nullptr) {
        return Engine::RectTransform::Create(runtime->GetScene(), name, parent);
    }
};

}  // namespace

TEST_F(ProgressionRankPassMotion, TheScoreRankRollsToTheRankAndSlidesInOverAThirdOfASecond) {
    Engine::RectTransform& place = Rect("ScoreRank");
    auto& viewer = place.Owner().AddComponent<RankViewer>();
    Engine::RectTransform& shift = Rect("Shift", &place);
    Engine::RectTransform& number = Rect("Rank", &shift);
    auto& text = number.Owner().AddComponent<Engine::Text>();
    auto& score = number.Owner().AddComponent<ScoreViewer>();
    score.Score = Engine::Ref<Engine::Text>(&text);
    viewer.ScoreView = Engine::Ref<ScoreViewer>(&score);
    viewer.Shift = Engine::Ref<Engine::RectTransform>(&shift);
    shift.Owner().SetActive(false);
    auto& rank = store->AddComponent<RankController>();
    rank.Viewer = Engine::Ref<RankViewer>(&viewer);
    runtime->RunFrame();

    const RankPassTables& t = RankPassTables::Current();
    ASSERT_GE(t.ScoreRanks.size(), 4u);
    RecordManager::State().CumulativePlayRecord.CumulativeScore = t.ScoreRanks[3].Cut;
    Events().UI.ShowRank.Invoke();
    EXPECT_TRUE(shift.Owner().ActiveSelf()) << "the hidden panel shows with its first rank";
    EXPECT_EQ(shift.AnchoredPosition, RankViewer::ShiftFrom);

    // Halfway through the slide the ease (flat at both ends) has the panel halfway.
    runtime->RunFrames(9);
    EXPECT_NEAR(shift.AnchoredPosition.x, -135.0f, 12.0f);
    EXPECT_FLOAT_EQ(shift.AnchoredPosition.y, 0.0f);
    runtime->RunFrames(10);
    EXPECT_EQ(shift.AnchoredPosition, (Engine::Vec2{0.0f, 0.0f}));
    EXPECT_FALSE(viewer.Sliding());
    runtime->RunFrames(120);
    EXPECT_EQ(score.FinalScore, t.ScoreRanks[3].Rank);
    EXPECT_EQ(text.GetText(), std::to_string(t.ScoreRanks[3].Rank));

    // A second showing starts from the left again.
    Events().UI.ShowRank.Invoke();
    EXPECT_EQ(shift.AnchoredPosition, RankViewer::ShiftFrom);
}

TEST_F(ProgressionRankPassMotion, TheLadderMarkerHopsAndSpinsTheWavesFollowOneAnotherAndTheGlowsPulseInTurn) {
    Engine::RectTransform& marker = Rect("Marker");
    marker.AnchoredPosition = {0.0f, 105.0f};
    auto& arrow = marker.Owner().AddComponent<RankPassArrow>();

    Engine::RectTransform& area = Rect("Waves");
    auto& waver = area.Owner().AddComponent<RankPassBGWaver>();
    waver.StartPosition = {0.0f, 0.0f};
    waver.LoopEndPosition = {0.0f, -600.0f};
    for (const char* name : {"Wave0", "Wave1", "Wave2"}) waver.Waves.emplace_back(&Rect(name, &area));

    Engine::RectTransform& glowRoot = Rect("Glow");
    auto& laurel = glowRoot.Owner().AddComponent<RankPassLaurelGlow>();
    laurel.GlowDuration = 1.2f;
    laurel.Curve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    for (const char* name : {"Ray0", "Ray1", "Ray2"})
        laurel.Glows.emplace_back(&Rect(name, &glowRoot).Owner().AddComponent<Engine::Image>());

    runtime->RunFrames(30);  // half a second
    // The marker is at the top of its hop and has turned 100 degrees about its vertical axis.
    EXPECT_NEAR(marker.AnchoredPosition.y, 105.0f + arrow.JumpHeight, 2.0f);
    EXPECT_NEAR(arrow.Angle(), 100.0f, 4.0f);
    EXPECT_NEAR(marker.GetTransform().LocalScale().x, std::cos(arrow.Angle() * 3.14159265f / 180.0f), 1e-4f);
    // The waves sit a third of the line apart (phase 0.25, 0.58, 0.92 of the 2 s loop).
    const float phase = waver.Phase();
    EXPECT_NEAR(phase, 0.25f, 0.01f);
    for (int i = 0; i < 3; ++i) {
        const float p = std::fmod(phase + static_cast<float>(i) / 3.0f, 1.0f);
        EXPECT_NEAR(waver.Waves[static_cast<std::size_t>(i)]->AnchoredPosition.y, -600.0f * p, 1.0f) << i;
    }
    // Each glow runs one twelfth of the pulse behind the one before.
    for (int i = 0; i < 3; ++i) {
        float p = laurel.Phase() - static_cast<float>(i) / 12.0f;
        p -= std::floor(p);
        EXPECT_NEAR(laurel.Glows[static_cast<std::size_t>(i)]->Tint.a, p, 1e-3f) << i;
    }

    runtime->RunFrames(30);  // a whole jump: back where the layout put it
    EXPECT_NEAR(marker.AnchoredPosition.y, 105.0f, 2.0f);
    EXPECT_LT(marker.GetTransform().LocalScale().x, 0.0f) << "past a half turn the marker shows its back";
    runtime->RunFrames(60);  // the waves wrap round instead of running off the line
    for (const auto& wave : waver.Waves) {
        EXPECT_LE(wave->AnchoredPosition.y, 0.0f);
        EXPECT_GE(wave->AnchoredPosition.y, -600.0f);
    }
}

}  // namespace Quorvel
