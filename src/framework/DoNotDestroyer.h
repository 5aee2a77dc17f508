#pragma once
// Marks its object (through its root) to survive scene loads when created.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace Quorvel {

class DoNotDestroyer : public Engine::Component {
public:
    void Awake() override { Owner().DontDestroyOnLoad(); }
};

}  // namespace Quorvel
