/*
 * Checks the path of a pointer from screen position to component: the raycast picks the topmost
 * graphic, and presses, clicks and drags then reach the handlers on it, such as Button, Toggle and
 * ScrollView. Test positions are written in canvas units; Screen converts them where the UI is
 * asked directly, and the scene's scale of 0.5 makes two units one screen pixel. That ratio
 * matters wherever a distance is compared with the drag threshold, which counts screen pixels.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UITestScene.h"

using namespace Quorvel::Engine;
using namespace Quorvel::Engine::Testing;

TEST(PlatformUIRaycast, TopmostTargetWinsAndGroupsCanLetPointersThrough) {
    UITestScene s;
    // Elements are centred on their position, so this image covers 200 to 600 on both axes and the
    // front one 300 to 500. That is why x = 250 hits only this one and (100, 100) hits neither.
    Image& back = s.ImageElement("back", {400, 400}, {400, 400});
    Image& front = s.ImageElement("front", {400, 400}, {200, 200});  // later sibling: drawn on top
    EXPECT_EQ(s.ui.Raycast(s.Screen({400, 400})), &front);
    EXPECT_EQ(s.ui.Raycast(s.Screen({250, 400})), &back) << "outside the front image";
    EXPECT_EQ(s.ui.Raycast(s.Screen({100, 100})), nullptr);

    front.RaycastTarget = false;
    EXPECT_EQ(s.ui.Raycast(s.Screen({400, 400})), &back) << "a graphic that is no raycast target is skipped";
    front.RaycastTarget = true;

    CanvasGroup& group = front.Owner().AddComponent<CanvasGroup>();
    group.BlocksRaycasts = false;
    EXPECT_EQ(s.ui.Raycast(s.Screen({400, 400})), &back) << "a group that does not block lets pointers through";
    group.BlocksRaycasts = true;
    group.Alpha = 0.0f;
    EXPECT_EQ(s.ui.Raycast(s.Screen({400, 400})), &front) << "an invisible group still blocks";

    // A canvas with a higher sorting order is above, whatever the creation order.
    Canvas& overlay = Canvas::Create(s.runtime.GetScene(), "overlay", 5);
    RectTransform& cover = RectTransform::Create(s.runtime.GetScene(), "cover", &overlay.Rect());
    cover.SetStretch();
    Image& coverImage = cover.Owner().AddComponent<Image>();
    s.runtime.RunFrame();
    EXPECT_EQ(s.ui.Raycast(s.Screen({400, 400})), &coverImage);
    // (10, 10) lies outside both images, so only the stretched cover can account for this hit.
    EXPECT_TRUE(s.ui.PointerOverUI(s.Screen({10, 10})));
    // Takes effect on the next raycast without a frame in between. The front image wins again
    // although its group still has alpha 0.
    overlay.SortingOrder = -5;
    EXPECT_EQ(s.ui.Raycast(s.Screen({400, 400})), &front);
    front.Owner().SetActive(false);
    EXPECT_EQ(s.ui.Raycast(s.Screen({400, 400})), &back);
}

namespace {
// Two separate buttons with click counters, so a test can also see a click that lands on the wrong
// one. The listeners capture this, so a scene must stay where it was constructed; a copy's buttons
// would still count into the original.
struct ButtonScene : UITestScene {
    Button& a;
    Button& b;
    int clicksA = 0;
    int clicksB = 0;
    ButtonScene()
        : a(ImageElement("a", {300, 1000}, {200, 100}).Owner().AddComponent<Button>()),
          b(ImageElement("b", {800, 1000}, {200, 100}).Owner().AddComponent<Button>()) {
        a.OnClick.AddListener(nullptr, [this] { ++clicksA; });
        b.OnClick.AddListener(nullptr, [this] { ++clicksB; });
    }
};
}  // namespace

TEST(PlatformUIButton, ClicksOnlyWhenPressedAndReleasedOnIt) {
    const Vec2 onA{300, 1000}, onB{800, 1000}, outside{600, 200};
    // One gesture, from press point to release point, and the clicks expected on the first button.
    // The second button must stay at zero in each case, even when the release happens on it.
    struct Case {
        const char* name;
        Vec2 down, up;
        int clicksA;
    };
    const Case cases[] = {
        {"down and up on the button", onA, onA, 1},
        {"down on it, up on another button", onA, onB, 0},
        {"down on it, up outside", onA, outside, 0},
        {"down outside, up on it", outside, onA, 0},
        {"small wobble inside stays a click", onA, onA + Vec2{8, 0}, 1},
    };
    for (const Case& c : cases) {
        // A new scene for each case starts the counters at zero and leaves no press behind from
        // the case before.
        ButtonScene s;
        s.Drag(c.down, c.up, 1);
        EXPECT_EQ(s.clicksA, c.clicksA) << c.name;
        EXPECT_EQ(s.clicksB, 0) << c.name;
    }
}

TEST(PlatformUIButton, NotInteractableButtonsAndGroupsSwallowTheClick) {
    ButtonScene s;
    s.a.Interactable = false;
    s.Tap({300, 1000});
    EXPECT_EQ(s.clicksA, 0);
    s.a.Interactable = true;
    CanvasGroup& group = s.a.Owner().AddComponent<CanvasGroup>();
    group.Interactable = false;
    s.Tap({300, 1000});
    EXPECT_EQ(s.clicksA, 0) << "a non-interactable canvas group disables the buttons below";
    group.Interactable = true;
    // The same tap now clicks, which shows that the earlier zeros came from the disabled states
    // and not from missing the button. A total of exactly 1 also shows that the swallowed taps are
    // not delivered later.
    s.Tap({300, 1000});
    EXPECT_EQ(s.clicksA, 1);
}

TEST(PlatformUIButton, PressTintsAndScalesUntilRelease) {
    ButtonScene s;
    Image* image = s.a.GetComponent<Image>();
    s.Pointer(PointerPhase::Down, {300, 1000});
    EXPECT_EQ(image->StateTint, s.a.PressedColor);
    EXPECT_FLOAT_EQ(s.a.GetTransform().LocalScale().x, s.a.PressScale);
    s.Pointer(PointerPhase::Up, {300, 1000});
    EXPECT_EQ(image->StateTint, s.a.NormalColor);
    EXPECT_FLOAT_EQ(s.a.GetTransform().LocalScale().x, 1.0f);
    s.a.Interactable = false;
    // No pointer event accompanies this change, so a frame runs before the disabled tint is
    // checked.
    s.runtime.RunFrame();
    EXPECT_EQ(image->StateTint, s.a.DisabledColor);
}

TEST(PlatformUIToggle, FlipsOnClickAndShowsItsCheckmark) {
    UITestScene s;
    Toggle& toggle = s.ImageElement("toggle", {300, 300}, {100, 100}).Owner().AddComponent<Toggle>();
    RectTransform& mark = s.Element("mark", {0, 0}, {50, 50}, toggle.Owner().GetComponent<RectTransform>());
    toggle.Checkmark = Ref<GameObject>(mark.Owner());
    // The state is set before the listener is attached, so the recorded changes come from the two
    // taps alone.
    toggle.SetIsOn(false, false);
    std::vector<bool> changes;
    toggle.OnValueChanged.AddListener(nullptr, [&](bool on) { changes.push_back(on); });
    s.Tap({300, 300});
    s.Tap({300, 300});
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    // The second tap switched the toggle off again, so the linked object must be inactive too.
    EXPECT_FALSE(mark.Owner().ActiveSelf());
}

TEST(PlatformUIPointer, DragPastTheThresholdScrollsInsteadOfClicking) {
    UITestScene s;
    Image& viewImage = s.ImageElement("view", {720, 1480}, {600, 1000});
    ScrollView& scroll = viewImage.Owner().AddComponent<ScrollView>();
    RectTransform& content = s.Element("content", {0, 0}, {600, 3000}, &viewImage.Rect());
    // Anchor and pivot both sit at the top centre, so AnchoredPosition.y is 0 with the top of the
    // content showing and grows as the content is scrolled up.
    content.SetFixed({0.5f, 1}, {0.5f, 1}, {0, 0}, {600, 3000});
    scroll.Content = Ref<RectTransform>(content);
    scroll.Horizontal = false;
    Button& button = s.ImageElement("button", {0, -300}, {400, 200}, &content).Owner().AddComponent<Button>();
    // Re-anchors the button to the content's top edge with its own centre as pivot, so its centre
    // lies 300 units below that edge. The press position further down relies on this.
    button.GetComponent<RectTransform>()->SetFixed({0.5f, 1}, {0.5f, 0.5f}, {0, -300}, {400, 200});
    int clicks = 0;
    button.OnClick.AddListener(nullptr, [&] { ++clicks; });
    s.runtime.RunFrame();

    const Vec2 onButton{720, 1980 - 300};        // the view's top edge is at 1480 + 500
    s.Drag(onButton, onButton + Vec2{0, 6}, 2);  // 3 screen pixels: below the threshold
    EXPECT_EQ(clicks, 1);

    s.Drag(onButton, onButton + Vec2{0, 200}, 4);  // 100 screen pixels
    EXPECT_EQ(clicks, 1) << "a drag is not a click";
    // A bound of half the 200 units dragged leaves open how much of the movement goes into
    // reaching the threshold.
    EXPECT_GT(content.AnchoredPosition.y, 100.0f) << "the scroll view took the drag";
    EXPECT_EQ(button.GetComponent<Image>()->StateTint, button.NormalColor) << "the press was released";
}

TEST(PlatformUIPointer, HandlersReceiveDownUpAndDragEventsWithPositions) {
    // Asks for each kind of pointer event and records the names in order of arrival, together with
    // a copy of the latest event data. The copy is what lets the test look at positions after the
    // gesture is over.
    struct Probe : Component, PointerHandler {
        std::vector<std::string> log;
        PointerEventData last;
        std::uint32_t HandledPointerEvents() const override { return AllPointerEvents; }
        void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
        void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
        void OnPointerEnter(const PointerEventData& e) override { Note("enter", e); }
        void OnPointerExit(const PointerEventData& e) override { Note("exit", e); }
        void OnPointerClick(const PointerEventData& e) override { Note("click", e); }
        void OnBeginDrag(const PointerEventData& e) override { Note("begin", e); }
        void OnDrag(const PointerEventData& e) override { Note("drag", e); }
        void OnEndDrag(const PointerEventData& e) override { Note("end", e); }
        void Note(const char* what, const PointerEventData& e) {
            log.push_back(what);
            last = e;
        }
    };
    UITestScene s;
    Image& image = s.ImageElement("area", {720, 1480}, {1000, 1000});
    Probe& probe = image.Owner().AddComponent<Probe>();
    s.Drag({700, 1400}, {700, 1500}, 2);
    // Two steps of 50 units are 25 screen pixels each, so the first move already passes the
    // threshold and gives both "begin" and the first "drag". Because it became a drag there is no
    // "click", and "up" comes before "end".
    EXPECT_EQ(probe.log, (std::vector<std::string>{"enter", "down", "begin", "drag", "drag", "up", "end", "exit"}));
    // The last event is the exit: it still carries the original press point in screen pixels, next
    // to the release point in canvas units.
    EXPECT_EQ(probe.last.pressPosition, s.Screen({700, 1400}));
    EXPECT_EQ(probe.last.canvasPosition, (Vec2{700, 1500}));
    EXPECT_EQ(s.ui.TouchCount(), 0);
    // The last argument tells the fingers apart; two presses with different ids count as two
    // touches at the same time.
    s.Pointer(PointerPhase::Down, {700, 1400}, 1);
    s.Pointer(PointerPhase::Down, {800, 1400}, 2);
    EXPECT_EQ(s.ui.TouchCount(), 2);
}
