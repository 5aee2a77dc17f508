#pragma once
// A one-line text field. A click gives it the keyboard (the UI system's text
// focus, one field at a time); typed text is appended up to CharacterLimit,
// Backspace removes the last character, Return or a press anywhere else ends
// the edit. The field shows its value in TextComponent, drawn without rich
// text so what was typed shows as typed, and Placeholder while it is empty
// and not being edited.
//
// OnValueChanged is raised after every change made by typing; OnEndEdit when
// the edit ends. SetValue changes the text without raising either.

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/PointerHandler.h"

namespace Quorvel::Engine {

class Text;

class InputField : public Component, public PointerHandler {
public:
    Ref<Text> TextComponent;
    Ref<Text> Placeholder;
    /// Longest value in bytes; typing beyond it is dropped whole characters at a time.
    std::size_t CharacterLimit = 24;
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    const std::string& Value() const { return value; }
    void SetValue(std::string text);
    bool IsFocused() const;
    void Focus();
    void Unfocus();

    std::uint32_t HandledPointerEvents() const override { return PointerClickEvent; }
    void OnPointerClick(const PointerEventData&) override { Focus(); }

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void Append(const std::string& typed);
    void Refresh();

    std::string value;
    bool wasFocused = false;
};

}  // namespace Quorvel::Engine
