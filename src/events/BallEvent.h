#pragma once
// Events about the main ball.

#include "events/EventTypes.h"

namespace Quorvel {

struct BallEvent {
    MainBallEvent OnAppear;
    VoidEvent OnDisappear;
    BallModeEvent SetBallMode;
    VoidEvent SetVelocityZero;
    LayerEvent SetLayer;
    VoidEvent AppearFromHole;
    VoidEvent OnEndAppearFromHole;
    /// Direction and force of an impulse.
    Vec2FloatEvent FastMove;
    /// Unit direction and force of the hyper-shot impulse.
    Vec2FloatEvent HyperMove;
    VoidEvent OnBeginHyperShotMove;
    VoidEvent OnMissHyperShot;
    VoidEvent OnEnterWall;
    VoidEvent OnHitEnemy;
    VoidEvent OnMainBallHitEnemyCore;
    VoidEvent OnMainBallHitEnemyWeakpoint;
    /// Raised before OnMainBallHitEnemyCore / OnMainBallHitEnemyWeakpoint.
    VoidEvent OnMainBallHitEnemyPart;
    VoidEvent OnExitFlipper;
    VoidEvent OnExitBouncer;
    VoidEvent OnEnterCatchZone;
    VoidEvent OnFallDown;
    /// Piercing hits and piercing time to add.
    IntTimeSpanEvent OnPowerUp;
    VoidEvent OnCatchValid;
    Vec2Event BackBlast;
};

}  // namespace Quorvel
