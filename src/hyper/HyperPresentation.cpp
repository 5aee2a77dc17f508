/*
 * Takes a pooled effect, places it under the ball-effect anchor and starts it, handing the caller
 * null when the pool gives none.
 */
#include "hyper/HyperPresentation.h"

#include "framework/Area.h"
#include "framework/EffectPool.h"
#include "hyper/ChargeNoticer.h"
#include "hyper/HyperBackBlastParticle.h"
#include "hyper/HyperTemplates.h"

namespace Quorvel {

HyperBackBlastParticle* ShowHyperBackBlast(Engine::Vec3 position, float degrees) {
    // The z rotation turns the whole burst, whose particles are set to fly backwards.
    HyperBackBlastParticle* burst = EffectPool<HyperBackBlastParticle>::Take(
        BallHyperBackBlastTemplate, Area::BallEffect(), position, {0.0f, 0.0f, degrees});
    if (burst) burst->Play();
    return burst;
}

ChargeNoticer* ShowChargeNotice(Engine::Vec3 position) {
    ChargeNoticer* notice = EffectPool<ChargeNoticer>::Take(ChargeNoticerTemplate, Area::BallEffect(), position);
    if (notice) notice->Display();
    return notice;
}

}  // namespace Quorvel
