/*
 * Poses and plays concrete tween components in a simulated runtime and checks what each one
 * changes on its element, such as size, tint, scale, tilt, alpha or active state. A test builds
 * elements in the fixture's scene, wires the component's fields, and then either calls Initialize
 * with a progress value to inspect one pose or starts a move and steps enough frames for it to
 * finish. Progress 0 is the origin and 1 the destination, and the assertions pin which look
 * belongs to which end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameTestRuntime.h"
#include "events/GameEvents.h"
#include "events/UIEvent.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "ui/ButtonResizer.h"
#include "ui/FloatHideUI.h"
#include "ui/GradientButtonResizer.h"
#include "ui/ScreenBrightenTweener.h"
#include "ui/TabButton.h"
#include "ui/UIScaleTween.h"

namespace Quorvel {
namespace {

using Engine::Color;
using Engine::RectTransform;
using Engine::Vec2;

class UITweenSubclasses : public ::testing::Test {
protected:
    RectTransform& Element(const char* name) { return RectTransform::Create(rt.GetScene(), name); }
    GameTestRuntime rt;
};

TEST_F(UITweenSubclasses, ButtonResizerShowsExpandedWhenEnabledAndShrinksToTheDestination) {
    RectTransform& rect = Element("Button");
    auto& image = rect.Owner().AddComponent<Engine::Image>();
    // The object is inactive while the component is added and its fields are filled in, so
    // enabling it later already sees the sizes and the target image. The checks right after
    // SetActive(true) run no frame, so the expanded look must be applied during enabling.
    rect.Owner().SetActive(false);
    auto& resizer = rect.Owner().AddComponent<ButtonResizer>();
    resizer.TargetIsNotThis = false;
    resizer.TargetImage = Engine::Ref<Engine::Image>(&image);
    resizer.ExpandSize = {300, 200};
    resizer.ShrinkSize = {200, 100};
    resizer.Duration = 0.2f;
    rect.Owner().SetActive(true);
    EXPECT_FLOAT_EQ(resizer.ProgressValue(), 0.0f);
    EXPECT_EQ(rect.SizeDelta, (Vec2{300, 200}));
    EXPECT_EQ(image.Tint, resizer.ExpandColor);

    resizer.Shrink();
    // Fifteen frames of 1/60 s make 0.25 s, longer than the 0.2 s Duration, so the move has ended
    // and the size can be compared exactly.
    rt.RunFrames(15);
    EXPECT_EQ(rect.SizeDelta, (Vec2{200, 100}));
    EXPECT_EQ(image.Tint, resizer.ShrinkColor);
    resizer.Expand();
    rt.RunFrames(15);
    EXPECT_EQ(rect.SizeDelta, (Vec2{300, 200}));
}

TEST_F(UITweenSubclasses, GradientButtonSwapsItsTermHalfWayAndSqueezesTheLabel) {
    RectTransform& rect = Element("Navi");
    RectTransform& label = RectTransform::Create(rt.GetScene(), "Label", &rect);
    label.Owner().AddComponent<Engine::Text>();
    auto& term = label.Owner().AddComponent<Engine::LocalizedText>();
    auto& resizer = rect.Owner().AddComponent<GradientButtonResizer>();
    resizer.LabelBody = Engine::Ref<RectTransform>(&label);
    resizer.Label = Engine::Ref<Engine::LocalizedText>(&term);
    rt.RunFrame();
    struct Case {
        float p;
        const char* term;
        float scaleX;
    };
    // The expected width is |1 - 2p|: at 0.49 it is 0.02 and at 0.5 it is 0. The term changes at
    // exactly 0.5, when the label has no width, so the swap is not seen.
    for (const Case& c : {Case{0.0f, "LOBBY_NAVI_START", 1.0f}, Case{0.49f, "LOBBY_NAVI_START", 0.02f},
                          Case{0.5f, "LOBBY_NAVI_HOME", 0.0f}, Case{1.0f, "LOBBY_NAVI_HOME", 1.0f}}) {
        resizer.Initialize(c.p);
        EXPECT_EQ(term.Term(), c.term) << c.p;
        EXPECT_NEAR(label.Owner().GetTransform().LocalScale().x, c.scaleX, 0.05f) << c.p;
    }
}

TEST_F(UITweenSubclasses, FloatHideSwitchesItsPanelOffAtTheDestination) {
    RectTransform& rect = Element("Panel");
    auto& hide = rect.Owner().AddComponent<FloatHideUI>();
    hide.TargetIsNotThis = false;
    hide.Duration = 0.1f;
    rt.RunFrame();
    hide.Initialize(0.25f);
    // A quarter of the progress already gives half of the 90 degree tilt, -45 degrees. The angle
    // is compared as a signed value, so 315 would fail.
    EXPECT_NEAR(rect.Owner().GetTransform().LocalEulerAngles().x, 0.0f - 90.0f * 0.5f, 0.5f)
        << "half way through the tilt at p = 0.25";
    hide.Play();
    // Ten frames last about 0.17 s, which outlasts the 0.1 s Duration.
    rt.RunFrames(10);
    EXPECT_FALSE(rect.Owner().ActiveSelf());
    EXPECT_EQ(rect.AnchoredPosition, hide.EndPosition);
}

TEST_F(UITweenSubclasses, ScaleTweenOvershootsWithItsCurveAndScreenFlashReturnsToDark) {
    RectTransform& rect = Element("Pop");
    auto& scale = rect.Owner().AddComponent<UIScaleTween>();
    scale.TargetIsNotThis = false;
    rt.RunFrame();
    scale.Initialize(0.7f);
    EXPECT_GT(rect.Owner().GetTransform().LocalScale().x, 1.0f) << "the default curve overshoots";
    scale.Initialize(1.0f);
    EXPECT_FLOAT_EQ(rect.Owner().GetTransform().LocalScale().x, 1.0f);

    RectTransform& white = Element("White");
    auto& image = white.Owner().AddComponent<Engine::Image>();
    auto& flash = white.Owner().AddComponent<ScreenBrightenTweener>();
    flash.White = Engine::Ref<Engine::Image>(&image);
    flash.Duration = 0.1f;
    rt.RunFrame();
    flash.Setup();
    EXPECT_FLOAT_EQ(image.Tint.a, 0.0f);
    flash.ToDestination();
    // One frame covers a sixth of a 0.1 s move, so the flash is still early in its progress here,
    // yet the alpha must already be high.
    rt.RunFrame();
    EXPECT_GT(image.Tint.a, 0.8f) << "near the curve's peak";
    rt.RunFrames(10);
    // The flash does not rest at 1 after arriving: progress itself is back at 0, which leaves the
    // image transparent.
    EXPECT_FLOAT_EQ(flash.ProgressValue(), 0.0f);
    EXPECT_FLOAT_EQ(image.Tint.a, 0.0f);
}

TEST_F(UITweenSubclasses, TabButtonRaisesItsClickAndDimsWhenNotChosen) {
    RectTransform& rect = Element("Tab");
    rect.Owner().AddComponent<Engine::Image>();
    auto& button = rect.Owner().AddComponent<Engine::Button>();
    auto& group = rect.Owner().AddComponent<Engine::CanvasGroup>();
    auto& tab = rect.Owner().AddComponent<TabButton>();
    tab.Group = Engine::Ref<Engine::CanvasGroup>(&group);
    std::vector<TabButton*> clicked;
    // The lambda holds the local vector by reference, so the event may only be raised while this
    // test body is running.
    Events().UI.OnClickUpgradableTabButton.AddListener(&rect.Owner(),
                                                       [&](Engine::Ref<TabButton> t) { clicked.push_back(t.Get()); });
    rt.RunFrame();
    button.OnClick.Invoke();
    // Comparing whole vectors demands exactly one event, and that it carries this very tab.
    EXPECT_EQ(clicked, std::vector<TabButton*>{&tab});
    tab.Initialize(0.0f);
    EXPECT_FLOAT_EQ(group.Alpha, 0.5f);
    tab.Initialize(1.0f);
    EXPECT_FLOAT_EQ(group.Alpha, 1.0f);
}

}  // namespace
}  // namespace Quorvel
