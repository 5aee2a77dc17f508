#pragma once
// Input events as the engine delivers them. Positions are window pixels with
// the origin at the top-left, y down. The mouse acts as one finger (pointer 0).

#include <cstdint>

#include "platform/core/Math.h"

namespace Quorvel::Engine {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
    int pointerId = 0;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;  // pixels
};

enum class Key {
    Unknown,
    Left,
    Right,
    Up,
    Down,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Num0,
    Num1,
    Num2,
    Num3,
    Num4,
    Num5,
    Num6,
    Num7,
    Num8,
    Num9,
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    LeftShift,
    RightShift,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count
};

/// Gamepad buttons by position (the usual layout: A bottom, B right, X left, Y top).
/// The triggers count as buttons once pressed past half way.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    LeftTrigger,
    RightTrigger,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

/// What every connected gamepad shows this frame, merged: a button is held when
/// any pad holds it; the stick is the most deflected pad's, in [-1, 1] with y up.
struct PadState {
    bool held[static_cast<int>(PadButton::Count)] = {};
    Vec2 leftStick;
};

}  // namespace Quorvel::Engine
