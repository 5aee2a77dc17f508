#pragma once
// General play and meta-game events. Handler lists only change through
// AddListener/RemoveListener.

#include "events/EventTypes.h"

namespace Quorvel {

struct QVEvent {
    // Play.
    ControlModeEvent SetControlMode;
    VoidEvent OnHitCore;
    VoidEvent OnHitPart;
    VoidEvent OnHitWeakPoint;
    /// Chance (0..1) with which each enemy core shows its weakpoint this stage.
    FloatEvent ExposeWeakpointByRate;
    EnemyDeathEvent OnEnemyDeath;
    VoidEvent OnEndScoreRoll;
    /// True when the stage after the bonus game is in a new chapter.
    BoolEvent RunBonusGame;
    Vec2Event SendHyperDirection;
    AbilityValueEvent OnRaiseAbilityValue;
    VoidEvent OnBoundWall;
    VoidEvent OnDestroyMainBall;
    /// Remaining hyper shots.
    IntEvent ShowHyperHUD;
    VoidEvent HideHyperHUD;
    StageFormEvent OnChapterStageClear;
    CannonEvent SetTargetCannon;
    IntEvent ChargeHyperCount;
    VoidEvent AddPlayCount;
    VoidEvent RecoverHyperShots;
    VoidEvent OnStageResetup;
    ChapterEvent OnChapterStageStart;
    VoidEvent HideWeaponTemporary;
    VoidEvent ShowTempHiddenWeapon;
    VoidEvent DecreaseHeartItemRestCount;
    /// Kills still needed before the heart item is charged.
    IntEvent ShowHeartCounterUI;
    TimeSpanEvent AddTimeOnAttackMode;
    ChapterEvent OnChapterClear;

    // Meta-game.
    VoidEvent RenewDailyQuest;
    VoidEvent OnDayChanged;
    /// Index of the tutorial popup that was closed.
    IntEvent OnFinishTutorialPopup;
    BallNameEvent OnGetBallSkinByRankPass;
    BoolEvent ShowIssueBadgeOnShopMenuButton;
    /// Handled by the lobby; nothing raises it.
    BoolEvent ShowIssueBadgeOnHyperMenuButton;
    VoidEvent CheckShopButtonIssue;
    BoolEvent SetAdBoxReady;
    BoolEvent SetDailyBoxReady;
    DateTimeEvent LastAdWatchedTimeUpdated;
    VoidEvent UpdateBallSkinPossession;
    VoidEvent UpdateIfItemIsFull;
    ChapterEvent OnTimeAttackModePopupOpen;
    BoolEvent IsAdLoaded;
};

}  // namespace Quorvel
