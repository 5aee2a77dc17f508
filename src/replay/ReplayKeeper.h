#pragma once
// Lives in the main scene and closes every run's recording: it adds each
// frame's length to the timeline, notes a chapter clear, and at the run's end
// (the game over sign, the ending, an abandon) fingerprints the final state
// and keeps the replay beside the saves. During playback it only
// fingerprints: a replay never writes into the player's data. In playback it
// also starts the run and hands the tape's input-phase inputs to their
// receivers, early in each frame (it is made before the screens).

#include <string_view>

#include "platform/core/Component.h"

namespace Quorvel {

class ReplayKeeper final : public Engine::Component {
public:
    void Awake() override;
    void OnDestroy() override;
    void EarlyUpdate() override;

    /// Ends the current run now (a run can also end with the program).
    void Finish(std::string_view outcome);

private:
    void OnEndGameOverSign();
    void OnStartGameEnding() { Finish("ending"); }
    void OnAbandon() { Finish("abandon"); }
    void OnTimerEnd() { timedOut = true; }
    void OnStartPlayingStage() { timedOut = false; }

    bool timedOut = false;
};

}  // namespace Quorvel
