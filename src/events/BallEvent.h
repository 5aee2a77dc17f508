#pragma once
// Events about the main ball.

#include "events/EventTypes.h"

namespace Quorvel {

class BallEvent {
public:
    BallEvent() = delete;

    static inline MainBallEvent OnAppear;
    static inline VoidEvent OnDisappear;
    static inline BallModeEvent SetBallMode;
    static inline VoidEvent SetVelocityZero;
    static inline LayerEvent SetLayer;
    static inline VoidEvent AppearFromHole;
    static inline VoidEvent OnEndAppearFromHole;
    /// Direction and force of an impulse.
    static inline Vec2FloatEvent FastMove;
    /// Unit direction and force of the hyper-shot impulse.
    static inline Vec2FloatEvent HyperMove;
    static inline VoidEvent OnBeginHyperShotMove;
    static inline VoidEvent OnMissHyperShot;
    static inline VoidEvent OnEnterWall;
    static inline VoidEvent OnHitEnemy;
    static inline VoidEvent OnMainBallHitEnemyCore;
    static inline VoidEvent OnMainBallHitEnemyWeakpoint;
    /// Raised before OnMainBallHitEnemyCore / OnMainBallHitEnemyWeakpoint.
    static inline VoidEvent OnMainBallHitEnemyPart;
    static inline VoidEvent OnExitFlipper;
    static inline VoidEvent OnExitBouncer;
    static inline VoidEvent OnEnterCatchZone;
    static inline VoidEvent OnFallDown;
    /// Piercing hits and piercing time to add.
    static inline IntTimeSpanEvent OnPowerUp;
    static inline VoidEvent OnCatchValid;
    static inline Vec2Event BackBlast;
};

}  // namespace Quorvel
