/*
 * Keeps the registered canvases sorted and laid out, draws them, and turns pointer events into
 * handler calls. OnInput lays everything out first, so hit tests use current rectangles, and then
 * dispatches each event: the topmost graphic under the pointer is found, and the search climbs
 * from its object to the nearest component that handles the event. What a pointer pressed, drags
 * and hovers is kept per pointer id between events and dropped on Up or Cancel. Draw lays out
 * again before rendering. The sorted canvas list is one reused buffer, overwritten by each new
 * sort, so code that might sort again while looping needs the copy from SortedCanvases.
 */
#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRenderer.h"

namespace Quorvel::Engine {

namespace {
// Children first, so a group's preferred size sees its children's fitted sizes; then this
// element's fitter, then its group places the children.
void LayoutTree(RectTransform& node, const UITextMetrics& metrics, float scale) {
    GameObject& go = node.Owner();
    if (!go.ActiveInHierarchy()) return;
    for (Transform* child : go.GetTransform().Children()) {
        // A child without a RectTransform ends the walk on its branch, even if deeper objects have
        // one.
        if (RectTransform* rt = child->Owner().GetComponent<RectTransform>()) LayoutTree(*rt, metrics, scale);
    }
    if (ContentSizeFitter* fitter = go.GetComponent<ContentSizeFitter>(); fitter && fitter->Enabled()) {
        fitter->Fit(metrics, scale);
    }
    if (LayoutGroup* group = go.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Arrange();
}

// The nearest component on `start` or its ancestors that handles `kind`.
Component* FindHandler(GameObject* start, std::uint32_t kind) {
    // A null start gives null at once, so callers can pass the object of a missed raycast
    // unchecked.
    for (GameObject* go = start; go;
         go = go->GetTransform().Parent() ? &go->GetTransform().Parent()->Owner() : nullptr) {
        for (const auto& c : go->Components()) {
            // A disabled or dying handler is passed over and the climb goes on, so an ancestor can
            // take the event instead.
            if (c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
            // The kind may combine several event bits, and one match is enough. Callers therefore
            // check with AsHandler before sending one particular event.
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && (h->HandledPointerEvents() & kind))
                return c.get();
        }
    }
    return nullptr;
}

// Null when the component is null or does not handle this kind, so one test covers both before a
// call.
PointerHandler* AsHandler(Component* c, std::uint32_t kind) {
    auto* h = dynamic_cast<PointerHandler*>(c);
    return h && (h->HandledPointerEvents() & kind) ? h : nullptr;
}

// The first drag handler from `first` upwards that accepts a drag starting with `delta`; `first` when none does.
Component* ChooseDragHandler(Component* first, Vec2 delta) {
    for (Component* c = first; c;) {
        if (auto* h = dynamic_cast<PointerHandler*>(c); h && h->AcceptsDrag(delta)) return c;
        Transform* parent = c->GetTransform().Parent();
        // The climb resumes at the parent object, so of several drag handlers on one object only
        // the first found is asked.
        c = parent ? FindHandler(&parent->Owner(), BeginDragEvent | DragEvent) : nullptr;
    }
    return first;
}
}  // namespace

UISystem::UISystem() : flow(std::make_unique<UIFlow>()), locale(std::make_unique<Localization>()) {}

Component* UISystem::TextFocus() const {
    return textFocus.Get();
}

void UISystem::SetTextFocus(Component* field) {
    textFocus = Ref<Component>(field);
}

UISystem::~UISystem() = default;

UISystem* UISystem::Of(Runtime& runtime) {
    return runtime.GetSystem<UISystem>();
}

void UISystem::RegisterCanvas(Canvas& canvas) {
    Ref<Canvas> ref(canvas);
    // Registering twice changes nothing: the canvas keeps its place, which decides the order among
    // canvases of equal sorting order.
    if (std::find(canvases.begin(), canvases.end(), ref) == canvases.end()) canvases.push_back(ref);
}

void UISystem::UnregisterCanvas(Canvas& canvas) {
    std::erase(canvases, Ref<Canvas>(canvas));
}

std::vector<Canvas*> UISystem::SortedCanvases() const {
    // Returns a copy, so the caller's list survives later sorts.
    return SortCanvases();
}

const std::vector<Canvas*>& UISystem::SortCanvases() const {
    std::vector<Canvas*>& out = sortedScratch;
    out.clear();
    for (const Ref<Canvas>& c : canvases) {
        if (Canvas* canvas = c.Get(); canvas && canvas->IsActiveAndEnabled()) out.push_back(canvas);
    }
    // Insertion sort: stable and in place (a stable sort would allocate a buffer every frame).
    for (std::size_t i = 1; i < out.size(); ++i) {
        // The strict comparison keeps ties in registration order: A with order 1, B with 0 and C
        // with 1 become B, A, C. A list already in order costs one comparison per canvas.
        for (std::size_t k = i; k > 0 && out[k]->SortingOrder < out[k - 1]->SortingOrder; --k)
            std::swap(out[k], out[k - 1]);
    }
    return out;
}

void UISystem::UpdateLayout(int screenWidth, int screenHeight) {
    const UITextMetrics metrics(device);
    // Layout only sizes and places elements (it switches no canvas on or off), so the reused list holds.
    for (Canvas* c : SortCanvases()) {
        // The screen size goes in first, because the layout below reads the canvas's scale factor.
        c->UpdateScreen(screenWidth, screenHeight);
        LayoutTree(c->Rect(), metrics, c->ScaleFactor());
    }
}

void UISystem::RebuildLayout() {
    // Until a frame hook has stored the runtime, the device's size stands in for the screen. With
    // neither known, nothing is laid out.
    if (runtime) {
        UpdateLayout(runtime->ScreenWidth(), runtime->ScreenHeight());
    } else if (device) {
        UpdateLayout(device->Width(), device->Height());
    }
}

void UISystem::Draw(RenderDevice& target) {
    // Stored before the layout, which measures text with this device.
    device = &target;
    // Laying out again brings changes made since OnInput onto the screen in the same frame.
    UpdateLayout(target.Width(), target.Height());
    UIRenderer renderer(target);
    renderer.TextScale = TextScale;
    for (Canvas* c : SortedCanvases()) renderer.DrawCanvas(*c);
}

Canvas* UISystem::CanvasAt(Vec2 screen, Graphic** hit) const {
    const std::vector<Canvas*>& sorted = SortCanvases();  // raycasts change nothing
    // Walks from the topmost canvas down and stops at the first hit. Each canvas has its own
    // units, so the screen point is converted anew for each.
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        if (Graphic* g = UIRenderer::Raycast(**it, (*it)->ScreenToCanvas(screen))) {
            if (hit) *hit = g;
            return *it;
        }
    }
    if (hit) *hit = nullptr;
    // With no hit the topmost canvas is still returned, so DispatchPointer can convert the
    // position to canvas units; only the graphic is null.
    return sorted.empty() ? nullptr : sorted.back();
}

Graphic* UISystem::Raycast(Vec2 screen) const {
    Graphic* hit = nullptr;
    CanvasAt(screen, &hit);
    return hit;
}

Component* UISystem::TapTargetAt(Vec2 screen) const {
    Graphic* hit = Raycast(screen);
    GameObject* hitObject = hit ? &hit->Owner() : nullptr;
    // As DispatchPointer picks the press of a Down event.
    Component* press = FindHandler(hitObject, PointerDownEvent);
    return press ? press : FindHandler(hitObject, PointerClickEvent);
}

int UISystem::TouchCount() const {
    // Before the first frame hook there is no runtime, and the count is 0.
    InputSystem* input = runtime ? InputSystem::Of(*runtime) : nullptr;
    return input ? input->TouchCount() : 0;
}

void UISystem::UpdateHover(PointerState& state, Component* target, const PointerEventData& data) {
    Component* current = state.hover.Get();
    if (current == target) return;
    // The old target hears Exit before the new one hears Enter. Either may be null, and a
    // component that handles only one of the two events is simply not called for the other.
    if (PointerHandler* h = AsHandler(current, PointerExitEvent)) h->OnPointerExit(data);
    state.hover = Ref<Component>(target);
    if (PointerHandler* h = AsHandler(target, PointerEnterEvent)) h->OnPointerEnter(data);
}

void UISystem::DispatchPointer(const PointerEvent& e) {
    Graphic* hit = nullptr;
    Canvas* canvas = CanvasAt(e.position, &hit);
    GameObject* hitObject = hit ? &hit->Owner() : nullptr;
    const Vec2 canvasPos = canvas ? canvas->ScreenToCanvas(e.position) : e.position;

    // An unknown id gets an empty state, so a pointer that moves without a press only updates
    // hover. Map references stay valid when states for other pointers are added.
    PointerState& state = pointers[e.pointerId];
    PointerEventData data;
    data.pointerId = e.pointerId;
    data.position = e.position;
    data.canvasPosition = canvasPos;

    switch (e.phase) {
        case PointerPhase::Down: {
            state = PointerState{};
            state.pressPosition = e.position;
            state.pressCanvas = canvasPos;
            state.lastCanvas = canvasPos;
            data.pressPosition = e.position;
            data.pressCanvasPosition = canvasPos;
            UpdateHover(state, FindHandler(hitObject, PointerEnterEvent | PointerExitEvent), data);
            Component* press = FindHandler(hitObject, PointerDownEvent);
            // Click handlers are considered only when nothing up the chain takes Down, so a parent
            // that handles Down wins over a nearer child that handles only Click.
            if (!press) press = FindHandler(hitObject, PointerClickEvent);
            state.press = Ref<Component>(press);
            state.eligibleForClick = true;
            if (PointerHandler* h = AsHandler(press, PointerDownEvent)) h->OnPointerDown(data);
            Component* drag = FindHandler(hitObject, BeginDragEvent | DragEvent);
            // Only a candidate for now: Move may replace it with an ancestor once the direction is
            // known.
            state.drag = Ref<Component>(drag);
            if (PointerHandler* h = AsHandler(drag, InitializePotentialDragEvent)) h->OnInitializePotentialDrag(data);
            return;
        }
        case PointerPhase::Move: {
            data.pressPosition = state.pressPosition;
            data.pressCanvasPosition = state.pressCanvas;
            data.delta = canvasPos - state.lastCanvas;
            state.lastCanvas = canvasPos;
            UpdateHover(state, FindHandler(hitObject, PointerEnterEvent | PointerExitEvent), data);
            Component* drag = state.drag.Get();
            // The threshold is in screen pixels and inclusive: from a press at (100, 100), a move
            // to (106, 108) is exactly 10 pixels and starts a drag at the default setting.
            if (drag && !state.dragging && Vec2::Distance(e.position, state.pressPosition) >= DragThreshold) {
                // Takes the whole path since the press, not the last step, so a slow start still
                // shows its direction.
                drag = ChooseDragHandler(drag, canvasPos - state.pressCanvas);
                state.drag = Ref<Component>(drag);
                state.dragging = true;
                // Once the pointer drags, the press no longer counts as a click.
                state.eligibleForClick = false;
                data.dragging = true;
                if (PointerHandler* h = AsHandler(drag, BeginDragEvent)) h->OnBeginDrag(data);
                Component* press = state.press.Get();
                // A pressed component that is not the one dragged, such as a button inside a
                // scrolling list, is released now. Clearing it keeps it from getting a second Up
                // later. If it is also the drag handler, its Up waits for the real release.
                if (press && press != drag) {
                    if (PointerHandler* h = AsHandler(press, PointerUpEvent)) h->OnPointerUp(data);
                    state.press.Reset();
                }
            }
            data.dragging = state.dragging;
            // The Move that begins a drag also sends its first OnDrag, right after OnBeginDrag.
            if (state.dragging) {
                if (PointerHandler* h = AsHandler(state.drag.Get(), DragEvent)) h->OnDrag(data);
            }
            return;
        }
        case PointerPhase::Up:
        case PointerPhase::Cancel: {
            data.pressPosition = state.pressPosition;
            data.pressCanvasPosition = state.pressCanvas;
            data.delta = canvasPos - state.lastCanvas;
            data.dragging = state.dragging;
            Component* press = state.press.Get();
            if (PointerHandler* h = AsHandler(press, PointerUpEvent)) h->OnPointerUp(data);
            // A click needs a real Up, no drag since the press, and a release where the nearest
            // click handler is the pressed component itself. Sliding off a button and letting go
            // gives it Up but no click; Cancel does the same.
            if (e.phase == PointerPhase::Up && state.eligibleForClick && press &&
                FindHandler(hitObject, PointerClickEvent) == press) {
                if (PointerHandler* h = AsHandler(press, PointerClickEvent)) h->OnPointerClick(data);
            }
            // Runs for Cancel as well, so a drag that began is ended either way.
            if (state.dragging) {
                if (PointerHandler* h = AsHandler(state.drag.Get(), EndDragEvent)) h->OnEndDrag(data);
            }
            // Must come before the erase, because the state lives inside the map entry. The
            // hovered component gets its Exit here, even for a mouse that stays in place.
            UpdateHover(state, nullptr, data);
            pointers.erase(e.pointerId);
            return;
        }
    }
}

void UISystem::OnInput(Runtime& rt) {
    runtime = &rt;
    // Comes before the check for an input system, so canvases are laid out even without one.
    UpdateLayout(rt.ScreenWidth(), rt.ScreenHeight());
    InputSystem* input = InputSystem::Of(rt);
    if (!input) return;
    // Handlers may inject further input; walk a copy of this frame's events.
    const std::vector<PointerEvent> events = input->PointerEvents();
    for (const PointerEvent& e : events) DispatchPointer(e);
}

void UISystem::OnAfterUpdate(Runtime& rt) {
    runtime = &rt;
    // Unscaled time keeps view transitions running while game time is slowed or paused.
    flow->Advance(rt.GetTime().unscaledDeltaTime);
}

}  // namespace Quorvel::Engine
