#pragma once
// The common frame of the game's dialog popups: a dimmed screen, a glowing
// panel with its title band, registration under the popup's name, and the
// wide buttons along the panel's bottom edge. The popup builders of every
// screen share it so all dialogs look alike.

#include <string>
#include <string_view>

#include "fx/ViewBuilderKit.h"
#include "ui/PopupManager.h"

namespace Quorvel::PopupFrameKit {

struct Frame {
    Engine::GameObject& root;
    Engine::Image& panel;
};

/// The root starts inactive so the popup's own component wakes only when the popup is first shown.
Frame PopupFrame(Engine::Scene& scene, std::string_view name, Engine::RectTransform* parent, Engine::Vec2 size,
                 Engine::Color accent, const std::string& titleTerm);

/// Adds the popup's component to the frame and registers it under `name`.
template <class T>
T& Register(Frame frame, std::string_view name) {
    T& popup = frame.root.AddComponent<T>();
    popup.PopupName = std::string(name);
    PopupManager::Register(std::string(name), frame.root);
    return popup;
}

/// Named after its role, so a control is found by the same name in every language.
Engine::Button& BottomButton(Engine::Scene& scene, Engine::Image& panel, const char* name, const char* term,
                             Engine::Color accent, float x = 0, float width = 560);

}  // namespace Quorvel::PopupFrameKit
