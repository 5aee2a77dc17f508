#pragma once
// One value of the tuning panel: its name, the text showing its current value
// and the field where a new one is typed; dirty once something was typed.

#include <string>

#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class InputField;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel {

struct EditBundle {
    std::string name;
    bool IsDirty = false;
    Engine::Ref<Engine::Text> Current;
    Engine::Ref<Engine::InputField> Overwrite;
};

}  // namespace Quorvel
