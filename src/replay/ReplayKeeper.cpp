/*
 * Drives the replay tape from the scene's frame loop and the game's events. EarlyUpdate starts a
 * pending playback, adds the frame's length and then hands out the inputs due. The end events all
 * lead to Finish, which closes the tape and, for a recording, stores the record. More than one
 * event can report the same end; the first closes the run and later calls find none open.
 */
#include "replay/ReplayKeeper.h"

#include "events/GameEvents.h"
#include "events/UIFlowMessage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/storage/DataDirectory.h"
#include "play/ScoreManager.h"
#include "play/StageManager.h"
#include "replay/ReplayLibrary.h"
#include "replay/ReplayTape.h"
#include "replay/RunFingerprint.h"

namespace Quorvel {

void ReplayKeeper::Awake() {
    Events().Node.OnEndGameOverSign.AddListener(this, &ReplayKeeper::OnEndGameOverSign);
    Events().Node.OnStartGameEnding.AddListener(this, &ReplayKeeper::OnStartGameEnding);
    Events().Node.OnAbandon.AddListener(this, &ReplayKeeper::OnAbandon);
    // These two keep timedOut about the current stage: a timer that ran out in an earlier stage no
    // longer turns a later loss into "time_out".
    Events().Node.OnStartPlayingStage.AddListener(this, &ReplayKeeper::OnStartPlayingStage);
    Events().Timer.OnTimerEnd.AddListener(this, &ReplayKeeper::OnTimerEnd);
    Events().QV.OnChapterClear.AddListener(this, [](EChapter) { ReplayTape::MarkChapterCleared(); });
}

void ReplayKeeper::OnDestroy() {
    Events().Node.OnEndGameOverSign.RemoveListener(this, &ReplayKeeper::OnEndGameOverSign);
    Events().Node.OnStartGameEnding.RemoveListener(this, &ReplayKeeper::OnStartGameEnding);
    Events().Node.OnAbandon.RemoveListener(this, &ReplayKeeper::OnAbandon);
    Events().Node.OnStartPlayingStage.RemoveListener(this, &ReplayKeeper::OnStartPlayingStage);
    Events().Timer.OnTimerEnd.RemoveListener(this, &ReplayKeeper::OnTimerEnd);
}

void ReplayKeeper::EarlyUpdate() {
    ReplayTapeState* tape = ReplayTape::Find();
    if (!tape) return;
    if (tape->PendingStart) {
        // Playback starts its run where a tap on the lobby's start button would: in the frame's input.
        tape->PendingStart = false;
        // The chapter is set before the message goes out, so whatever the message starts already
        // sees it.
        StageManager::UpdateStartChapter(static_cast<EChapter>(tape->Record.Chapter));
        SendUIFlowMessage(UIFlowMessage::StartGameFromLobby);
    }
    if (!tape->InRun) return;
    // Frame 0 is left out because BeginRun stores its length in FirstFrameSeconds. During playback
    // AddFrame changes nothing.
    if (ReplayTape::Frame() > 0) ReplayTape::AddFrame(Owner().GetScene().GetRuntime().GetTime().unscaledDeltaTime);
    ReplayTape::DeliverDue();
}

void ReplayKeeper::OnEndGameOverSign() {
    // After the last stage of the last chapter the progression stands at stage 0: that sign is the ending's.
    if (StageManager::StageNumber() == 0)
        Finish("ending");
    else
        Finish(timedOut ? "time_out" : "game_over");
}

void ReplayKeeper::Finish(std::string_view outcome) {
    ReplayTapeState* tape = ReplayTape::Find();
    if (!tape || !tape->InRun) return;
    const bool recording = tape->Mode == ETapeMode::Record && !tape->Overflowed;
    const int score = ScoreManager::TotalScore();
    // EndRun puts the outcome, fingerprint and score into the record, so it has to come before
    // Keep encodes it.
    ReplayTape::EndRun(outcome, RunFingerprint::Of(Owner().GetScene(), outcome, score), score);
    // A playback or an overflowed recording is closed by now, but nothing is written for it.
    if (!recording) return;
    const ReplayLibrary::KeepResult kept =
        ReplayLibrary::Keep(Engine::DataDirectory::Path(), tape->Record, tape->ChapterCleared);
    if (!kept.Error.empty())
        Engine::Log::Warning("Replay", "the run's replay is not kept: {}", kept.Error);
    else
        Engine::Log::Info("Replay", "run kept as {}{}", kept.RunFile.string(), kept.NewBest ? " (best time)" : "");
}

}  // namespace Quorvel
