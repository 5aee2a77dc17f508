#pragma once
// The controller of mode Block: touches do nothing (spawning, cut scenes, deaths).

#include "controls/InputControllerParent.h"

namespace Quorvel {

class BlockInputController final : public InputControllerParent {
public:
    BlockInputController() { ControlMode = EControlMode::Block; }
};

}  // namespace Quorvel
