#pragma once
// How the cannon mode drives a cannon. The cannons install it when their
// templates are registered; this base does nothing with a cannon.

#include "platform/core/Ref.h"

namespace Quorvel {

class CannonGimmick;

class ICannonControl {
public:
    virtual ~ICannonControl() = default;
    /// Takes control of a cannon (its SetupMove and working flag).
    virtual void SetupCannon(Engine::Ref<CannonGimmick> /*cannon*/) {}
    virtual void FireCannon(Engine::Ref<CannonGimmick> /*cannon*/) {}
};

}  // namespace Quorvel
