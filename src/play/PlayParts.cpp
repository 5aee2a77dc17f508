/*
 * Fills a new GameState with what the playfield and the run remember, so that this state belongs
 * to the GameState rather than to globals. The state parts are installed first, one type per call,
 * and the seams of the ball, controls, enemies, items and run are declared on the same object
 * afterwards.
 */
#include "play/PlayParts.h"

#include "ball/BallSeams.h"
#include "ball/CatcherAreaViewerState.h"
#include "ball/CloneBallState.h"
#include "ball/MainBallState.h"
#include "camera/CamState.h"
#include "controls/CannonInputControllerState.h"
#include "controls/ControlSeams.h"
#include "controls/HyperInputControllerState.h"
#include "controls/InputStateManagerState.h"
#include "controls/TouchInputManagerState.h"
#include "enemies/EnemyCoreState.h"
#include "enemies/EnemySeams.h"
#include "items/ItemSeams.h"
#include "play/HeartCounterControllerState.h"
#include "play/PlayManagerState.h"
#include "play/ResultHooksState.h"
#include "play/ResultScoreViewerState.h"
#include "play/RunHudState.h"
#include "play/RunSeams.h"
#include "play/ScoreManagerState.h"
#include "play/StageManagerState.h"
#include "play/TimeAttackClockState.h"
#include "replay/ReplayTapeState.h"
#include "stage/TestManagerState.h"
#include "state/GameState.h"

namespace Quorvel {

// A type that PlayManager::State() or a similar accessor reads has to be installed here before its
// owner is used, so a new state struct for this layer needs its own line.
void InstallPlayParts(GameState& state) {
    state.Install<ScoreManagerState>();
    state.Install<EnemyCoreState>();
    state.Install<CamState>();
    state.Install<InputStateManagerState>();
    state.Install<HeartCounterControllerState>();
    state.Install<HyperInputControllerState>();
    state.Install<ResultScoreViewerState>();
    state.Install<TouchInputManagerState>();
    state.Install<CloneBallState>();
    state.Install<CatcherAreaViewerState>();
    state.Install<CannonInputControllerState>();
    state.Install<MainBallState>();
    state.Install<TestManagerState>();
    state.Install<PlayManagerState>();
    state.Install<ReplayTapeState>();
    state.Install<StageManagerState>();
    state.Install<RunHudState>();
    state.Install<ResultHooksState>();
    state.Install<TimeAttackClockState>();
    // Seams come after all the parts, so a declaration may count on the state above being present.
    DeclareBallSeams(state);
    DeclareControlSeams(state);
    DeclareEnemySeams(state);
    DeclareItemSeams(state);
    DeclareRunSeams(state);
}

}  // namespace Quorvel
