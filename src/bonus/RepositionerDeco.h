#pragma once
// The decoration recycler: a decoration row entering it jumps ahead by the
// length of all rows together and is dressed again.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel {

class WaveMover;

class RepositionerDeco final : public Engine::Component {
public:
    Engine::Ref<WaveMover> Mover;

    void OnTriggerEnter(Engine::Collider2D& other) override;
};

}  // namespace Quorvel
