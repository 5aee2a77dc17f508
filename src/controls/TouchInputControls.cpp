/*
 * Builds the touch layer's object tree in code and hands each controller the references it works
 * with. BuildTouchInput goes from the pads, markers, gauge and arrow to the controllers that refer
 * to them, and ends with the manager that receives the list of controllers. The start and hyper
 * controllers share one pair of markers and one arrow. InstallControlHooks gives the playfield its
 * way to make a zone switch modes, and BuildInputDirectionButtons builds the separate pair of
 * buttons for the drag direction.
 */
#include "controls/TouchInputControls.h"

#include <cassert>
#include <memory>

#include "ball/BallSeams.h"
#include "ball/Playfield.h"
#include "controls/BlockInputController.h"
#include "controls/CannonInputController.h"
#include "controls/HyperInputController.h"
#include "controls/InputDirectionButton.h"
#include "controls/InputStateManager.h"
#include "controls/ModeChanger.h"
#include "controls/PadShotInput.h"
#include "controls/StartInputController.h"
#include "controls/TouchInputManager.h"
#include "controls/TouchInputPad.h"
#include "hyper/HyperArrowRecolor.h"
#include "hyper/HyperLook.h"
#include "hyper/HyperTemplates.h"
#include "hyper/NoHyperWarningElement.h"
#include "platform/render/ParticleEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

namespace Quorvel {

namespace {
Engine::RectTransform& Stretched(Engine::Scene& scene, const char* name, Engine::RectTransform& parent) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(scene, name, &parent);
    rect.SetStretch();
    return rect;
}

// The image is there because UI raycasts hit graphics: without one the pad would receive no
// pointer events. The pad's handlers and its replay identity are left for the controller to set,
// as StartInputController::Initialize does.
Engine::GameObject& Pad(Engine::Scene& scene, const char* name, Engine::RectTransform& parent) {
    Engine::RectTransform& rect = Stretched(scene, name, parent);
    auto& image = rect.Owner().AddComponent<Engine::Image>();
    image.Tint = Engine::Color::Clear();  // invisible, but it takes the touches
    rect.Owner().AddComponent<TouchInputPad>();
    rect.Owner().SetActive(false);
    return rect.Owner();
}

Engine::RectTransform& Marker(Engine::Scene& scene, const char* name, Engine::RectTransform& parent,
                              Engine::UISprite sprite, float size, Engine::Color color) {
    Engine::RectTransform& rect = Engine::RectTransform::Create(scene, name, &parent);
    // Centred in its parent, because the controllers set AnchoredPosition relative to the centre
    // of the reference canvas.
    rect.SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {size, size});
    auto& image = rect.Owner().AddComponent<Engine::Image>();
    image.Sprite = sprite;
    image.Tint = color;
    // The marker lies under the finger, so as a raycast target it could take the touch from the
    // pad. The halo below is excluded for the same reason.
    image.RaycastTarget = false;
    // As a child the halo moves, shows and hides with the marker. It is 1.6 times as wide, so a
    // marker of size 100 gets a halo of 160.
    Engine::RectTransform& halo = Engine::RectTransform::Create(scene, "Halo", &rect);
    halo.SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {size * 1.6f, size * 1.6f});
    auto& haloImage = halo.Owner().AddComponent<Engine::Image>();
    haloImage.Sprite = Engine::UISprite::Circle();
    haloImage.Tint = color.WithAlpha(0.15f);
    haloImage.Blend = Engine::BlendMode::Additive;
    haloImage.RaycastTarget = false;
    rect.Owner().SetActive(false);
    return rect;
}

// With burst set, the effect throws out 24 fast particles at once and emits nothing more.
// Otherwise it emits a slow stream of 50 per second for 0.4 seconds, about 20 particles. Neither
// loops, so each touch has to play it again.
Engine::ParticleEffect& ChargeEffect(Engine::Scene& scene, const char* name, Engine::Transform* parent, bool burst) {
    const HyperLook& look = HyperLook::Get();
    Engine::GameObject& o = scene.CreateObject(name, parent);
    auto& fx = o.AddComponent<Engine::ParticleEffect>();
    fx.Looping = false;
    fx.PlayOnAwake = false;
    fx.Duration = burst ? 0.2f : 0.4f;
    fx.EmissionRate = burst ? 0.0f : 50.0f;
    if (burst) fx.Bursts = {{0.0f, 24}};
    fx.StartLifetime = {0.2f, 0.4f};
    fx.StartSpeed = burst ? Engine::ParticleRange{3.0f, 7.0f} : Engine::ParticleRange{0.5f, 2.0f};
    fx.StartSize = {0.15f, 0.35f};
    fx.StartColor = look.HoldColor;
    // The same colour with zero alpha, so particles fade out without changing hue.
    fx.EndColor = look.HoldColor.WithAlpha(0.0f);
    fx.Texture = Engine::ParticleTexture::Glow;
    // The game's time scale can be slowed while the player aims; unscaled time keeps the effect at
    // full speed.
    fx.UnscaledTime = true;
    fx.SortingOrder = 55;
    fx.Stop(true, true);  // it started when it was added; it waits for the touch
    return fx;
}

// Puts each controller on an object of its own. A waiting controller must stay disabled, or its
// LateUpdate could move the arrow and markers it shares with the current one.
template <class T>
T& Controller(Engine::Scene& scene, const char* name, Engine::Transform& parent) {
    Engine::GameObject& o = scene.CreateObject(name, &parent);
    T& controller = o.AddComponent<T>();
    controller.SetEnabled(false);  // the manager enables the current one
    return controller;
}
}  // namespace

void InstallControlHooks() {
    // The playfield's mode-change zone switches the control mode through the touch controls' mode changer.
    struct ZoneModeChanger final : IPlayfieldControls {
        void AttachModeChanger(Engine::GameObject& zone, EControlMode mode) override {
            // An existing ModeChanger is reused, so attaching to the same zone again only changes
            // its target mode and never adds a second one.
            ModeChanger* changer = zone.GetComponent<ModeChanger>();
            if (!changer) changer = &zone.AddComponent<ModeChanger>();
            changer->TargetMode = mode;
        }
    };
    // The seam takes ownership. The object has no state of its own, since the target mode is kept
    // in the zone's ModeChanger, and it can therefore be installed before or after the zones'
    // other parts are built.
    InstallSeam<IPlayfieldControls>(std::make_unique<ZoneModeChanger>());
}

Engine::GameObject& BuildTouchInput(Engine::Scene& scene, Engine::Transform* parent, Engine::Transform* worldParent) {
    InstallControlHooks();
    Engine::RectTransform* parentRect = parent ? parent->Owner().GetComponent<Engine::RectTransform>() : nullptr;
    assert(parentRect && "BuildTouchInput: the parent must be a UI element (an object with a RectTransform)");
    const HyperLook& look = HyperLook::Get();

    Engine::RectTransform& root = Stretched(scene, "TouchInput", *parentRect);
    // The three pads fill the same area, which is why Pad leaves them inactive.
    // StartInputController, for one, shows its pad in OnModeIn and hides it in OnModeOut.
    Engine::GameObject& startPad = Pad(scene, "StartInputPad", root);
    Engine::GameObject& hyperPad = Pad(scene, "HyperInputPad", root);
    Engine::GameObject& cannonPad = Pad(scene, "CannonInputArea", root);

    Engine::RectTransform& markers = Stretched(scene, "InputMarkers", root);
    Engine::RectTransform& begin = Marker(scene, "BeginPointMarker", markers, Engine::UISprite::Ring(8.0f),
                                          look.BeginMarkerSize, look.MarkerColor);
    Engine::RectTransform& drag =
        Marker(scene, "DragPointMarker", markers, Engine::UISprite::Circle(), look.DragMarkerSize, look.MarkerColor);

    BuildHyperGauge(scene, &root.GetTransform());
    Engine::GameObject& warning = BuildHyperWarning(scene, &root.GetTransform());
    BuildHyperHUD(scene, worldParent);
    // The arrow lives in the world and not in the UI, because it is placed at the ball's world
    // position.
    Engine::GameObject& arrow = BuildAimArrow(scene, worldParent);

    Engine::Transform& controllers = scene.CreateObject("InputControllers", &root.GetTransform()).GetTransform();
    auto& start = Controller<StartInputController>(scene, "StartInputController", controllers);
    start.DirectionMarker = Engine::Ref<Engine::GameObject>(&arrow);
    start.TargetInputPadUI = Engine::Ref<Engine::GameObject>(&startPad);
    start.Recolor = Engine::Ref<HyperArrowRecolor>(arrow.GetComponent<HyperArrowRecolor>());
    // The order matters: OnTouchBegin places the first effect at +LightningOffset from the ball
    // and the second at -LightningOffset. They go under worldParent because they are set to world
    // positions.
    start.ChargeLightningParticle = {
        Engine::Ref<Engine::ParticleEffect>(&ChargeEffect(scene, "ChargeLightningA", worldParent, false)),
        Engine::Ref<Engine::ParticleEffect>(&ChargeEffect(scene, "ChargeLightningB", worldParent, false))};
    start.ChargeExplosionParticle =
        Engine::Ref<Engine::ParticleEffect>(&ChargeEffect(scene, "ChargeExplosion", worldParent, true));
    start.BeginPointMarker = Engine::Ref<Engine::RectTransform>(&begin);
    start.DragPointMarker = Engine::Ref<Engine::RectTransform>(&drag);

    auto& hyper = Controller<HyperInputController>(scene, "HyperInputController", controllers);
    hyper.TargetInputPadUI = Engine::Ref<Engine::GameObject>(&hyperPad);
    hyper.HyperWarning = Engine::Ref<NoHyperWarningElement>(warning.GetComponent<NoHyperWarningElement>());
    hyper.HyperHoldParticle = HyperHoldParticleTemplate;
    // Sharing the markers and arrow with the start controller relies on the order of a mode
    // switch: the old controller's OnModeOut, which hides them for Start, runs before the new
    // one's OnModeIn and so cannot hide what that shows.
    hyper.BeginPointMarker = Engine::Ref<Engine::RectTransform>(&begin);
    hyper.DragPointMarker = Engine::Ref<Engine::RectTransform>(&drag);
    hyper.DirectionMarker = Engine::Ref<Engine::GameObject>(&arrow);

    auto& block = Controller<BlockInputController>(scene, "BlockInputController", controllers);
    auto& cannon = Controller<CannonInputController>(scene, "CannonInputController", controllers);
    cannon.CannonInputArea = Engine::Ref<Engine::GameObject>(&cannonPad);

    root.Owner().AddComponent<InputStateManager>();
    root.Owner().AddComponent<PadShotInput>();
    auto& manager = root.Owner().AddComponent<TouchInputManager>();
    // The list has to be filled before the manager's Start, which raises the first mode, Block.
    // With an empty list Find would return null and the mode would stay None. The order of the
    // entries is free, as each has a different mode.
    manager.Controllers = {Engine::Ref<InputControllerParent>(&start), Engine::Ref<InputControllerParent>(&hyper),
                           Engine::Ref<InputControllerParent>(&block), Engine::Ref<InputControllerParent>(&cannon)};
    return root.Owner();
}

Engine::GameObject& BuildInputDirectionButtons(Engine::Scene& scene, Engine::Transform* parent) {
    Engine::RectTransform* parentRect = parent ? parent->Owner().GetComponent<Engine::RectTransform>() : nullptr;
    assert(parentRect && "BuildInputDirectionButtons: the parent must be a UI element");
    Engine::RectTransform& root = Engine::RectTransform::Create(scene, "InputDirectionButtons", parentRect);
    // The width fits both buttons: each is 280 wide and centred at -160 or 160, so they span -300
    // to -20 and 20 to 300. That leaves a gap of 40 between them and 20 at either end of the 640.
    root.SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {640.0f, 200.0f});
    // Each row holds the object's name, the localization term of its label, the direction it
    // selects and its horizontal centre.
    const struct {
        const char* name;
        const char* term;
        bool reverse;
        float x;
    } buttons[] = {{"PullToShoot", "HUD_PULL", true, -160.0f}, {"PushToShoot", "HUD_PUSH", false, 160.0f}};
    for (const auto& b : buttons) {
        Engine::RectTransform& rect = Engine::RectTransform::Create(scene, b.name, &root);
        rect.SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, {b.x, 0.0f}, {280.0f, 180.0f});
        auto& frame = rect.Owner().AddComponent<Engine::Image>();
        frame.Sprite = Engine::UISprite::Rounded(24.0f);
        frame.Tint = Engine::Color{0.08f, 0.1f, 0.18f, 1.0f};
        rect.Owner().AddComponent<Engine::Button>();
        Engine::RectTransform& labelRect = Engine::RectTransform::Create(scene, "Label", &rect);
        // The margin of 40 leaves room for the icon bar, whose offset and height add up to 22 + 14
        // = 36.
        labelRect.SetStretch(12, 40, 12, 12);
        auto& label = labelRect.Owner().AddComponent<Engine::Text>();
        label.FontSize = 56.0f;
        labelRect.Owner().AddComponent<Engine::LocalizedText>(std::string(b.term));
        // The icon is the bar under the label: white for the current choice.
        Engine::RectTransform& iconRect = Engine::RectTransform::Create(scene, "Icon", &rect);
        iconRect.SetFixed({0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 22.0f}, {160.0f, 14.0f});
        auto& icon = iconRect.Owner().AddComponent<Engine::Image>();
        icon.Sprite = Engine::UISprite::Rounded(7.0f);
        // Keeps the bar from taking presses meant for the button's frame.
        icon.RaycastTarget = false;
        auto& option = rect.Owner().AddComponent<InputDirectionButton>();
        option.Reverse = b.reverse;
        option.Icon = Engine::Ref<Engine::Image>(&icon);
        // Called once Reverse and Icon are set, so the bar shows the current choice from the
        // beginning.
        option.Refresh();
    }
    return root.Owner();
}

}  // namespace Quorvel
