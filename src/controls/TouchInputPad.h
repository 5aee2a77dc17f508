#pragma once
// A touch area of the play view: forwards its UI pointer events (down, up,
// begin drag, drag, end drag) to the controller that owns it. It sits on a
// raycast-target graphic, usually a transparent full-screen image.

#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"

namespace Quorvel {

class TouchInputPad final : public Engine::Component, public Engine::PointerHandler {
public:
    using Handler = std::function<void(const Engine::PointerEventData&)>;

    Handler Down;
    Handler Up;
    Handler BeginDrag;
    Handler Drag;
    Handler EndDrag;

    std::uint32_t HandledPointerEvents() const override {
        return Engine::PointerDownEvent | Engine::PointerUpEvent | Engine::BeginDragEvent | Engine::DragEvent |
               Engine::EndDragEvent | Engine::InitializePotentialDragEvent;
    }
    void OnPointerDown(const Engine::PointerEventData& e) override { Forward(Down, e); }
    void OnPointerUp(const Engine::PointerEventData& e) override { Forward(Up, e); }
    void OnBeginDrag(const Engine::PointerEventData& e) override { Forward(BeginDrag, e); }
    void OnDrag(const Engine::PointerEventData& e) override { Forward(Drag, e); }
    void OnEndDrag(const Engine::PointerEventData& e) override { Forward(EndDrag, e); }

private:
    void Forward(const Handler& handler, const Engine::PointerEventData& e) {
        if (handler && IsActiveAndEnabled()) handler(e);
    }
};

}  // namespace Quorvel
