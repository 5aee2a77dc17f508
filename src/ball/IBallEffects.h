#pragma once
// The hyper effects the ball and the catch-zone display show. The hyper
// templates install it when they are registered; this base shows nothing.

#include "platform/core/Math.h"

namespace Quorvel {

class IBallEffects {
public:
    virtual ~IBallEffects() = default;
    /// The back-blast effect at a position, turned by degrees about z.
    virtual void ShowBackBlast(Engine::Vec3 /*position*/, float /*degrees*/) {}
    /// The pooled charge notice at a world position.
    virtual void ShowChargeNotice(Engine::Vec3 /*position*/) {}
};

}  // namespace Quorvel
