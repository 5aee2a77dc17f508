#pragma once
// A touch area of the play view: forwards its UI pointer events (down, up,
// begin drag, drag, end drag) to the controller that owns it. It sits on a
// raycast-target graphic, usually a transparent full-screen image.
//
// Every event passes the replay tape: while a run is recorded the pad's events
// are stored with their frame, and while one is played back the pad ignores
// the devices and forwards the tape's events instead (IReplayReceiver).

#include <cstdint>
#include <functional>

#include "platform/core/Component.h"
#include "platform/ui/PointerHandler.h"
#include "replay/IReplayReceiver.h"
#include "replay/ReplayInput.h"

namespace Quorvel {

class TouchInputPad final : public Engine::Component, public Engine::PointerHandler, public IReplayReceiver {
public:
    using Handler = std::function<void(const Engine::PointerEventData&)>;

    Handler Down;
    Handler Up;
    Handler BeginDrag;
    Handler Drag;
    Handler EndDrag;
    /// Which of the run's touch areas this is, for the replay tape; None is not recorded.
    EReplayPad Pad = EReplayPad::None;

    std::uint32_t HandledPointerEvents() const override {
        return Engine::PointerDownEvent | Engine::PointerUpEvent | Engine::BeginDragEvent | Engine::DragEvent |
               Engine::EndDragEvent | Engine::InitializePotentialDragEvent;
    }
    void OnPointerDown(const Engine::PointerEventData& e) override { Pass(EReplayAction::PadDown, e); }
    void OnPointerUp(const Engine::PointerEventData& e) override { Pass(EReplayAction::PadUp, e); }
    void OnBeginDrag(const Engine::PointerEventData& e) override { Pass(EReplayAction::PadBeginDrag, e); }
    void OnDrag(const Engine::PointerEventData& e) override { Pass(EReplayAction::PadDrag, e); }
    void OnEndDrag(const Engine::PointerEventData& e) override { Pass(EReplayAction::PadEndDrag, e); }

    void Awake() override;
    /// During playback: the tape's events of this pad, forwarded as the UI would have.
    bool TakesReplayInput(const ReplayInput& input) const override;
    void TakeReplayInput(const ReplayInput& input) override;

private:
    /// A device's event: recorded and forwarded, or dropped while a run is played back.
    void Pass(EReplayAction action, const Engine::PointerEventData& e);
    void Forward(EReplayAction action, const Engine::PointerEventData& e);
};

}  // namespace Quorvel
