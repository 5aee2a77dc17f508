/*
 * Awake subscribes SetDirty to the field's change event, and SetDirty passes the bundle name on to
 * the tool.
 */
#include "stage/EditElementListener.h"

#include "platform/ui/InputField.h"
#include "stage/EditorPopupTool.h"

namespace Quorvel {

void EditElementListener::Awake() {
    if (Engine::InputField* field = Field.Get())
        field->OnValueChanged.AddListener(this, &EditElementListener::SetDirty);
}

void EditElementListener::SetDirty(const std::string& text) {
    // Emptying the field tells the tool nothing.
    if (text.empty()) return;
    if (EditorPopupTool* tool = Tool.Get()) tool->SetDirty(Bundle);
}

}  // namespace Quorvel
