#pragma once
// What a player sees on the screen now, as a journey reads it: the controls
// that take taps, their labels (the texts they show, in the current language,
// rich-text tags left out) and object names, and the texts on screen.
//
// A control is visible when it is active, its canvas is enabled, its centre
// lies on the screen, a tap there would reach it (nothing covers it) and its
// canvas groups leave it at least half its opacity (a popup fading in counts
// from half way). A text or any other named element is visible when it shows
// at its centre likewise (UISystem::IsShownAt).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/UIRect.h"

namespace Quorvel::Engine {
class Component;
class Runtime;
class UISystem;
}  // namespace Quorvel::Engine

namespace Quorvel::App {

struct ScreenControl {
    Engine::Ref<Engine::Component> Target;
    std::string Name;
    /// Each text the control shows, in drawing order; texts of controls inside it are theirs, not its.
    std::vector<std::string> Texts;
    bool Enabled = true;
    bool Visible = false;
    /// Screen pixels: x, y the top-left corner.
    Engine::UIRect Rect;
    /// Its canvas's place in drawing order: a higher layer is drawn over a lower one.
    int Layer = 0;
    /// Why it is not visible ("off the screen", "covered by DimPanel"); empty when visible.
    std::string Hidden;

    Engine::Vec2 Centre() const { return Rect.Center(); }
    /// The texts joined by " / ", or empty.
    std::string Label() const;
    /// `"Start" StartButton enabled rect 135,1255 450x105`.
    std::string Describe() const;
    /// The label in quotes, or the name when it shows no text.
    std::string Short() const;
};

class JourneyScreen {
public:
    explicit JourneyScreen(Engine::Runtime& runtime);

    /// Every control that takes taps, visible or not, bottom first.
    std::vector<ScreenControl> Controls() const;
    std::vector<ScreenControl> VisibleControls() const;
    /// The visible, enabled control that `label` names: one whose text reads `label` before one whose object
    /// is named so, the top-most layer first. None when no control or more than one fits; `error` says why.
    std::optional<ScreenControl> FindControl(std::string_view label, std::string& error) const;
    /// True when a visible control reads or is named `label`, or a visible text reads it, or a visible
    /// element of the UI is named so.
    bool Shows(std::string_view label) const;
    /// What the player can read: visible controls, then visible texts (for failure messages).
    std::string SeenLabels() const;

    /// A text as a player reads it: rich-text tags left out, line breaks and runs of blanks as one space.
    static std::string Normalize(std::string_view text);

private:
    /// The controls `keep` accepts (all when it is empty), with their visibility worked out.
    std::vector<ScreenControl> Gather(const std::function<bool(const ScreenControl&)>& keep) const;

    Engine::Runtime& runtime;
    Engine::UISystem* ui = nullptr;
};

}  // namespace Quorvel::App
