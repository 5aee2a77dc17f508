#pragma once
// The UI engine system of a Runtime. Each frame it sizes every canvas to the
// screen and runs layout, dispatches the frame's pointer events to the UI
// (OnInput), advances the UI flow's view transitions on unscaled time
// (OnAfterUpdate) and draws the enabled canvases in sorting order through a
// render overlay. It owns the UI flow and the localization of the Runtime.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/Localization.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UIFlow.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UITextMetrics.h"

namespace Quorvel::Engine {

class Canvas;
class Component;
class GameObject;
class Graphic;
class RectTransform;
class RenderSystem;
class Runtime;
struct PointerEvent;

class UISystem final : public EngineSystem {
public:
    UISystem();
    ~UISystem() override;

    static UISystem* Of(Runtime& runtime);

    UIFlow& Flow() { return *flow; }
    Localization& Locale() { return *locale; }

    /// Screen pixels a pointer must travel from its press before it becomes a drag.
    float DragThreshold = 10.0f;
    /// Texts are drawn this much larger where they still fit their rectangles (1: as authored).
    float TextScale = 1.0f;

    /// Draws every canvas through an overlay of `render` (the UI goes over the world). Done on the
    /// first frame by itself when the Runtime has a RenderSystem and nobody attached the UI yet.
    void AttachTo(RenderSystem& render, int overlayOrder = 1000);
    /// The device used to measure text for layout; Draw sets it as well. Not owned.
    void SetDevice(RenderDevice* device) { this->device = device; }
    /// Sizes the canvases to a screen and lays out every tree now.
    void UpdateLayout(int screenWidth, int screenHeight);
    /// Lays out every tree now at the current screen size (after building or changing a list).
    void RebuildLayout();
    /// Lays out and draws every enabled canvas, lowest sorting order first.
    void Draw(RenderDevice& target);

    /// The topmost raycast target under a screen position, over all canvases.
    Graphic* Raycast(Vec2 screenPosition) const;
    bool PointerOverUI(Vec2 screenPosition) const { return Raycast(screenPosition) != nullptr; }
    /// Fingers (or the mouse button) down this frame.
    int TouchCount() const;

    // Queries over what the screen shows, for tools and scripted players (UISystemQueries.cpp).

    /// The canvas that draws `object`: the nearest Canvas on it or above it; null when there is none or that
    /// canvas is not enabled.
    static Canvas* DrawingCanvas(const GameObject& object);
    /// Every element of the enabled canvases that is active in the hierarchy, in drawing order (bottom first).
    std::vector<RectTransform*> DrawnElements() const;
    /// The enabled components of drawn elements that take taps (pointer down, up or click), in drawing order.
    std::vector<Component*> TapTargets() const;
    /// The component a press at `screenPosition` would go to, as pointer dispatch chooses it; null for none.
    Component* TapTargetAt(Vec2 screenPosition) const;
    /// The bounds of an element in screen pixels (x, y its top-left corner, y down); none when no enabled
    /// canvas draws it.
    static std::optional<UIRect> ScreenRectOf(const RectTransform& element);
    /// True when `element` shows at `screenPosition`: an enabled canvas draws it, the point lies inside every
    /// mask above it, its canvas groups leave it more than `minAlpha` of its opacity (a view fading in counts
    /// once it is that far in), and no raycast target drawn above it (its own children aside) lies under the
    /// point, so a covering popup hides it. Fully transparent targets (clear hit areas) catch pointers but
    /// hide nothing.
    bool IsShownAt(const GameObject& element, Vec2 screenPosition, float minAlpha = 0.001f) const;

    /// The text field that takes typed text now (an InputField), or null; one at a time.
    Component* TextFocus() const;
    void SetTextFocus(Component* field);

    /// Feeds one pointer event through the UI (OnInput does this for the input system's events).
    void DispatchPointer(const PointerEvent& event);

    // Canvas registration (Canvas::OnEnable/OnDisable).
    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    /// Enabled canvases sorted by sorting order (stable).
    std::vector<Canvas*> SortedCanvases() const;

    void OnInput(Runtime& runtime) override;
    void OnAfterUpdate(Runtime& runtime) override;
    void OnBeforeRender(Runtime& runtime, float alpha) override;

private:
    struct PointerState {
        Ref<Component> press;
        Ref<Component> drag;
        Ref<Component> hover;
        Vec2 pressPosition;
        Vec2 pressCanvas;
        Vec2 lastCanvas;
        bool eligibleForClick = false;
        bool dragging = false;
    };
    Canvas* CanvasAt(Vec2 screen, Graphic** hit) const;
    /// SortedCanvases into a list kept for reuse; valid until the next call.
    const std::vector<Canvas*>& SortCanvases() const;
    void UpdateHover(PointerState& state, Component* target, const PointerEventData& data);

    std::unique_ptr<UIFlow> flow;
    std::unique_ptr<Localization> locale;
    std::vector<Ref<Canvas>> canvases;  // registration order
    mutable std::vector<Canvas*> sortedScratch;
    std::map<int, PointerState> pointers;
    Runtime* runtime = nullptr;  // set by the first frame hook; the Runtime owns this system
    RenderDevice* device = nullptr;
    RenderSystem* attachedTo = nullptr;
    std::uint64_t overlayId = 0;
    Ref<Component> textFocus;
};

}  // namespace Quorvel::Engine
