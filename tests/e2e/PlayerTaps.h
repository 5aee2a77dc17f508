#pragma once
// A player's hand for the whole-game tests: finds a visible, interactable
// button by the caption it shows (or by its object's name for a button with
// only a mark) and taps its centre through the harness's pointer input.

#include <string>
#include <string_view>

#include "app/GameHarness.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvel::PlayerTaps {

inline bool Visible(const Engine::Button& button) {
    const Engine::GameObject& o = button.Owner();
    return o.ActiveInHierarchy() && button.IsInteractable() && Engine::CanvasGroup::AlphaOf(o) > 0.99f;
}

inline bool Reads(const Engine::Button& button, std::string_view label) {
    std::vector<Engine::Text*> texts;
    button.Owner().GetComponentsInChildren(texts);
    for (const Engine::Text* text : texts) {
        if (text->GetText() == label) return true;
    }
    return false;
}

/// The topmost visible button reading `label` (the last one built draws over the others).
inline Engine::Button* Labelled(App::GameHarness& game, std::string_view label) {
    Engine::Button* found = nullptr;
    for (Engine::Button* b : game.Runtime().GetScene().FindObjectsOfType<Engine::Button>()) {
        if (Visible(*b) && Reads(*b, label)) found = b;
    }
    return found;
}

inline Engine::Button* Named(App::GameHarness& game, std::string_view name) {
    for (Engine::Button* b : game.Runtime().GetScene().FindObjectsOfType<Engine::Button>()) {
        if (Visible(*b) && b->Owner().Name() == name) return b;
    }
    return nullptr;
}

inline Engine::Vec2 Centre(const Engine::Button& button) {
    const auto* rect = button.Owner().GetComponent<Engine::RectTransform>();
    const auto* canvas = button.Owner().GetComponentInParent<Engine::Canvas>();
    if (!rect || !canvas) return {};
    return canvas->CanvasToScreen(rect->CanvasRect().Center());
}

/// Waits up to `maxFrames` for the button to be visible and taps it; false when it never showed.
inline bool Tap(App::GameHarness& game, Engine::Button* (*find)(App::GameHarness&, std::string_view),
                std::string_view what, int maxFrames = 240) {
    if (!game.RunUntil([&] { return find(game, what) != nullptr; }, maxFrames)) return false;
    game.Tap(Centre(*find(game, what)));
    return true;
}

inline bool TapLabel(App::GameHarness& game, std::string_view label, int maxFrames = 240) {
    return Tap(game, Labelled, label, maxFrames);
}

inline bool TapNamed(App::GameHarness& game, std::string_view name, int maxFrames = 240) {
    return Tap(game, Named, name, maxFrames);
}

/// Presses and lets go of the device back key (Escape).
inline void PressBack(App::GameHarness& game) {
    game.Key(Engine::Key::Escape, true);
    game.RunFrames(1);
    game.Key(Engine::Key::Escape, false);
    game.RunFrames(2);
}

}  // namespace Quorvel::PlayerTaps
