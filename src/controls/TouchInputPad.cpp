/*
 * Routes pointer events to the pad's handlers by way of the replay tape. Device events enter
 * through Pass and taped ones through TakeReplayInput, and both end in Forward, so a handler
 * cannot tell them apart by their route.
 */
#include "controls/TouchInputPad.h"

#include "replay/ReplayTape.h"

namespace Quorvel {

void TouchInputPad::Pass(EReplayAction action, const Engine::PointerEventData& e) {
    // A pad with None skips the tape altogether and keeps forwarding device events during
    // playback.
    if (Pad != EReplayPad::None) {
        if (ReplayTape::Playing()) return;
        if (IsActiveAndEnabled())
            ReplayTape::Record(action, static_cast<std::uint8_t>(Pad), e.position.x, e.position.y);
    }
    Forward(action, e);
}

void TouchInputPad::Awake() {
    ReplayTape::AddReceiver(*this);
}

bool TouchInputPad::TakesReplayInput(const ReplayInput& in) const {
    // The range test relies on the pad actions standing together in the enum, from PadDown to
    // PadEndDrag.
    return Pad != EReplayPad::None && in.Channel == static_cast<std::uint8_t>(Pad) &&
           in.Action >= EReplayAction::PadDown && in.Action <= EReplayAction::PadEndDrag && IsActiveAndEnabled();
}

void TouchInputPad::TakeReplayInput(const ReplayInput& in) {
    Engine::PointerEventData e;
    e.position = {in.X, in.Y};
    e.pressPosition = e.position;
    Forward(in.Action, e);
}

void TouchInputPad::Forward(EReplayAction action, const Engine::PointerEventData& e) {
    const Handler* handler = nullptr;
    switch (action) {
        case EReplayAction::PadDown:
            handler = &Down;
            break;
        case EReplayAction::PadUp:
            handler = &Up;
            break;
        case EReplayAction::PadBeginDrag:
            handler = &BeginDrag;
            break;
        case EReplayAction::PadDrag:
            handler = &Drag;
            break;
        case EReplayAction::PadEndDrag:
            handler = &EndDrag;
            break;
        default:
            break;
    }
    // Calling an empty std::function throws, so events without a handler are dropped here.
    if (handler && *handler && IsActiveAndEnabled()) (*handler)(e);
}

}  // namespace Quorvel
