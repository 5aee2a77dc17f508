#pragma once
// Sits on each input field of the tuning panel: typing into the field marks
// its bundle dirty, so the panel applies it.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class InputField;
}

namespace Quorvel {

class EditorPopupTool;

class EditElementListener : public Engine::Component {
public:
    Engine::Ref<Engine::InputField> Field;
    Engine::Ref<EditorPopupTool> Tool;
    std::string Bundle;

    void Awake() override;
    /// Marks the bundle dirty when the field holds text.
    void SetDirty(const std::string& text);
};

}  // namespace Quorvel
