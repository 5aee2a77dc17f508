#pragma once
// A ghost copy of a flipper that follows its rotation with snapped ends:
// angles close to the lower or upper stop are shown exactly at that stop, and
// a locked flipper's ghost rests at neutral.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace Quorvel {

class FlipperParent;

class GhostFlipper : public Engine::Component {
public:
    Engine::Ref<Engine::GameObject> targetFlipper;
    Engine::Ref<FlipperParent> Flipper;
    float minZ = 0.0f;
    /// Open interval of z angles shown as minZ.
    Engine::Vec2 rangeToMin{0.0f, 0.0f};
    float maxZ = 0.0f;
    /// Open interval of z angles shown as maxZ.
    Engine::Vec2 rangeToMax{0.0f, 0.0f};

    void Update() override;

private:
    Engine::Vec3 euler;
};

}  // namespace Quorvel
