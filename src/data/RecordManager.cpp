/*
 * Turns play events into changes of two saved records, and those changes into ball-skin unlocks.
 * Awake subscribes to the score, run and stage events and loads the records, which live in
 * RecordManagerState and so are reachable through static methods. The event handlers update a
 * record and mark it dirty, and some then raise one of the manager's own events. The Check
 * handlers on those events read the record back, so a record has to be updated before its event is
 * raised.
 */
#include "data/RecordManager.h"

#include "data/PlayDataManager.h"
#include "data/RecordManagerState.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/ScoreEvent.h"
#include "platform/core/Log.h"
#include "state/GameState.h"

namespace Quorvel {

namespace {
constexpr const char* LogCategory = "Record";
}  // namespace

void RecordManager::Awake() {
    // A second manager leaves here without subscribing or loading; otherwise each score and run
    // would be counted twice.
    if (!ClaimInstance(this)) return;
    Events().Score.AddFinalKillScore.AddListener(this, &RecordManager::AddScore);
    Events().Score.AddRankScore.AddListener(this, &RecordManager::AddScore);
    Events().QV.AddPlayCount.AddListener(this, &RecordManager::AddPlayCount);
    Events().QV.OnChapterStageClear.AddListener(this, &RecordManager::SetHighestStage);
    // AddOpenChapter is static, so a lambda stands in for the member-function form used by the
    // other listeners.
    Events().QV.OnChapterStageStart.AddListener(this, [](EChapter chapter) { AddOpenChapter(chapter); });
    Events().QV.OnChapterClear.AddListener(this, &RecordManager::AddClearChapter);

    LoadRecords();

    struct Records final : IChapterRecords {
        bool IsChapterOpen(EChapter chapter) override { return RecordManager::IsChapterOpen(chapter); }
    };
    previousChapterRecords = GameState::Current().Seams.Swap<IChapterRecords>(std::make_shared<Records>());
}

void RecordManager::Start() {
    if (Instance() != this) return;
    Engine::Log::Info(LogCategory, "CHAPTER 1 is cleared ? {}",
                      IsChapterCleared(EChapter::Chapter1) ? "True" : "False");
}

void RecordManager::OnDestroy() {
    // A duplicate left Awake before the swap, so its previousChapterRecords is null; swapping that
    // in would displace the live manager's answer.
    if (Instance() != this) return;
    GameState::Current().Seams.Swap<IChapterRecords>(std::move(previousChapterRecords));
}

void RecordManager::LoadRecords() {
    if (std::optional<CumulativeRecord> loaded = CumulativeRecord{}.Load()) {
        State().CumulativePlayRecord = std::move(*loaded);
        // The skin comes with the second run, so a stored count of 0 or 1 still needs the handler.
        // From 2 on it is not subscribed and the unlock is not repeated.
        if (State().CumulativePlayRecord.CumPlayCount <= 1) {
            OnPlayCountIncrease.AddListener(this, &RecordManager::CheckPlayCount);
        }
        // The same pattern for ten boss clears: 9 still waits, 10 is done.
        if (State().CumulativePlayRecord.CumBossClear <= 9)
            OnClearBoss.AddListener(this, &RecordManager::CheckBossClear);
    } else {
        State().CumulativePlayRecord = CumulativeRecord{};
        // Save writes a record only if it changed, so the new one is marked first to get its file
        // created.
        State().CumulativePlayRecord.SetDirty();
        State().CumulativePlayRecord.Save();
        OnPlayCountIncrease.AddListener(this, &RecordManager::CheckPlayCount);
        OnClearBoss.AddListener(this, &RecordManager::CheckBossClear);
    }
    // Unlike the cumulative record, a chapter record that can't be loaded starts as a default one
    // and is not written yet.
    State().ChapterPlayRecord = ChapterRecord{}.Load().value_or(ChapterRecord{});

    if (PlayDataManager::HasBallSkin(EBallName::Square) == EHave::None) {
        OnHighestStage.AddListener(this, &RecordManager::CheckChapter1Stage30Cleared);
    }
    if (PlayDataManager::HasBallSkin(EBallName::Boomerang) == EHave::None) {
        OnHighestStage.AddListener(this, &RecordManager::CheckChapter2Stage30Cleared);
    }
}

bool RecordManager::IsChapterOpen(EChapter chapter) {
    return chapter == EChapter::Chapter0 || State().ChapterPlayRecord.IsOpened(chapter);
}

bool RecordManager::IsChapterCleared(EChapter chapter) {
    return State().ChapterPlayRecord.IsCleared(chapter);
}

void RecordManager::AddOpenChapter(EChapter chapter) {
    // A chapter that is already open returns before the selection below, so starting it again does
    // not change the selected chapter.
    if (State().ChapterPlayRecord.IsOpened(chapter)) return;
    State().ChapterPlayRecord.ListOpened.push_back(chapter);
    State().ChapterPlayRecord.SetDirty();
    // The selection goes to the settings store at once, while the opened list waits for Save.
    PlayDataManager::UpdateSelectChapter(chapter);
}

void RecordManager::Save() {
    State().ChapterPlayRecord.Save();
    State().CumulativePlayRecord.Save();
}

void RecordManager::AddScore(int score) {
    // Final kill score and rank score both arrive here; zero and negative amounts are dropped, so
    // neither can lower the total or mark the record.
    if (score <= 0) return;
    State().CumulativePlayRecord.CumulativeScore += score;
    State().CumulativePlayRecord.SetDirty();
}

void RecordManager::AddPlayCount() {
    ++State().CumulativePlayRecord.CumPlayCount;
    State().CumulativePlayRecord.SetDirty();
    // CheckPlayCount reads the count, so it is raised before the event goes out.
    OnPlayCountIncrease.Invoke();
}

void RecordManager::SetHighestStage(StageForm stage) {
    SetHighest(stage);
    // Counted for each boss stage cleared, even when SetHighest left the record alone, so replayed
    // bosses also move toward the ten.
    if (stage.IsBossStage) {
        ++State().CumulativePlayRecord.CumBossClear;
        State().CumulativePlayRecord.SetDirty();
        OnClearBoss.Invoke();
    }
    // Raised after SetHighest and on every stage clear, not just on a new highest. That is how a
    // player whose chapter is already cleared still gets a stage skin.
    OnHighestStage.Invoke();
}

void RecordManager::SetHighest(const StageForm& stage) {
    ChapterRecord& record = State().ChapterPlayRecord;
    if (record.IsCleared(stage.Chapter)) return;
    // Compared with the stored number before a new chapter resets it, so a
    // new chapter's stage counts only from the stored highest number on.
    if (stage.StageNumber < record.HighestStageNumber) return;
    // A tie matters only for a boss stage, which may still have its block to record below.
    if (stage.StageNumber == record.HighestStageNumber && !stage.IsBossStage) return;
    // Resetting the number to 0 makes a stage with a positive number take the first branch below,
    // and -1 drops the old chapter's boss block.
    if (stage.Chapter != record.HighestChapter) {
        record.HighestChapter = stage.Chapter;
        record.HighestStageNumber = 0;
        record.HighestBlockBossClear = -1;
    }
    if (stage.StageNumber > record.HighestStageNumber) {
        record.HighestChapter = stage.Chapter;
        record.HighestStageNumber = stage.StageNumber;
    } else {
        // A boss stage that ties the stored number records its block once; a repeat of the same
        // block leaves the record unmarked.
        if (record.HighestBlockBossClear == stage.BlockIndex) return;
        record.HighestBlockBossClear = stage.BlockIndex;
    }
    record.SetDirty();
}

void RecordManager::AddClearChapter(EChapter chapter) {
    if (State().ChapterPlayRecord.IsCleared(chapter)) return;
    State().ChapterPlayRecord.ListCleared.push_back(chapter);
    State().ChapterPlayRecord.SetDirty();
    State().ChapterPlayRecord.Save();
}

// ---- Milestones ----

void RecordManager::CheckPlayCount() {
    if (State().CumulativePlayRecord.CumPlayCount < 2) return;
    // The handler takes itself off the list while that event is being raised, so Event has to
    // allow removal during Invoke.
    OnPlayCountIncrease.RemoveListener(this, &RecordManager::CheckPlayCount);
    PlayDataManager::UnlockBallSkin(EBallName::Triangle);
}

void RecordManager::CheckBossClear() {
    if (State().CumulativePlayRecord.CumBossClear < 10) return;
    OnClearBoss.RemoveListener(this, &RecordManager::CheckBossClear);
    PlayDataManager::UnlockBallSkin(EBallName::Hexagon);
}

bool RecordManager::ReachedStageMilestone(EChapter chapter) {
    const ChapterRecord& record = State().ChapterPlayRecord;
    // The record holds one highest chapter only. Once it has moved to Chapter2, Chapter1 passes
    // only through its cleared mark, even if stage 30 was reached there.
    return (record.HighestChapter == chapter && record.HighestStageNumber >= StageMilestoneNumber) ||
           record.IsCleared(chapter);
}

void RecordManager::CheckChapter1Stage30Cleared() {
    if (!ReachedStageMilestone(EChapter::Chapter1)) return;
    OnHighestStage.RemoveListener(this, &RecordManager::CheckChapter1Stage30Cleared);
    PlayDataManager::UnlockBallSkin(EBallName::Square);
}

void RecordManager::CheckChapter2Stage30Cleared() {
    if (!ReachedStageMilestone(EChapter::Chapter2)) return;
    OnHighestStage.RemoveListener(this, &RecordManager::CheckChapter2Stage30Cleared);
    PlayDataManager::UnlockBallSkin(EBallName::Boomerang);
}

RecordManagerState& RecordManager::State() {
    return CurrentPart<RecordManagerState>();
}

}  // namespace Quorvel
