/*
 * Edits a string from the keyboard while the UI system's text focus points at this field. The UI
 * system owns the focus; wasFocused is the field's own record of an open edit, and comparing the
 * two lets Update notice that focus has moved away. Refresh then copies the value to the display
 * objects, so the value itself never depends on them.
 */
#include "platform/ui/InputField.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UISystem.h"

namespace Quorvel::Engine {

namespace {

UISystem* Ui() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? UISystem::Of(*runtime) : nullptr;
}

/// Length of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead) {
    // Tested from the highest lead byte down: 0xE2 passes the second test and gives 3, while a
    // continuation byte such as 0xA9 falls through to 1.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

void InputField::SetValue(std::string text) {
    value = std::move(text);
    Refresh();
}

bool InputField::IsFocused() const {
    const UISystem* ui = Ui();
    return ui && ui->TextFocus() == this;
}

void InputField::Focus() {
    if (UISystem* ui = Ui()) ui->SetTextFocus(this);
    wasFocused = true;
    Refresh();
}

void InputField::Unfocus() {
    UISystem* ui = Ui();
    // Released only if still held here; otherwise this would take the keyboard from the field that
    // just gained it.
    if (ui && ui->TextFocus() == this) ui->SetTextFocus(nullptr);
    if (!wasFocused) return;
    // Cleared before OnEndEdit, so a handler that calls Unfocus again returns at the check above
    // and the edit ends once.
    wasFocused = false;
    Refresh();
    OnEndEdit.Invoke(value);
}

void InputField::Start() {
    if (Text* text = TextComponent.Get()) text->RichText = false;
    Refresh();
}

void InputField::OnDisable() {
    Unfocus();
}

void InputField::Append(const std::string& typed) {
    bool changed = false;
    for (std::size_t i = 0; i < typed.size();) {
        // Capped at the bytes left, so a sequence cut off at the end of the input is not read past
        // it.
        const std::size_t length = std::min(SequenceLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
        const bool control = length == 1 && (static_cast<unsigned char>(typed[i]) < 0x20 || typed[i] == 0x7f);
        if (!control) {
            // Stops instead of skipping: at 23 of 24 bytes, a two-byte character also discards the
            // shorter ones typed after it.
            if (value.size() + length > CharacterLimit) break;
            value.append(typed, i, length);
            changed = true;
        }
        i += length;
    }
    if (changed) OnValueChanged.Invoke(value);
}

void InputField::Update() {
    if (!IsFocused()) {
        // Another field took the keyboard, or the UI dropped it.
        if (wasFocused) Unfocus();
        return;
    }
    InputSystem* input = InputSystem::Of(Runtime::Current());
    if (!input) return;
    // A press outside the field ends the edit, as on any desktop.
    if (const auto* rect = Owner().GetComponent<RectTransform>()) {
        const auto bounds = UISystem::ScreenRectOf(*rect);
        for (const PointerEvent& e : input->PointerEvents()) {
            if (e.phase == PointerPhase::Down && bounds && !bounds->Contains(e.position)) {
                Unfocus();
                return;
            }
        }
    }
    const std::string before = value;
    Append(input->TypedText());
    if (input->GetKeyDown(Key::Backspace) && !value.empty()) {
        // Steps back over continuation bytes to the lead byte. For 61 C3 A9, cut goes from 2 to 1
        // and the erase leaves 61.
        std::size_t cut = value.size() - 1;
        while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
        value.erase(cut);
        OnValueChanged.Invoke(value);
    }
    if (value != before) Refresh();
    // Handled last, so OnEndEdit receives text typed in the same frame.
    if (input->GetKeyDown(Key::Return)) Unfocus();
}

void InputField::Refresh() {
    const bool focused = IsFocused();
    if (Text* text = TextComponent.Get()) text->SetText(focused ? value + "|" : value);
    if (Text* placeholder = Placeholder.Get()) placeholder->Owner().SetActive(value.empty() && !focused);
}

}  // namespace Quorvel::Engine
