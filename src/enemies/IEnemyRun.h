#pragma once
// What the enemies ask of the run controller: the chapter's look, the main
// ball, the stage-edit mode and the cut scene's tutorial button. The run
// controller installs it while it lives; this base is the answer without a
// run: the plain look, no ball, no edit mode.

#include "enemies/EnemyChapterSkin.h"

namespace Quorvel::Engine {
class GameObject;
}

namespace Quorvel {

class IEnemyRun {
public:
    virtual ~IEnemyRun() = default;
    /// The current chapter's look. Base: white bodies, the normal sprites and
    /// the effect library's break effects.
    virtual EnemyChapterSkin CurrentChapterSkin();
    /// The main ball's object, or null.
    virtual Engine::GameObject* MainBall() { return nullptr; }
    /// True while the stage editor runs a stage: the last kill starts no warp.
    virtual bool IsStageEditMode() { return false; }
    /// Shows or hides the tutorial button during the cut scene.
    virtual void SetTutorialButtonVisible(bool /*visible*/) {}
};

}  // namespace Quorvel
