/*
 * Builds five HUD pieces in code, each as a root under the given canvas with its controller
 * component on it and the drawn parts below. Colours come mostly from ResultLook, as do the
 * ready-go signs' texts and timings. The builders hand the parts they make to the controllers, and
 * three of them also leave a reference in shared state: the heart counter and the boss bar in
 * RunHud, the clock in TimeAttackClock.
 */
#include "play/ResultHud.h"

#include <cassert>
#include <string>

#include "fx/ViewBuilderKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Localization.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFlow.h"
#include "platform/ui/UIGrayscale.h"
#include "platform/ui/UISystem.h"
#include "play/BossHPElement.h"
#include "play/GameOverController.h"
#include "play/HeartCounterController.h"
#include "play/ReadyGoController.h"
#include "play/ResultHooks.h"
#include "play/ResultLook.h"
#include "play/RunHud.h"
#include "play/TimeAttackClock.h"
#include "play/TimeAttackManager.h"

namespace Quorvel {

namespace Kit = ViewBuilderKit;
using Engine::TextAnchor;

namespace {

// A null canvas gives a null parent; any other transform must carry a RectTransform, which debug
// builds assert.
Engine::RectTransform* ParentRect(Engine::Transform* canvas) {
    if (!canvas) return nullptr;
    Engine::RectTransform* rect = canvas->Owner().GetComponent<Engine::RectTransform>();
    assert(rect && "HUD pieces must be built under a UI element (a canvas or a RectTransform)");
    return rect;
}

// Keeps a label showing the translation of `term`, also across language changes.
Engine::Text& Localize(Engine::Text& label, std::string term) {
    label.Owner().AddComponent<Engine::LocalizedText>(std::move(term));
    return label;
}

// Whether the scene's language files know `term` (a sign authored without one keeps its text).
bool HasTerm(Engine::Scene& scene, const std::string& term) {
    Engine::UISystem* ui = Engine::UISystem::Of(scene.GetRuntime());
    return ui && ui->Locale().Has(term);
}

// A heart drawn from two discs and a square turned 45 degrees.
void HeartShape(Engine::Scene& scene, Engine::RectTransform* parent, float size, Engine::Color color) {
    // For size 110 the discs are 61.6 wide at x -22 and 22, y 13.2, and the square has a side of
    // about 60.4 centred at y -11. Turned, its half-diagonal is about 42.7, so the point ends near
    // y -53.7, just inside the lower edge at -55.
    const float lobe = size * 0.56f;
    for (int side = -1; side <= 1; side += 2) {
        Engine::RectTransform& disc =
            Kit::Element(scene, "Lobe", parent, Kit::Center, {side * size * 0.2f, size * 0.12f}, {lobe, lobe});
        Engine::Image& image = disc.Owner().AddComponent<Engine::Image>();
        image.Sprite = Engine::UISprite::Circle();
        image.Tint = color;
        image.RaycastTarget = false;
    }
    Engine::RectTransform& tip =
        Kit::Element(scene, "Tip", parent, Kit::Center, {0, -size * 0.1f}, {lobe * 0.98f, lobe * 0.98f});
    tip.GetTransform().SetLocalEulerAngles({0, 0, 45});
    Engine::Image& image = tip.Owner().AddComponent<Engine::Image>();
    image.Tint = color;
    image.RaycastTarget = false;
}

}  // namespace

Engine::GameObject& BuildReadyGoSigns(Engine::Scene& scene, Engine::Transform* canvas) {
    const ResultLook& look = ResultLook::Get();
    Engine::Scene::ConstructionScope construction(scene);
    Engine::RectTransform& root = Kit::Stretch(scene, "ReadyGoSigns", ParentRect(canvas));
    ReadyGoController& controller = root.Owner().AddComponent<ReadyGoController>();
    for (const ResultLook::Sign& sign : look.Signs) {
        Engine::RectTransform& holder =
            Kit::Element(scene, "Sign" + sign.Name, &root, Kit::Center, {0, 250}, {1400, sign.FontSize * 1.6f});
        Engine::CanvasGroup& group = holder.Owner().AddComponent<Engine::CanvasGroup>();
        // The signs lie over the playfield, so their group must not swallow touches meant for what
        // is below.
        group.BlocksRaycasts = false;
        Kit::Glow(scene, "Glow", &holder, {0, 0}, {1300, sign.FontSize * 2.4f}, sign.Color.WithAlpha(0.35f));
        Engine::RectTransform& band =
            Kit::Element(scene, "Band", &holder, Kit::Center, {0, 0}, {1440, sign.FontSize * 1.1f});
        Engine::Image& bandImage = band.Owner().AddComponent<Engine::Image>();
        bandImage.Tint = Engine::Color(0.0f, 0.0f, 0.0f, 0.45f);
        bandImage.RaycastTarget = false;
        // 0.55 of the font size is half of the band's 1.1, so the two lines run along its edges:
        // at font size 240 the band is 264 high and the lines sit at y -132 and 132.
        for (int side = -1; side <= 1; side += 2) {
            Engine::RectTransform& line =
                Kit::Element(scene, "Line", &holder, Kit::Center, {0, side * sign.FontSize * 0.55f}, {1440, 6});
            Engine::Image& lineImage = line.Owner().AddComponent<Engine::Image>();
            lineImage.Tint = sign.Color;
            lineImage.RaycastTarget = false;
        }
        Engine::Text& text = Kit::LineLabel(scene, "Text", &holder, {0, 0}, {1400, sign.FontSize * 1.4f}, sign.Text,
                                            sign.FontSize, sign.Color, TextAnchor::MiddleCenter, true);
        // LocalizedText is added only for a known term; otherwise the authored text given to the
        // label above stays in place.
        if (!sign.Term.empty() && HasTerm(scene, sign.Term)) Localize(text, sign.Term);
        // Filled by position, so the order must match the fields of SignalData. The controller
        // switches the group's owner on and off, which is why glow, band, lines and text all hang
        // under the one holder.
        controller.Signal.push_back({sign.Name, sign.Index, group, sign.Delay, sign.Show, sign.Still, sign.Hide});
    }
    return root.Owner();
}

Engine::GameObject& BuildGameOverSign(Engine::Scene& scene, Engine::Transform* canvas) {
    const ResultLook& look = ResultLook::Get();
    Engine::Scene::ConstructionScope construction(scene);
    Engine::RectTransform& root = Kit::Stretch(scene, "GameOver", ParentRect(canvas));
    GameOverController& controller = root.Owner().AddComponent<GameOverController>();
    // A child apart from the root, so the sign can be inactive while the object with the
    // controller stays active.
    Engine::RectTransform& sign = Kit::Stretch(scene, "GameOverSign", &root);
    Engine::Image& shade = sign.Owner().AddComponent<Engine::Image>();
    shade.Tint = Engine::Color(0.02f, 0.0f, 0.03f, 0.6f);
    Kit::Glow(scene, "Glow", &sign, {0, 150}, {1500, 700}, look.GameOver.WithAlpha(0.4f));
    Engine::Image& frame = Kit::RimPanel(scene, "Frame", &sign, {0, 150}, {1160, 360},
                                         Engine::Color(0.08f, 0.01f, 0.04f, 0.9f), look.GameOver, 60);
    // The label hangs under the frame, so its zero offset follows the frame wherever that is
    // moved. Its text starts empty and LocalizedText supplies the words.
    Localize(Kit::LineLabel(scene, "Text", &frame.Rect(), {0, 0}, {1100, 300}, "", 160, look.GameOver,
                            TextAnchor::MiddleCenter, true),
             "HUD_GAME_OVER");
    controller.GameOverSign = sign.Owner();
    return root.Owner();
}

Engine::GameObject& BuildHeartCounter(Engine::Scene& scene, Engine::Transform* canvas) {
    const ResultLook& look = ResultLook::Get();
    Engine::Scene::ConstructionScope construction(scene);
    Engine::RectTransform& root = Engine::RectTransform::Create(scene, "HeartCounter", ParentRect(canvas));
    root.SetFixed({0.0f, 1.0f}, {0.0f, 1.0f}, {40, -230}, {300, 150});
    HeartCounterController& controller = root.Owner().AddComponent<HeartCounterController>();
    // The icon spans x -130 to -10 and the counter -5 to 145, which leaves 5 between them inside
    // the 300 wide root.
    Engine::RectTransform& icon = Kit::Element(scene, "Icon", &root, Kit::Center, {-70, 0}, {120, 120});
    Kit::Glow(scene, "Glow", &icon, {0, 0}, {240, 240}, look.Heart.WithAlpha(0.45f));
    HeartShape(scene, &icon, 110, look.Heart);
    Engine::UIGrayscale& grey = icon.Owner().AddComponent<Engine::UIGrayscale>();
    // The icon object has no image of its own: glow, discs and tip are its children, so the effect
    // has to include them to show.
    grey.IncludeChildren = true;
    grey.Factor = 1.0f;
    controller.Icon = grey;
    controller.Counter =
        Kit::LineLabel(scene, "Counter", &root, {70, 0}, {150, 120}, "", 92, look.Digit, TextAnchor::MiddleLeft, true);
    // The run controller arms the counter through the run's read-outs; the view may still be hidden then.
    RunHud::State().HeartCounter = Engine::Ref<HeartCounterController>(controller);
    return root.Owner();
}

Engine::GameObject& BuildBossHPBar(Engine::Scene& scene, Engine::Transform* canvas) {
    const ResultLook& look = ResultLook::Get();
    Engine::Scene::ConstructionScope construction(scene);
    // Shared by the label, the bar and BossHPElement, so the drawn bar and the element's full
    // width stay equal.
    constexpr float Width = 1000.0f;
    Engine::RectTransform& root = Engine::RectTransform::Create(scene, "BossHP", ParentRect(canvas));
    root.SetFixed({0.5f, 1.0f}, {0.5f, 1.0f}, {0, -420}, {Width + 40, 110});
    BossHPElement& element = root.Owner().AddComponent<BossHPElement>();
    element.Width = Width;
    // The bar extends the HUD's strip down by its own band, so no enemy shows under it (the camera keeps the
    // field's top below the band on boss stages).
    Engine::RectTransform& band = Engine::RectTransform::Create(scene, "Band", &root);
    // From the HUD strip's lower edge (400 below the top) to 15 under the bar's own panel.
    band.SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 2.5f}, {4000.0f, 145.0f});
    Engine::Image& bandFill = band.Owner().AddComponent<Engine::Image>();
    bandFill.Sprite = Engine::UISprite::Flat();
    // BossBack is translucent by default (alpha 0.85), so it is made opaque here to hide what
    // passes under the band.
    bandFill.Tint = look.BossBack.WithAlpha(1.0f);
    bandFill.RaycastTarget = false;
    Localize(Kit::LineLabel(scene, "Label", &root, {0, 40}, {Width, 50}, "", 42, look.BossBar, TextAnchor::MiddleCenter,
                            true),
             "HUD_BOSS");
    Engine::Image& back =
        Kit::RimPanel(scene, "Back", &root, {0, -20}, {Width + 24, 46}, look.BossBack, look.BossBar, 20);
    Engine::RectTransform& bar = Engine::RectTransform::Create(scene, "Bar", &back.Rect());
    // Anchored and pivoted at the left edge, so a change of width moves only the right end.
    bar.SetFixed({0.0f, 0.5f}, {0.0f, 0.5f}, {7, 0}, {Width, 26});
    Engine::Image& fill = bar.Owner().AddComponent<Engine::Image>();
    // 13 is half the bar's height of 26, which rounds both ends fully.
    fill.Sprite = Engine::UISprite::Rounded(13);
    fill.Tint = look.BossBar;
    fill.RaycastTarget = false;
    element.Bar = bar;
    RunHud::State().BossHP = Engine::Ref<BossHPElement>(element);
    return root.Owner();
}

Engine::GameObject& BuildTimeAttackClock(Engine::Scene& scene, Engine::Transform* canvas) {
    const ResultLook& look = ResultLook::Get();
    Engine::Scene::ConstructionScope construction(scene);
    Engine::RectTransform& root = Engine::RectTransform::Create(scene, "TimeAttackClock", ParentRect(canvas));
    // Hung from the top right corner, 40 in and 230 down, level with the heart counter on the
    // left.
    root.SetFixed({1.0f, 1.0f}, {1.0f, 1.0f}, {-40, -230}, {460, 150});
    TimeAttackManager& manager = root.Owner().AddComponent<TimeAttackManager>();
    Localize(
        Kit::LineLabel(scene, "Label", &root, {0, 45}, {460, 50}, "", 40, look.Label, TextAnchor::MiddleRight, true),
        "HUD_TIME_ATTACK");
    // The lobby's mode toggle and record line reach the manager through the clock it leaves here.
    TimeAttackClock::State().Clock = Engine::Ref<TimeAttackManager>(manager);
    // The clock's row spans y -70 to 20 and the label's 20 to 70, so they meet without overlap.
    // The text reads zero until something else is written to it.
    manager.TimeText = Kit::LineLabel(scene, "Clock", &root, {0, -25}, {460, 90}, "00:00.000", 76, look.Clock,
                                      TextAnchor::MiddleRight, true);
    return root.Owner();
}

}  // namespace Quorvel
