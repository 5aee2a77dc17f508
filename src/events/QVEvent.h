#pragma once
// General play and meta-game events. Every event lives for the whole program;
// handler lists only change through AddListener/RemoveListener.

#include "events/EventTypes.h"

namespace Quorvel {

class QVEvent {
public:
    QVEvent() = delete;

    // Play.
    static inline ControlModeEvent SetControlMode;
    static inline VoidEvent OnHitCore;
    static inline VoidEvent OnHitPart;
    static inline VoidEvent OnHitWeakPoint;
    /// Chance (0..1) with which each enemy core shows its weakpoint this stage.
    static inline FloatEvent ExposeWeakpointByRate;
    static inline EnemyDeathEvent OnEnemyDeath;
    static inline VoidEvent OnEndScoreRoll;
    /// True when the stage after the bonus game is in a new chapter.
    static inline BoolEvent RunBonusGame;
    static inline Vec2Event SendHyperDirection;
    static inline AbilityValueEvent OnRaiseAbilityValue;
    static inline VoidEvent OnBoundWall;
    static inline VoidEvent OnDestroyMainBall;
    /// Remaining hyper shots.
    static inline IntEvent ShowHyperHUD;
    static inline VoidEvent HideHyperHUD;
    static inline StageFormEvent OnChapterStageClear;
    static inline CannonEvent SetTargetCannon;
    static inline IntEvent ChargeHyperCount;
    static inline VoidEvent AddPlayCount;
    static inline VoidEvent RecoverHyperShots;
    static inline VoidEvent OnStageResetup;
    static inline ChapterEvent OnChapterStageStart;
    static inline VoidEvent HideWeaponTemporary;
    static inline VoidEvent ShowTempHiddenWeapon;
    static inline VoidEvent DecreaseHeartItemRestCount;
    /// Kills still needed before the heart item is charged.
    static inline IntEvent ShowHeartCounterUI;
    static inline TimeSpanEvent AddTimeOnAttackMode;
    static inline ChapterEvent OnChapterClear;

    // Meta-game.
    static inline VoidEvent RenewDailyQuest;
    static inline VoidEvent OnDayChanged;
    /// Index of the tutorial popup that was closed.
    static inline IntEvent OnFinishTutorialPopup;
    static inline BallNameEvent OnGetBallSkinByRankPass;
    static inline BoolEvent ShowIssueBadgeOnShopMenuButton;
    /// Handled by the lobby; nothing raises it.
    static inline BoolEvent ShowIssueBadgeOnHyperMenuButton;
    static inline VoidEvent CheckShopButtonIssue;
    static inline BoolEvent SetAdBoxReady;
    static inline BoolEvent SetDailyBoxReady;
    static inline DateTimeEvent LastAdWatchedTimeUpdated;
    static inline VoidEvent UpdateBallSkinPossession;
    static inline VoidEvent UpdateIfItemIsFull;
    static inline ChapterEvent OnTimeAttackModePopupOpen;
    static inline BoolEvent IsAdLoaded;
};

}  // namespace Quorvel
