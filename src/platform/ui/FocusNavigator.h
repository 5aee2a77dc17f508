#pragma once
// Menu navigation without a pointer: arrow keys or a gamepad's D-pad and stick
// move a visible focus over the buttons on screen, Enter or the pad's A presses
// the focused one. The focus order comes from the tap targets themselves
// (FocusOrder), and only buttons a tap would reach count, so a popup over a
// screen takes the focus to itself and gives it back when it closes. A press
// is a tap at the button's centre, through the same dispatch as a finger.
//
// The focus ring appears with the first direction press and goes when the
// pointer is used. The game switches navigation off where the same keys drive
// play (Enabled). Added after the input and UI systems.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIRect.h"

namespace Quorvel::Engine {

class Button;
class InputSystem;
class RenderDevice;
class RenderSystem;
class UISystem;

class FocusNavigator final : public EngineSystem {
public:
    FocusNavigator() = default;
    ~FocusNavigator() override;

    static FocusNavigator* Of(Runtime& runtime);

    /// Off: no focus, no ring, and the keys are left to whoever else reads them.
    bool Enabled = true;
    /// The ring's colour; its glow is the same colour, fainter.
    Color RingColor{0.3f, 0.95f, 1.0f, 1.0f};
    /// Pointer id of the taps a press makes (the mouse is 0, fingers count up from 1).
    static constexpr int PointerId = 65;

    /// The focused button, or null while no focus shows.
    Button* Focused() const;
    /// The focus ring's rectangle in screen pixels, while it shows.
    std::optional<UIRect> RingRect() const;

    void OnInput(Runtime& runtime) override;
    void OnBeforeRender(Runtime& runtime, float alpha) override;

private:
    struct Candidate {
        Button* button;
        UIRect rect;
    };
    std::vector<Candidate> Candidates(const UISystem& ui) const;
    static std::optional<Vec2> DirectionPressed(const InputSystem& input, Vec2& stickWas);
    static bool ConfirmPressed(const InputSystem& input);
    void DrawRing(RenderDevice& device) const;

    Ref<Button> focused;
    std::optional<UIRect> ring;
    Vec2 lastFocusCentre;
    Vec2 stickWas;
    RenderSystem* attachedTo = nullptr;
    std::uint64_t overlayId = 0;
};

}  // namespace Quorvel::Engine
