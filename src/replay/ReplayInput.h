#pragma once
// One recorded player action, taken after the devices were mapped to game
// actions, so a finger, a key, a gamepad and the bot all land in the same
// stream. Frame counts from the run's start (the frame of the run's setup is 0).

#include <cstdint>

namespace Quorvel {

enum class EReplayAction : std::uint8_t {
    /// A flipper side's sense for this frame: Channel is the side (0 left, 1 right), Bits its
    /// went-down (1), held (2) and let-go (4) flags. Recorded only when the flags change.
    Flip = 0,
    /// A touch area's pointer events: Channel names the area (EReplayPad), X and Y the pointer in
    /// screen pixels (origin top-left).
    PadDown,
    PadUp,
    PadBeginDrag,
    PadDrag,
    PadEndDrag,
    /// The back key or the pause button during a stage (pauses, or resumes when paused).
    Back,
    /// The pause popup's resume and home buttons.
    Resume,
    Home,
    /// The bonus game's start sign.
    BonusStart,
    /// What the hyper mode reads of the devices each frame (Bits: the touches down, capped at 127,
    /// and 128 when the mouse button is held). Recorded only when it changes.
    TouchCount,
    /// The item key (released this frame), which fires the equipped item's weapon.
    ItemKey,
    /// A bonus game lane move: Channel 0 left and 1 right from the keys (read in the update), 2 left
    /// and 3 right from a tap or a swipe (taken with the frame's input).
    BonusLane,
    Count
};

/// The touch areas of the play view that take a run's pointer input.
enum class EReplayPad : std::uint8_t { None = 0, Start, Hyper, Cannon };

struct ReplayInput {
    std::uint32_t Frame = 0;
    EReplayAction Action = EReplayAction::Flip;
    std::uint8_t Channel = 0;
    std::uint8_t Bits = 0;
    float X = 0.0f;
    float Y = 0.0f;

    bool operator==(const ReplayInput&) const = default;
};

}  // namespace Quorvel
