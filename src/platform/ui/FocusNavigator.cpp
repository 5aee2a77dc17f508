/*
 * Moves a focus over the reachable buttons and turns a confirm into an injected tap. Each input
 * pass rebuilds the candidates from the UI system, finds the focused button among them again,
 * applies a direction press and only then looks at confirm. The pass before rendering measures the
 * ring again, and an overlay callback draws it. The weak point of contact between the passes is
 * the focused reference: the ring counts only while that resolves.
 */
#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <array>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusOrder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace Quorvel::Engine {
namespace {

/// A rectangular frame `thickness` wide just outside `r`, as eight triangles.
void Frame(RenderDevice& device, const UIRect& r, float thickness, Color color, BlendMode blend) {
    const float x0 = r.x - thickness, y0 = r.y - thickness, x1 = r.x + r.width + thickness,
                y1 = r.y + r.height + thickness;
    // The top and bottom bars take the corners and the side bars only the height of r, so no pixel
    // is blended twice. For r at 10,10 sized 100x50 and thickness 4, the top bar is 108 wide and
    // the sides 50 high.
    const std::array<UIRect, 4> bars = {
        UIRect{x0, y0, x1 - x0, thickness}, UIRect{x0, y1 - thickness, x1 - x0, thickness},
        UIRect{x0, r.y, thickness, r.height}, UIRect{x1 - thickness, r.y, thickness, r.height}};
    std::array<Vertex, 24> v{};
    std::size_t n = 0;
    for (const UIRect& b : bars) {
        const Vec2 a{b.x, b.y}, c{b.x + b.width, b.y + b.height};
        for (Vec2 p : {a, Vec2{c.x, a.y}, c, a, c, Vec2{a.x, c.y}}) v[n++] = {p, color, {}};
    }
    device.DrawGeometry(v, {}, 0, blend);
}

}  // namespace

FocusNavigator::~FocusNavigator() {
    // The overlay callback captures this, so it has to be removed before the navigator goes. The
    // render system must still exist at this point.
    if (attachedTo) attachedTo->RemoveOverlay(overlayId);
}

FocusNavigator* FocusNavigator::Of(Runtime& runtime) {
    return runtime.GetSystem<FocusNavigator>();
}

Button* FocusNavigator::Focused() const {
    return focused.Get();
}

std::optional<UIRect> FocusNavigator::RingRect() const {
    // The stored ring keeps its last value after the focus is dropped, so the focus decides
    // whether it counts.
    return focused.Get() ? ring : std::nullopt;
}

std::vector<FocusNavigator::Candidate> FocusNavigator::Candidates(const UISystem& ui) const {
    std::vector<Candidate> out;
    for (Component* c : ui.TapTargets()) {
        auto* button = dynamic_cast<Button*>(c);
        const RectTransform* rect = button ? button->GetComponent<RectTransform>() : nullptr;
        if (!rect || !button->IsInteractable()) continue;
        const std::optional<UIRect> r = UISystem::ScreenRectOf(*rect);
        if (!r || r->width <= 0.0f || r->height <= 0.0f) continue;
        // Only what a tap at its centre would reach: a covering popup hides what lies under it.
        if (ui.TapTargetAt(r->Center()) != button) continue;
        out.push_back({button, *r});
    }
    return out;
}

std::optional<Vec2> FocusNavigator::DirectionPressed(const InputSystem& input, Vec2& stickWas) {
    std::optional<Vec2> dir;
    // Later checks overwrite earlier ones, so with several directions down in one frame right
    // wins, then left, then down.
    if (input.GetKeyDown(Key::Up) || input.GetPadDown(PadButton::DPadUp)) dir = Vec2{0.0f, -1.0f};
    if (input.GetKeyDown(Key::Down) || input.GetPadDown(PadButton::DPadDown)) dir = Vec2{0.0f, 1.0f};
    if (input.GetKeyDown(Key::Left) || input.GetPadDown(PadButton::DPadLeft)) dir = Vec2{-1.0f, 0.0f};
    if (input.GetKeyDown(Key::Right) || input.GetPadDown(PadButton::DPadRight)) dir = Vec2{1.0f, 0.0f};
    // The stick moves the focus once per flick: it has to come back towards the centre before the next.
    const Vec2 stick = input.LeftStick();
    if (stick.Length() > 0.6f && stickWas.Length() <= 0.3f && !dir) {
        // The stick's y points up and screen y points down, hence the flipped sign; an exact
        // diagonal counts as vertical.
        dir = std::fabs(stick.x) > std::fabs(stick.y) ? Vec2{stick.x > 0 ? 1.0f : -1.0f, 0.0f}
                                                      : Vec2{0.0f, stick.y > 0 ? -1.0f : 1.0f};
    }
    // Readings between 0.3 and 0.6 are not stored. A slow push 0, 0.45, 0.7 therefore still counts
    // as a flick, while 0.7, 0.5, 0.7 moves the focus only once.
    if (stick.Length() > 0.6f || stick.Length() <= 0.3f) stickWas = stick;
    return dir;
}

bool FocusNavigator::ConfirmPressed(const InputSystem& input) {
    return input.GetKeyDown(Key::Return) || input.GetPadDown(PadButton::A);
}

void FocusNavigator::OnInput(Runtime& rt) {
    InputSystem* input = InputSystem::Of(rt);
    UISystem* ui = UISystem::Of(rt);
    if (!Enabled || !input || !ui) {
        focused = {};
        return;
    }
    // A finger or the mouse takes over from the focus.
    for (const PointerEvent& e : input->PointerEvents()) {
        // The navigator's own pointer id is left out, so a confirm tap does not clear the focus it
        // came from.
        if (e.pointerId != PointerId && e.phase == PointerPhase::Down) focused = {};
    }
    // While a text has the focus, directions and confirm are ignored, but the button focus is
    // kept.
    if (ui->TextFocus()) return;

    const std::vector<Candidate> candidates = Candidates(*ui);
    // Same order as candidates, so an index from FocusOrder is valid in both.
    std::vector<UIRect> rects;
    rects.reserve(candidates.size());
    for (const Candidate& c : candidates) rects.push_back(c.rect);
    const auto indexOf = [&](const Button* b) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (candidates[i].button == b) return i;
        return std::nullopt;
    };

    std::optional<std::size_t> current = focused.Get() ? indexOf(focused.Get()) : std::nullopt;
    // The focused button went away or was covered: the focus goes to the nearest one still reachable.
    if (focused.Get() && !current) current = FocusOrder::Nearest(rects, lastFocusCentre);
    if (!current) focused = {};

    if (const std::optional<Vec2> dir = DirectionPressed(*input, stickWas)) {
        // The first press only shows the focus, at the button nearest the screen's middle. Later
        // presses move it, and it stays put when nothing lies that way.
        if (!current) {
            const Vec2 middle{static_cast<float>(rt.ScreenWidth()) * 0.5f,
                              static_cast<float>(rt.ScreenHeight()) * 0.5f};
            current = FocusOrder::Nearest(rects, middle);
        } else if (const std::optional<std::size_t> next = FocusOrder::Next(rects, *current, *dir)) {
            current = next;
        }
    }
    if (!current) return;
    focused = Ref<Button>(candidates[*current].button);
    ring = candidates[*current].rect;
    lastFocusCentre = ring->Center();
    // Checked after the move, so a direction and a confirm in one frame press the newly focused
    // button. Down and up share one point, which keeps the tap from becoming a drag.
    if (ConfirmPressed(*input)) {
        input->InjectPointer(PointerId, PointerPhase::Down, lastFocusCentre);
        input->InjectPointer(PointerId, PointerPhase::Up, lastFocusCentre);
    }
}

void FocusNavigator::OnBeforeRender(Runtime& rt, float) {
    // Attached once, on the first frame that finds a render system.
    if (!attachedTo) {
        if (RenderSystem* render = RenderSystem::Of(rt)) {
            attachedTo = render;
            // Above every canvas (the UI draws at 1000).
            overlayId = render->AddOverlay(1100, [this](RenderDevice& device) { DrawRing(device); });
        }
    }
    // The ring follows its button while it moves (a popup sliding in).
    if (Button* b = focused.Get()) {
        if (const RectTransform* rect = b->GetComponent<RectTransform>()) {
            if (const std::optional<UIRect> r = UISystem::ScreenRectOf(*rect)) ring = *r;
        }
    }
}

void FocusNavigator::DrawRing(RenderDevice& device) const {
    const std::optional<UIRect> r = RingRect();
    if (!r || !Enabled) return;
    // A neon outline: a soft additive halo with a bright thin line inside it, sized to the screen.
    const float unit = std::max(static_cast<float>(device.Height()) / 1480.0f, 0.5f);
    const UIRect gap{r->x - 6.0f * unit, r->y - 6.0f * unit, r->width + 12.0f * unit, r->height + 12.0f * unit};
    Color halo = RingColor;
    halo.a = 0.35f;
    // Both frames start at the same inner edge, so the line drawn second covers the inner third of
    // the halo.
    Frame(device, gap, 12.0f * unit, halo, BlendMode::Additive);
    Frame(device, gap, 4.0f * unit, RingColor, BlendMode::Alpha);
}

}  // namespace Quorvel::Engine
