#pragma once
// Steps of the play flow; the names follow the UI flow graph's nodes.

#include "events/EventTypes.h"

namespace Quorvel {

struct NodeEvent {
    VoidEvent PlayTutorialChapterDirectly;
    VoidEvent OnReadyToStartFirstStage;
    VoidEvent OnCreateMainBall;
    VoidEvent OnReadyToDropBall;
    VoidEvent OnRespawnMainBall;
    VoidEvent OnStartPlayingStage;
    VoidEvent OnDestroyLastEnemyCore;
    VoidEvent OnEndFadeOutToFly;
    VoidEvent OnPrepareStage;
    CutsceneUIStateEvent OnStartCutScene;
    VoidEvent OnEndCutScene;
    VoidEvent OnAbandon;
    VoidEvent OnFallDownDeath;
    VoidEvent OnDeath;
    VoidEvent ToGameOverProcess;
    VoidEvent OnStartGameOverSign;
    VoidEvent OnEndGameOverSign;
    VoidEvent OnStartGameEnding;
};

}  // namespace Quorvel
