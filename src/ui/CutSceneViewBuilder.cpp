/*
 * Assembles the cut scene's two views under one root and wires them to the rest of the game. The
 * root's LocationController and CutScenePathLayout are created first, because the column and
 * header builders store references to the elements they make in them. After that the pieces work
 * through callbacks: a stage change goes through the installed IStageLocation, which arranges the
 * path and sets up the controller, and the UI flow's slide binding starts the movement. Those
 * callbacks hold Refs and test them on each call, so they do nothing for a component that is gone.
 */
#include "ui/CutSceneViewBuilder.h"

#include <memory>
#include <string>

#include "enemies/DissolveController.h"
#include "fx/ViewBuilderKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UIColorFactor.h"
#include "platform/ui/UIFlow.h"
#include "platform/ui/UIGradient.h"
#include "platform/ui/UISystem.h"
#include "play/LocationController.h"
#include "play/PlayManager.h"
#include "play/RunSeams.h"
#include "state/GameState.h"
#include "ui/CutScenePathLayout.h"

namespace Quorvel {

using namespace ViewBuilderKit;
using Engine::Color;
using Engine::Vec2;

namespace {

constexpr Vec2 BottomLeft{0.0f, 0.0f};
constexpr Vec2 LeftMiddle{0.0f, 0.5f};

// The path is drawn in its own units (a stage every 60), enlarged on the canvas.
constexpr float PathScale = 1.75f;
// This is also the highest stage the path can show: CutScenePathLayout::Arrange clamps its last
// stage to the number of slots built here.
constexpr int PathSlots = 40;
constexpr float ColumnWidth = 300.0f;
constexpr float ColumnHeight = 1500.0f;
constexpr float PathViewportHeight = 1180.0f;
constexpr float HeaderWidth = 1240.0f;
// The marker's centre from the path viewport's left edge, in canvas units.
constexpr float MarkerCentre = 84.0f;
// Used for both the header window and each header's text box, so one header fills the window
// exactly.
constexpr float HeaderHeight = 240.0f;

// A rising stroke and a soft cubic settle; the small overshoot past 1 lands the marker with a nudge.
Engine::AnimationCurve SlideCurve() {
    return Engine::AnimationCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.7f, 1.06f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
}
// The marker leans forward as it sets off and straightens as it lands.
Engine::AnimationCurve LeanCurve() {
    return Engine::AnimationCurve{{0.0f, 0.0f, 4.0f, 4.0f}, {0.35f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}};
}

// A rounded box blended additively: it brightens what lies behind it instead of covering it, which
// is why the colours passed in have low alpha.
Engine::Image& Glow(Engine::Scene& scene, std::string name, Engine::RectTransform* parent, Vec2 anchor, Vec2 position,
                    Vec2 size, Color color, float radius) {
    Engine::Image& glow =
        Box(scene, std::move(name), parent, anchor, position, size, Engine::UISprite::Rounded(radius), color);
    glow.Blend = Engine::BlendMode::Additive;
    return glow;
}

// Three boss markers in a row of slots taller than a marker: a passed marker rises to the slot's top.
void BuildBossRow(Engine::Scene& scene, Engine::RectTransform* column, LocationController& location) {
    Term(scene, "BossCaption", column, Top, {0, -52}, {ColumnWidth, 50}, "CUTSCENE_BOSS", 34,
         WithAlpha(Palette::Magenta, 0.8f), true);
    // The width is an exact fit for three slots of 80 and two gaps of 12: 240 + 24 = 264. Change
    // it together with the slot size, the spacing or the marker count.
    Engine::RectTransform& row = Element(scene, "BossRow", column, Top, {0, -150}, {264, 120});
    auto& layout = row.Owner().AddComponent<Engine::HorizontalLayoutGroup>();
    layout.Spacing = 12.0f;
    layout.ChildAlignment = Engine::TextAnchor::MiddleCenter;
    location.BossLayout = Engine::Ref<Engine::LayoutGroup>(&layout);
    for (int k = 0; k < LocationController::BossMarkerCount; ++k) {
        Engine::RectTransform& slot = Element(scene, "BossSlot" + std::to_string(k), &row, Center, {}, {80, 120});
        // The marker is 80 high in a slot of 120, which leaves 40 units for the rise. The layout
        // group places the slots, so the marker can move inside its slot without disturbing the
        // row.
        Engine::RectTransform& marker = Element(scene, "BossMarker", &slot, BottomLeft, {}, {80, 80});
        Glow(scene, "Halo", &marker, Center, {}, {86, 86}, WithAlpha(Palette::Magenta, 0.12f), 30);
        Engine::Image& face = Box(scene, "Face", &marker, Center, {}, {58, 58}, Engine::UISprite::Rounded(12),
                                  Color(0.4f, 0.1f, 0.3f, 1.0f));
        face.Rect().GetTransform().SetLocalEulerAngles({0, 0, 45});
        // A child of the turned face, so it shares the 45 degree tilt and leaves an even 7 unit
        // border of the face around it.
        Box(scene, "Inner", &face.Rect(), Center, {}, {44, 44}, Engine::UISprite::Rounded(8),
            Color(0.1f, 0.03f, 0.09f, 1.0f));
        // A child of the marker rather than of the face, so the mark stays upright.
        Label(scene, "Mark", &marker, Center, {0, 2}, {80, 80}, "!", 40, Color(0.45f, 0.2f, 0.38f, 1.0f), true);
        // Lit, the dark marker turns bright magenta and its halo comes up.
        auto& effect = marker.Owner().AddComponent<Engine::UIColorFactor>();
        effect.FactorMode = Engine::UIColorFactor::Mode::Add;
        // Added to the face's (0.4, 0.1, 0.3) this gives (1.0, 0.32, 0.78), the lit magenta. The
        // alpha term is 0 so that lighting does not change transparency.
        effect.FactorColor = Color(0.6f, 0.22f, 0.48f, 0.0f);
        effect.IncludeChildren = true;
        // Index k follows the order of the slots in the row; BossRect and BossEffect at the same
        // index must refer to the same marker.
        location.BossRect[k] = Engine::Ref<Engine::RectTransform>(&marker);
        location.BossEffect[k] = Engine::Ref<Engine::UIColorFactor>(&effect);
    }
    Box(scene, "Rule", column, Top, {0, -232}, {220, 3}, Engine::UISprite::Flat(), WithAlpha(Palette::Cyan, 0.35f));
}

// The path: bar, trail, stage slots and the marker, inside a clipped viewport.
void BuildPath(Engine::Scene& scene, Engine::RectTransform* column, LocationController& location,
               CutScenePathLayout& layout) {
    Engine::RectTransform& viewport =
        Element(scene, "PathViewport", column, Bottom, {0, 30}, {ColumnWidth - 20, PathViewportHeight});
    viewport.Pivot = {0.5f, 0.0f};
    // The content is taller than the viewport and moves down to scroll, so the mask is what keeps
    // stages outside the column from showing.
    viewport.Owner().AddComponent<Engine::RectMask2D>();

    // The marker (30 path units in) sits left of centre, the stage numbers to its right.
    const float contentWidth = 2.0f * LocationController::MarkerX;
    // The x offset takes the scale into account: 84 - 30 x 1.75 = 31.5, and the marker's 30 path
    // units add 52.5, which puts its centre at 84. The height leaves one spacing above the last
    // slot: 41 x 60 = 2460.
    Engine::RectTransform& content = Element(scene, "PathContent", &viewport, BottomLeft,
                                             {MarkerCentre - LocationController::MarkerX * PathScale, 0},
                                             {contentWidth, (PathSlots + 1) * LocationController::SlotSpacing});
    // Scaling happens about the pivot. With the bottom-left corner as pivot that corner stays in
    // place, which both the offset above and the layout's scroll formula rely on.
    content.Pivot = BottomLeft;
    content.GetTransform().SetLocalScale({PathScale, PathScale, 1.0f});
    layout.Content = Engine::Ref<Engine::RectTransform>(&content);

    // Makes a vertical strip of height 0; CutScenePathLayout::Arrange gives it a position and
    // length later. The bottom-centre pivot makes it grow upward from the first stage and stay
    // centred on the marker's line. Half the width as corner radius rounds the ends.
    const auto barPiece = [&](const char* name, float width, Color color, bool additive) -> Engine::Image& {
        Engine::Image& piece =
            Box(scene, name, &content, BottomLeft, {}, {width, 0}, Engine::UISprite::Rounded(width * 0.5f), color);
        piece.Rect().Pivot = {0.5f, 0.0f};
        if (additive) piece.Blend = Engine::BlendMode::Additive;
        return piece;
    };
    Engine::Image& glow = barPiece("PathGlow", 18, WithAlpha(Palette::Cyan, 0.22f), true);
    layout.BarGlow = Engine::Ref<Engine::RectTransform>(&glow.Rect());
    // White, so that the gradient added to it sets the colour by itself.
    Engine::Image& bar = barPiece("PathColumn", 5, Color::White(), false);
    auto& gradient = bar.Owner().AddComponent<Engine::UIGradient>();
    location.PathColumn = Engine::Ref<Engine::UIGradient>(&gradient);
    layout.Bar = Engine::Ref<Engine::RectTransform>(&bar.Rect());
    Engine::Image& trail = barPiece("Trail", 7, Palette::Cyan, false);
    layout.Trail = Engine::Ref<Engine::RectTransform>(&trail.Rect());

    // Slots must be pushed in stage order without gaps, because Arrange reads index i as stage i +
    // 1. The dot and number made here are only starting values that Arrange restyles.
    for (int n = 1; n <= PathSlots; ++n) {
        Engine::RectTransform& slot =
            Element(scene, "Slot" + std::to_string(n), &content, BottomLeft,
                    {LocationController::MarkerX, n * LocationController::SlotSpacing}, {20, 20});
        slot.Pivot = Center;
        Engine::Image& dot = Box(scene, "Dot", &slot, Center, {}, {14, 14}, Engine::UISprite::Circle(), Palette::Cyan);
        Engine::Text& number =
            Label(scene, "Number", &slot, Center, {80, 0}, {60, 30}, std::to_string(n), 17, Palette::TextDim, true);
        number.Alignment = Engine::TextAnchor::MiddleLeft;
        layout.Slots.push_back({Engine::Ref<Engine::RectTransform>(&slot), Engine::Ref<Engine::Image>(&dot),
                                Engine::Ref<Engine::Text>(&number)});
    }

    // The marker: a glowing plate with the stage number, pivoting on its centre.
    Engine::RectTransform& marker = Element(scene, "LocMarker", &content, BottomLeft,
                                            {LocationController::MarkerX, LocationController::SlotSpacing}, {52, 40});
    // The marker is a child of the content, so it shares the path's units and scale and scrolls
    // along with the slots.
    marker.Pivot = Center;
    Glow(scene, "Halo", &marker, Center, {}, {84, 70}, WithAlpha(Palette::Cyan, 0.35f), 26);
    Box(scene, "Rim", &marker, Center, {}, {52, 40}, Engine::UISprite::Rounded(12), Palette::Text);
    Box(scene, "Plate", &marker, Center, {}, {47, 35}, Engine::UISprite::Rounded(10), Palette::Cyan);
    Engine::Text& markerText =
        Label(scene, "MarkerText", &marker, Center, {0, 1}, {52, 40}, "1", 26, Palette::Night, true);
    location.LocMarker = Engine::Ref<Engine::RectTransform>(&marker);
    location.MarkerText = Engine::Ref<Engine::Text>(&markerText);
}

Engine::GameObject& BuildColumn(Engine::Scene& scene, Engine::RectTransform* root, LocationController& location,
                                CutScenePathLayout& layout) {
    // With the pivot in the centre, x = 150 + 56 puts the panel's left edge 56 from the root's
    // left side. The view is 36 larger than the panel each way, an 18 unit margin on every side.
    Engine::RectTransform& view = Element(scene, CutSceneViewNames::Column, root, LeftMiddle,
                                          {ColumnWidth * 0.5f + 56, 10}, {ColumnWidth + 36, ColumnHeight + 36});
    view.Pivot = Center;
    Engine::Image& panel =
        NeonPanel(scene, "Panel", &view, Center, {}, {ColumnWidth, ColumnHeight}, WithAlpha(Palette::Cyan, 0.7f), 48);
    panel.Tint = WithAlpha(Palette::Panel, 0.78f);
    // The panel is decoration and must not catch pointer input.
    panel.RaycastTarget = false;
    BuildBossRow(scene, &panel.Rect(), location);
    BuildPath(scene, &panel.Rect(), location, layout);
    return view.Owner();
}

// The two headers stacked one shift apart inside a window that shows one of them.
Engine::GameObject& BuildHeaders(Engine::Scene& scene, Engine::RectTransform* root, LocationController& location) {
    // The view is larger than the header window so that the rules and glows can sit outside the
    // masked area.
    Engine::RectTransform& view = Element(scene, CutSceneViewNames::Text, root, Top, {0, -540}, {1440, 520});
    view.Pivot = Center;
    Glow(scene, "Haze", &view, Center, {}, {1100, 300}, WithAlpha(Palette::Cyan, 0.045f), 150);
    // The rules lie 26 units beyond the window's edges: 120 + 26 = 146 above and below the centre.
    Box(scene, "TopRule", &view, Center, {0, HeaderHeight * 0.5f + 26}, {780, 4}, Engine::UISprite::Flat(),
        WithAlpha(Palette::Cyan, 0.8f));
    Box(scene, "BottomRule", &view, Center, {0, -HeaderHeight * 0.5f - 26}, {780, 4}, Engine::UISprite::Flat(),
        WithAlpha(Palette::Cyan, 0.8f));
    Glow(scene, "TopRuleGlow", &view, Center, {0, HeaderHeight * 0.5f + 26}, {820, 22}, WithAlpha(Palette::Cyan, 0.25f),
         11);
    Glow(scene, "BottomRuleGlow", &view, Center, {0, -HeaderHeight * 0.5f - 26}, {820, 22},
         WithAlpha(Palette::Cyan, 0.25f), 11);

    Engine::RectTransform& window = Element(scene, "HeaderWindow", &view, Center, {}, {HeaderWidth, HeaderHeight});
    // Clips the header that is one shift away, so only the one in the window is seen.
    window.Owner().AddComponent<Engine::RectMask2D>();
    Engine::RectTransform& shift = Element(scene, "TextShift", &window, Center, {}, {HeaderWidth, HeaderHeight});
    Engine::Text& prev =
        Label(scene, "PrevStage", &shift, Center, {}, {HeaderWidth, HeaderHeight}, "", 150, Palette::Text, true);
    // Placed at minus ShiftDestination inside TextShift: once TextShift has moved by
    // ShiftDestination the two cancel and this header is centred, while the previous one has left
    // by the same distance. Deriving it from the controller's field keeps the two in step.
    Engine::Text& next = Label(scene, "NextStage", &shift, Center, location.ShiftDestination * -1.0f,
                               {HeaderWidth, HeaderHeight}, "", 150, Palette::Cyan, true);
    // Each header must stay on one line, since the window is only one header high.
    prev.Wrap = false;
    next.Wrap = false;
    location.TextShift = Engine::Ref<Engine::RectTransform>(&shift);
    location.PrevStage = Engine::Ref<Engine::Text>(&prev);
    location.NextStage = Engine::Ref<Engine::Text>(&next);
    return view.Owner();
}

}  // namespace

// Call it once the scene's DissolveController exists, because the views are handed over during
// this call and a controller added later would not receive them. The column and header views start
// inactive; the root is returned as built.
Engine::GameObject& BuildCutSceneView(Engine::Scene& scene, Engine::RectTransform* canvas) {
    Engine::RectTransform& root = Stretch(scene, CutSceneViewNames::View, canvas);
    auto& location = root.Owner().AddComponent<LocationController>();
    location.MoveCurve = SlideCurve();
    location.RotationCurve = LeanCurve();
    auto& layout = root.Owner().AddComponent<CutScenePathLayout>();

    Engine::GameObject& column = BuildColumn(scene, &root, location, layout);
    Engine::GameObject& text = BuildHeaders(scene, &root, location);
    // The cut scene shows them by caption mode.
    column.SetActive(false);
    text.SetActive(false);

    // The stage hook and the flow binding outlive this function, so they capture Refs by value
    // rather than the local references.
    const Engine::Ref<LocationController> locationRef(&location);
    const Engine::Ref<CutScenePathLayout> layoutRef(&layout);
    // The run controller sets the stage-progress display up at every stage change.
    class ViewLocation final : public IStageLocation {
    public:
        ViewLocation(Engine::Ref<LocationController> location, Engine::Ref<CutScenePathLayout> layout)
            : location(location), layout(layout) {}
        void SetupLocation(const StageTransition& t) override {
            // The path and the controller are checked separately, so one still updates when the
            // other is gone.
            if (CutScenePathLayout* path = layout.Get()) path->Arrange(t.From, t.To);
            if (LocationController* l = location.Get())
                l->Setup(t.From, t.To, t.FromText, t.ToText, t.FromHeader, t.ToHeader);
        }

    private:
        Engine::Ref<LocationController> location;
        Engine::Ref<CutScenePathLayout> layout;
    };
    // Ownership of the adapter passes to the seam; it holds only Refs and does not keep the view
    // alive.
    InstallSeam<IStageLocation>(std::make_unique<ViewLocation>(locationRef, layoutRef));
    if (auto* dissolve = scene.FindObjectOfType<DissolveController>(true)) {
        dissolve->CutSceneUIViewColumn = Engine::Ref<Engine::GameObject>(&column);
        dissolve->CutSceneUIViewText = Engine::Ref<Engine::GameObject>(&text);
    }
    // Without a UI system the slide binding and the view are not registered, but the stage hook
    // above is installed all the same.
    if (Engine::UISystem::Of(scene.GetRuntime())) {
        Engine::UIFlow& flow = Engine::UIFlow::Current();
        flow.Bind(CutSceneViewNames::SlideBinding, [locationRef] {
            if (LocationController* l = locationRef.Get()) l->Slide();
        });
        flow.RegisterView(CutSceneViewNames::View, root.Owner());
    }
    return root.Owner();
}

}  // namespace Quorvel
