#pragma once
// Pointer events of the UI. A component that wants them also derives from
// PointerHandler and says which kinds it handles; each event goes to the
// nearest handler of that kind on the object under the pointer or its
// ancestors (so a button inside a scroll view takes the click while the scroll
// view takes the drag).

#include <cstdint>

#include "platform/core/Math.h"

namespace Quorvel::Engine {

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;        // screen pixels, origin top-left, y down
    Vec2 canvasPosition;  // canvas units of the canvas that was hit, origin bottom-left, y up
    Vec2 delta;           // canvas units moved since the previous event of this pointer
    Vec2 pressPosition;   // screen pixels where the pointer went down
    Vec2 pressCanvasPosition;
    bool dragging = false;
};

enum PointerEventKind : std::uint32_t {
    PointerDownEvent = 1u << 0,
    PointerUpEvent = 1u << 1,
    PointerEnterEvent = 1u << 2,
    PointerExitEvent = 1u << 3,
    PointerClickEvent = 1u << 4,
    InitializePotentialDragEvent = 1u << 5,
    BeginDragEvent = 1u << 6,
    DragEvent = 1u << 7,
    EndDragEvent = 1u << 8,
    AllPointerEvents = 0x1FF,
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    /// A mask of PointerEventKind values this handler wants.
    virtual std::uint32_t HandledPointerEvents() const = 0;

    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
    /// Sent at press time to the handler that would take a drag (stops scrolling inertia).
    virtual void OnInitializePotentialDrag(const PointerEventData&) {}
    /// Whether a drag that starts with `delta` (canvas units) is this handler's; when it is not,
    /// the drag goes to the next drag handler above (a sideways list inside a vertical page).
    virtual bool AcceptsDrag(Vec2 /*delta*/) const { return true; }
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace Quorvel::Engine
