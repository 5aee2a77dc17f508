/*
 * Tests the full-screen fader, which changes the alpha of a canvas group step by step and calls
 * back when it is done. A fade-in goes from covered to clear and then switches the object off,
 * while a fade-out goes from clear to covered and leaves it on. The tests advance single frames
 * and check step counts, alpha and callbacks, also with game time slowed or stopped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameTestRuntime.h"
#include "fx/FullScreenFader.h"
#include "fx/UITweenTemplates.h"
#include "platform/core/Runtime.h"

namespace Quorvel {
namespace {

class UIFullScreenFader : public ::testing::Test {
protected:
    void SetUp() override {
        go = &BuildFullScreenFader(rt.GetScene(), nullptr);
        fader = go->GetComponent<FullScreenFader>();
        group = go->GetComponent<Engine::CanvasGroup>();
        rt.RunFrame();
    }
    GameTestRuntime rt;
    Engine::GameObject* go = nullptr;
    FullScreenFader* fader = nullptr;
    Engine::CanvasGroup* group = nullptr;
};

TEST_F(UIFullScreenFader, FadeTakesOneStepPerSixtiethOfRealTimeWhateverTheTimeScale) {
    EXPECT_FALSE(go->ActiveSelf()) << "switched off when first run";
    struct Case {
        float timeScale;
        float duration;
        int steps;
    };
    // Steps are duration times 60: 0.3 s gives 18 and 0.5 s gives 30, whatever the time scale. A
    // duration of zero still takes one step.
    for (const Case& c : {Case{1.0f, 0.3f, 18}, Case{0.1f, 0.3f, 18}, Case{0.0f, 0.5f, 30}, Case{1.0f, 0.0f, 1}}) {
        Engine::Time::SetTimeScale(c.timeScale);
        int done = 0;
        fader->FadeIn(c.duration, [&] { ++done; });
        EXPECT_TRUE(go->ActiveSelf());
        EXPECT_FLOAT_EQ(group->Alpha, 1.0f);
        int frames = 0;
        // The limit makes a fade that never ends fail the step check instead of hanging the test.
        while (fader->IsFading() && frames < 100) {
            rt.RunFrame();
            ++frames;
        }
        EXPECT_EQ(frames, c.steps) << c.timeScale << " " << c.duration;
        EXPECT_EQ(fader->Steps(), c.steps);
        EXPECT_EQ(done, 1);
        EXPECT_FLOAT_EQ(group->Alpha, 0.0f);
        EXPECT_FALSE(go->ActiveSelf()) << "a fade-in ends switched off";
    }
}

TEST_F(UIFullScreenFader, FadeOutCoversAndANewFadeReplacesARunningOne) {
    std::vector<const char*> order;
    fader->FadeOut(0.3f, [&] { order.push_back("first"); });
    rt.RunFrames(9);
    // Nine of 18 steps are done, so alpha is halfway.
    EXPECT_NEAR(group->Alpha, 0.5f, 0.01f);
    fader->FadeOut(0.1f, [&] { order.push_back("second"); });
    EXPECT_FLOAT_EQ(group->Alpha, 0.0f) << "a fade-out starts from clear";
    // Long enough for both the new fade's 6 steps and the 9 that the first had left. The first
    // callback would have shown up by now if it were still pending.
    rt.RunFrames(30);
    EXPECT_EQ(order, std::vector<const char*>{"second"});
    EXPECT_FLOAT_EQ(group->Alpha, 1.0f);
    EXPECT_TRUE(go->ActiveSelf()) << "the screen stays covered";
}

}  // namespace
}  // namespace Quorvel
