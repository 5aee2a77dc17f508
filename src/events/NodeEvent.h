#pragma once
// Steps of the play flow; the names follow the UI flow graph's nodes.

#include "events/EventTypes.h"

namespace Quorvel {

class NodeEvent {
public:
    NodeEvent() = delete;

    static inline VoidEvent PlayTutorialChapterDirectly;
    static inline VoidEvent OnReadyToStartFirstStage;
    static inline VoidEvent OnCreateMainBall;
    static inline VoidEvent OnReadyToDropBall;
    static inline VoidEvent OnRespawnMainBall;
    static inline VoidEvent OnStartPlayingStage;
    static inline VoidEvent OnDestroyLastEnemyCore;
    static inline VoidEvent OnEndFadeOutToFly;
    static inline VoidEvent OnPrepareStage;
    static inline CutsceneUIStateEvent OnStartCutScene;
    static inline VoidEvent OnEndCutScene;
    static inline VoidEvent OnAbandon;
    static inline VoidEvent OnFallDownDeath;
    static inline VoidEvent OnDeath;
    static inline VoidEvent ToGameOverProcess;
    static inline VoidEvent OnStartGameOverSign;
    static inline VoidEvent OnEndGameOverSign;
    static inline VoidEvent OnStartGameEnding;
};

}  // namespace Quorvel
