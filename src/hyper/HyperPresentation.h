#pragma once
// Showing the pooled hyper effects where the ball asks for them. The ball and
// the catch-zone display call these through their own hooks.

#include "platform/core/Math.h"

namespace Quorvel {

class ChargeNoticer;
class HyperBackBlastParticle;

/// A back-blast burst at `position`, turned by `degrees` about z, under the ball-effect anchor.
HyperBackBlastParticle* ShowHyperBackBlast(Engine::Vec3 position, float degrees);
/// A recharge notice displayed at `position`, under the ball-effect anchor.
ChargeNoticer* ShowChargeNotice(Engine::Vec3 position);

}  // namespace Quorvel
