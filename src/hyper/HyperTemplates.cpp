/*
 * Builds the objects of the hyper shot in code, with colours and many sizes taken from HyperLook.
 * Three builders are registered as templates and fill a root object handed to them; the gauge,
 * warning, read-out and arrow are built straight into a scene and return their root. Where a
 * component drives child parts, the builder stores references to them in it, so a new part must be
 * wired there too before that component can act on it. Registration also installs the seam through
 * which the ball's effects are shown.
 */
#include "hyper/HyperTemplates.h"

#include <cassert>
#include <memory>
#include <string>

#include "ball/BallSeams.h"
#include "framework/TemplateBuild.h"
#include "hyper/ChargeNoticer.h"
#include "hyper/HyperArrowRecolor.h"
#include "hyper/HyperBackBlastParticle.h"
#include "hyper/HyperCounterController.h"
#include "hyper/HyperHUD.h"
#include "hyper/HyperLook.h"
#include "hyper/HyperPointElement.h"
#include "hyper/HyperPresentation.h"
#include "hyper/NeonText.h"
#include "hyper/NoHyperWarningElement.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/GameState.h"

namespace Quorvel {

namespace {
using Engine::Color;
using Engine::Vec2;
using TemplateBuild::AddSprite;

// Draw order of the aiming pieces above the playfield and the ball.
constexpr int AimSortingOrder = 60;

// Looks up the RectTransform that the UI roots are parented to. A null parent and a parent without
// that component both end in the assert, so callers must pass a UI element.
Engine::RectTransform& UIParent(Engine::Transform* parent) {
    Engine::RectTransform* rect = parent ? parent->Owner().GetComponent<Engine::RectTransform>() : nullptr;
    assert(rect && "the hyper UI pieces must be built under a UI element (an object with a RectTransform)");
    return *rect;
}

// A small lightning bolt, about 0.5 units tall.
Engine::Sprite BoltShape() {
    // The points run once around the outline, from the top tip (y 0.28) down to the bottom tip (y
    // -0.28) and back up. Reordering them would make the edges cross.
    return Engine::Sprite::Polygon(
        {{0.05f, 0.28f}, {-0.14f, -0.02f}, {0.0f, -0.02f}, {-0.06f, -0.28f}, {0.15f, 0.04f}, {0.01f, 0.04f}});
}

// Combines a looping particle swirl on the root with a steady ring on a child object. Both use
// HoldColor, so one authored value recolours the whole effect.
void BuildHoldParticle(Engine::GameObject& root) {
    const HyperLook& look = HyperLook::Get();
    auto& fx = root.AddComponent<Engine::ParticleEffect>();
    fx.Looping = true;
    fx.PlayOnAwake = true;
    fx.EmissionRate = 40.0f;
    fx.StartLifetime = {0.25f, 0.45f};
    fx.StartSpeed = {0.6f, 1.4f};
    fx.StartSize = {0.25f, 0.45f};
    fx.StartColor = look.HoldColor;
    // The end colour keeps the hue and drops only alpha, so particles fade out instead of shifting
    // colour.
    fx.EndColor = look.HoldColor.WithAlpha(0.0f);
    fx.EndSize = 0.05f;
    fx.EmitRadius = 0.45f;
    fx.Texture = Engine::ParticleTexture::Glow;
    fx.UnscaledTime = true;  // the press slows time; the swirl keeps its pace
    // One step below the aiming pieces, so the arrow and read-out stay in front of the swirl.
    fx.SortingOrder = AimSortingOrder - 1;
    Engine::GameObject& ring = root.GetScene().CreateObject("HoldRing", &root.GetTransform());
    AddSprite(ring, Engine::Sprite::Ring(0.62f, 0.05f), look.HoldColor.WithAlpha(0.8f), AimSortingOrder - 1,
              {.Size = 0.4f, .Tint = look.HoldColor.WithAlpha(0.8f)});
}

void BuildChargeNoticer(Engine::GameObject& root) {
    const HyperLook& look = HyperLook::Get();
    auto& notice = root.AddComponent<ChargeNoticer>();
    Engine::Scene& scene = root.GetScene();
    // Icon and text hang under this one child, so the notice can shift them together without
    // moving its root.
    Engine::GameObject& offset = scene.CreateObject("Offset", &root.GetTransform());
    Engine::GameObject& icon = scene.CreateObject("Icon", &offset.GetTransform());
    // The icon sits left of the centre and the label right of it; a longer text or a larger
    // NoticeTextHeight may need these two offsets adjusted.
    icon.GetTransform().SetLocalPosition({-0.75f, 0.0f, 0.0f});
    auto& iconSprite = AddSprite(icon, BoltShape(), look.NoticeIconColor, AimSortingOrder,
                                 {.Size = 0.35f, .Tint = look.NoticeIconColor});
    Engine::GameObject& text = scene.CreateObject("Text", &offset.GetTransform());
    text.GetTransform().SetLocalPosition({0.25f, 0.0f, 0.0f});
    // A font label rather than strokes, so the notice reads in every language.
    auto& label = text.AddComponent<Engine::TextRenderer>();
    label.Height = look.NoticeTextHeight;
    label.Bold = true;
    label.SortingOrder = AimSortingOrder;
    text.AddComponent<Engine::LocalizedText>(std::string("HUD_HYPER_FULL"));
    notice.Offset = Engine::Ref<Engine::GameObject>(&offset);
    notice.Text = Engine::Ref<Engine::TextRenderer>(&label);
    notice.Icon = Engine::Ref<Engine::SpriteRenderer>(&iconSprite);
}

void BuildBackBlast(Engine::GameObject& root) {
    const HyperLook& look = HyperLook::Get();
    auto& fx = root.AddComponent<Engine::ParticleEffect>();
    fx.Looping = false;
    fx.PlayOnAwake = false;
    fx.Duration = 0.3f;
    // Continuous emission is off, so the particles come solely from the burst below: 28 at time 0.
    fx.EmissionRate = 0.0f;
    fx.Bursts = {{0.0f, 28}};
    fx.StartLifetime = {0.2f, 0.45f};
    fx.StartSpeed = {4.0f, 11.0f};
    fx.StartSize = {0.2f, 0.5f};
    fx.StartColor = look.BackBlastColor;
    fx.EndColor = look.BackBlastColor.WithAlpha(0.0f);
    fx.EndSize = 0.05f;
    fx.Drag = 3.0f;
    fx.Direction = 180.0f;  // behind the ball: the object is turned to the shot's direction
    fx.Spread = 70.0f;
    fx.Texture = Engine::ParticleTexture::Glow;
    // Particles live in the object's own space, so they follow its turn and position.
    fx.WorldSpace = false;
    fx.SortingOrder = AimSortingOrder - 1;
    fx.Stop(true, true);  // it started when it was added; Play starts it
    root.AddComponent<HyperBackBlastParticle>();
}
}  // namespace

// Registers the three builders under their template names and then installs the object that
// forwards the ball's effect requests. The forwarders drop the returned pointers, since the seam's
// methods return nothing.
void RegisterHyperTemplates(Engine::TemplateRegistry& registry) {
    registry.Register(HyperHoldParticleTemplate, BuildHoldParticle);
    registry.Register(ChargeNoticerTemplate, BuildChargeNoticer);
    registry.Register(BallHyperBackBlastTemplate, BuildBackBlast);
    // The ball and the catch-zone display show these effects through their seam.
    struct HyperEffects final : IBallEffects {
        void ShowBackBlast(Engine::Vec3 position, float degrees) override { ShowHyperBackBlast(position, degrees); }
        // The Quorvel:: qualifier is required: the plain name would find this member function
        // first and call itself without end.
        void ShowChargeNotice(Engine::Vec3 position) override { Quorvel::ShowChargeNotice(position); }
    };
    InstallSeam<IBallEffects>(std::make_unique<HyperEffects>());
}

Engine::GameObject& BuildHyperGauge(Engine::Scene& scene, Engine::Transform* parent) {
    const HyperLook& look = HyperLook::Get();
    Engine::RectTransform& root = Engine::RectTransform::Create(scene, "HyperGauge", &UIParent(parent));
    // One spacing per pip: the defaults give 76 * 5 = 380 wide, leaving half a spacing between the
    // outer pip centres and the box edges.
    const float width = look.PipSpacing * static_cast<float>(look.GaugePips);
    root.SetFixed({0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -230.0f}, {width, look.PipSize * 2.0f});
    auto& gauge = root.Owner().AddComponent<HyperCounterController>();
    gauge.OnColor = look.GaugeOnColor;
    gauge.OffColor = look.GaugeOffColor;
    for (int i = 0; i < look.GaugePips; ++i) {
        // Centres the row on the root. With 5 pips spaced 76 apart, x runs -152, -76, 0, 76, 152;
        // with 4 it runs -114, -38, 38, 114. Dividing by 2.0f keeps the half step that an even
        // count needs.
        const float x = (static_cast<float>(i) - (look.GaugePips - 1) / 2.0f) * look.PipSpacing;
        Engine::RectTransform& pipRect = Engine::RectTransform::Create(scene, "Pip" + std::to_string(i), &root);
        pipRect.SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0.0f}, {look.PipSize, look.PipSize});
        auto& ring = pipRect.Owner().AddComponent<Engine::Image>();
        ring.Sprite = Engine::UISprite::Ring(6.0f);
        // The gauge is display only, so its images are kept out of pointer hits and do not take
        // presses meant for aiming.
        ring.RaycastTarget = false;

        Engine::RectTransform& glowRect = Engine::RectTransform::Create(scene, "Glow", &pipRect);
        // Glow and dot scale with the pip: a PipSize of 56 gives a glow of 84 and a dot of 28.
        glowRect.SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {look.PipSize * 1.5f, look.PipSize * 1.5f});
        auto& glow = glowRect.Owner().AddComponent<Engine::Image>();
        glow.Sprite = Engine::UISprite::Circle();
        glow.Tint = look.GaugeOnColor.WithAlpha(0.16f);
        glow.Blend = Engine::BlendMode::Additive;
        glow.RaycastTarget = false;

        Engine::RectTransform& dotRect = Engine::RectTransform::Create(scene, "Dot", &pipRect);
        dotRect.SetFixed({0.5f, 0.5f}, {0.5f, 0.5f}, {}, {look.PipSize * 0.5f, look.PipSize * 0.5f});
        auto& dot = dotRect.Owner().AddComponent<Engine::Image>();
        dot.Sprite = Engine::UISprite::Circle();
        dot.Tint = look.GaugeOnColor;
        dot.RaycastTarget = false;

        auto& pip = pipRect.Owner().AddComponent<HyperPointElement>();
        pip.Gauge = Engine::Ref<Engine::Image>(&ring);
        pip.Dot = Engine::Ref<Engine::GameObject>(&dotRect.Owner());
        pip.Glow = Engine::Ref<Engine::GameObject>(&glowRect.Owner());
        // Points is filled from left to right, and the controller spends and recharges by index.
        // Changing this order would change which pips light first.
        gauge.Points.emplace_back(&pip);
    }
    return root.Owner();
}

Engine::GameObject& BuildHyperWarning(Engine::Scene& scene, Engine::Transform* parent) {
    const HyperLook& look = HyperLook::Get();
    Engine::RectTransform& root = Engine::RectTransform::Create(scene, "NoHyperWarning", &UIParent(parent));
    // The centre lies 110 units below the gauge's centre at -230. The gauge box grows with PipSize
    // but this offset is fixed, so a much larger pip would reach into the warning.
    root.SetFixed({0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, -340.0f}, {900.0f, 110.0f});
    auto& text = root.Owner().AddComponent<Engine::Text>();
    root.Owner().AddComponent<Engine::LocalizedText>(std::string("HUD_NO_HYPER"));
    text.FontSize = look.WarningFontSize;
    text.Tint = look.WarningColor;
    text.Bold = true;
    root.Owner().AddComponent<NoHyperWarningElement>();
    return root.Owner();
}

// Builds a root that follows the ball and a child, Offset, that holds everything visible. Only the
// child is switched on and off, so the root with its HyperHUD stays active.
Engine::GameObject& BuildHyperHUD(Engine::Scene& scene, Engine::Transform* parent) {
    const HyperLook& look = HyperLook::Get();
    Engine::GameObject& root = scene.CreateObject("HyperHUD", parent);
    Engine::GameObject& offset = scene.CreateObject("Offset", &root.GetTransform());
    // HUDDistance sets the height above the ball. HyperHUD rewrites only the x of this position
    // while following, so the height stays as set here.
    offset.GetTransform().SetLocalPosition({0.0f, look.HUDDistance, 0.0f});
    Engine::GameObject& bolt = scene.CreateObject("Bolt", &offset.GetTransform());
    bolt.GetTransform().SetLocalPosition({-0.32f, 0.0f, 0.0f});
    AddSprite(bolt, BoltShape(), look.HUDColor, AimSortingOrder, {.Size = 0.3f, .Tint = look.HUDColor});
    Engine::GameObject& counterObject = scene.CreateObject("Counter", &offset.GetTransform());
    counterObject.GetTransform().SetLocalPosition({0.18f, 0.0f, 0.0f});
    auto& counter = counterObject.AddComponent<NeonText>();
    counter.Height = look.HUDTextHeight;
    counter.Color = look.HUDColor;
    counter.SortingOrder = AimSortingOrder;
    auto& hud = root.AddComponent<HyperHUD>();
    // Offset is listed for switching and also stored below for the sideways lean; hiding it hides
    // the bolt and counter with it.
    hud.Objects.emplace_back(&offset);
    hud.Counter = Engine::Ref<NeonText>(&counter);
    hud.Offset = Engine::Ref<Engine::GameObject>(&offset);
    // Hidden here explicitly, because HyperHUD::Awake can hide only what Objects holds at the
    // moment it runs.
    offset.SetActive(false);
    return root;
}

Engine::GameObject& BuildAimArrow(Engine::Scene& scene, Engine::Transform* parent) {
    const HyperLook& look = HyperLook::Get();
    Engine::GameObject& root = scene.CreateObject("AimArrow", parent);
    // ArrowLength includes the head, so the shaft stops short of it: 4.4 - 0.7 = 3.7 with the
    // defaults.
    const float shaftEnd = look.ArrowLength - look.ArrowHeadSize;

    // A wide faint line under a dotted bright one reads as a neon tube.
    Engine::GameObject& haze = scene.CreateObject("Haze", &root.GetTransform());
    auto& hazeLine = haze.AddComponent<Engine::LineRenderer>();
    hazeLine.Points = {{look.ArrowStartGap, 0.0f}, {shaftEnd, 0.0f}};
    hazeLine.Width = look.ArrowWidth * 3.0f;
    hazeLine.Tint = look.ArrowColor.WithAlpha(0.18f);
    hazeLine.Blend = Engine::BlendMode::Additive;
    hazeLine.SortingOrder = AimSortingOrder - 1;
    Engine::GameObject& shaft = scene.CreateObject("Shaft", &root.GetTransform());
    auto& dots = shaft.AddComponent<Engine::LineRenderer>();
    // Shares the haze's end points, so the dots stay centred in the glow.
    dots.Points = hazeLine.Points;
    dots.Width = look.ArrowWidth * 1.4f;
    dots.Style = Engine::LineStyle::Dotted;
    // The dot width is taken off the spacing, so one dot plus one gap equals ArrowDotSpacing: 0.45
    // - 0.168 = 0.282 with the defaults.
    dots.GapLength = look.ArrowDotSpacing - dots.Width;
    dots.Tint = look.ArrowColor;
    dots.SortingOrder = AimSortingOrder;

    // The head is centred on its own object so its glow sits on it.
    Engine::GameObject& head = scene.CreateObject("Head", &root.GetTransform());
    const float h = look.ArrowHeadSize;
    // Half a head beyond the shaft end: 3.7 + 0.35 = 4.05. The tip, another 0.35 on, lands at 4.4,
    // which is ArrowLength.
    head.GetTransform().SetLocalPosition({shaftEnd + h * 0.5f, 0.0f, 0.0f});
    auto& headSprite = AddSprite(
        head,
        Engine::Sprite::Polygon({{h * 0.5f, 0.0f}, {-h * 0.5f, h * 0.6f}, {-h * 0.25f, 0.0f}, {-h * 0.5f, -h * 0.6f}}),
        look.ArrowColor, AimSortingOrder, {.Size = 0.35f, .Tint = look.ArrowColor});

    auto& recolor = root.AddComponent<HyperArrowRecolor>();
    recolor.Arrow = Engine::Ref<Engine::SpriteRenderer>(&headSprite);
    // Both lines and the head are handed over, so a recolour reaches the whole arrow; a further
    // line must be added here.
    recolor.Lines = {Engine::Ref<Engine::LineRenderer>(&hazeLine), Engine::Ref<Engine::LineRenderer>(&dots)};
    root.SetActive(false);
    return root;
}

}  // namespace Quorvel
