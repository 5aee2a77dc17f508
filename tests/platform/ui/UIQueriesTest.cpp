// The screen queries answer as a real tap and a player's eye would: drawing
// order, masks, canvas groups and canvases above decide what shows.

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITestScene.h"

using namespace Quorvel::Engine;
using namespace Quorvel::Engine::Testing;

namespace {

struct QueryScene : UITestScene {
    Text& Label(const std::string& name, Vec2 center, RectTransform* parent) {
        Text& text = Element(name, center, {100, 60}, parent).Owner().AddComponent<Text>();
        text.SetText(name);
        return text;
    }
    bool Shown(const Component& c, float minAlpha = 0.001f) {
        const auto rect = UISystem::ScreenRectOf(*c.Owner().GetComponent<RectTransform>());
        return rect && ui.IsShownAt(c.Owner(), rect->Center(), minAlpha);
    }
};

}  // namespace

TEST(PlatformUIQueries, AnElementShowsUnlessSomethingDrawnAboveItCoversIt) {
    QueryScene s;
    Image& panel = s.ImageElement("panel", {400, 1000}, {600, 400});
    Text& onPanel = s.Label("onPanel", {300, 200}, &panel.Rect());
    Image& button = s.ImageElement("button", {1000, 1000}, {200, 100});
    button.Owner().AddComponent<Button>();
    Text& buttonLabel = s.Label("buttonLabel", {100, 50}, &button.Rect());
    Image& viewport = s.ImageElement("viewport", {400, 400}, {200, 200});
    viewport.Owner().AddComponent<RectMask2D>();
    Text& inside = s.Label("inside", {100, 100}, &viewport.Rect());
    Text& clipped = s.Label("clipped", {400, 100}, &viewport.Rect());
    // A clear hit area drawn after the panel: it takes the taps there but hides nothing.
    Image& catcher = s.ImageElement("catcher", {400, 1000}, {150, 150});
    catcher.Tint = Color::Clear();
    Button& catcherButton = catcher.Owner().AddComponent<Button>();
    s.runtime.RunFrame();

    EXPECT_TRUE(s.Shown(onPanel)) << "a parent's graphic is drawn under its children";
    EXPECT_TRUE(s.Shown(buttonLabel));
    EXPECT_TRUE(s.Shown(inside));
    EXPECT_FALSE(s.Shown(clipped)) << "outside its mask";
    EXPECT_EQ(s.ui.TapTargetAt(UISystem::ScreenRectOf(onPanel.Rect())->Center()), &catcherButton);

    // A popup drawn later covers the button but not its own text; fading decides with the threshold.
    Image& popup = s.ImageElement("popup", {1000, 1000}, {400, 400});
    Text& popupText = s.Label("popupText", {200, 300}, &popup.Rect());
    CanvasGroup& fade = popup.Owner().AddComponent<CanvasGroup>();
    fade.Alpha = 0.3f;
    s.runtime.RunFrame();
    EXPECT_FALSE(s.Shown(buttonLabel));
    EXPECT_EQ(s.ui.TapTargetAt(UISystem::ScreenRectOf(button.Rect())->Center()), nullptr);
    EXPECT_TRUE(s.Shown(popupText));
    EXPECT_FALSE(s.Shown(popupText, 0.5f)) << "not yet half faded in";

    // A canvas above covers everything of the lower one.
    Canvas& overlay = Canvas::Create(s.runtime.GetScene(), "overlay", 5);
    RectTransform& cover = RectTransform::Create(s.runtime.GetScene(), "cover", &overlay.Rect());
    cover.SetStretch();
    cover.Owner().AddComponent<Image>();
    s.runtime.RunFrame();
    EXPECT_FALSE(s.Shown(onPanel));
    overlay.SetEnabled(false);
    EXPECT_TRUE(s.Shown(onPanel));
}

TEST(PlatformUIQueries, TapTargetsAreListedInDrawingOrderWithTheirScreenPixels) {
    QueryScene s;
    Image& first = s.ImageElement("first", {1000, 1000}, {200, 100});
    Button& firstButton = first.Owner().AddComponent<Button>();
    s.ImageElement("plain", {300, 300}, {100, 100});
    Image& second = s.ImageElement("second", {300, 1000}, {200, 100});
    Button& secondButton = second.Owner().AddComponent<Button>();
    s.runtime.RunFrame();

    EXPECT_EQ(s.ui.TapTargets(), (std::vector<Component*>{&firstButton, &secondButton}));
    const auto rect = UISystem::ScreenRectOf(first.Rect());
    ASSERT_TRUE(rect);
    // Canvas scale 0.5 and y down: the top edge at canvas y 1050 is 1480 - 525 pixels from the top.
    EXPECT_EQ(*rect, (UIRect{450, 955, 100, 50}));
    EXPECT_EQ(s.ui.TapTargetAt(rect->Center()), &firstButton);

    first.Owner().SetActive(false);
    EXPECT_EQ(s.ui.TapTargets(), (std::vector<Component*>{&secondButton}));
    s.canvas.SetEnabled(false);
    EXPECT_TRUE(s.ui.TapTargets().empty());
    EXPECT_FALSE(UISystem::ScreenRectOf(second.Rect())) << "no enabled canvas draws it";
}
