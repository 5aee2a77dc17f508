#pragma once
// How the playfield marks a zone that switches the control mode. The touch
// controls install it when they are built; this base marks nothing, so the
// zone switches no mode.

#include "types/EControlMode.h"

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel {

class IPlayfieldControls {
public:
    virtual ~IPlayfieldControls() = default;
    virtual void AttachModeChanger(Engine::GameObject& /*zone*/, EControlMode /*mode*/) {}
};

}  // namespace Quorvel
