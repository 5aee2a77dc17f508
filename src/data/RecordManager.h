#pragma once
// What the player has achieved across all runs: chapters started and cleared,
// the highest stage reached, and cumulative totals (score, runs, boss clears).
// The lobby opens chapter buttons from it, the score rank reads the
// cumulative score, and ball skins are given as milestones.
//
// The component on the main scene loads both records when it is created,
// registers its play-event handlers for its lifetime and answers the
// framework's chapter-open question while it lives. Changes are marked and
// written by Save() at the game's save points; a chapter clear and a
// brand-new cumulative record are written at once.
//
// Milestones are handlers on three lists, each removing itself once it has
// given its skin:
//   OnPlayCountIncrease  two runs played            Triangle
//   OnClearBoss          ten boss stages cleared    Hexagon
//   OnHighestStage       stage 30 of chapter 1      Square
//                        stage 30 of chapter 2      Boomerang
// The two stage milestones are put on the list only while their skin is
// still locked, and also fire for a chapter that was cleared outright, so a
// player who has gone past that stage (or whose chapter ends earlier) still
// receives the skin at the next stage clear.

#include <cstdint>
#include <functional>
#include <memory>

#include "data/ChapterRecord.h"
#include "data/CumulativeRecord.h"
#include "data/RecordManagerState.h"
#include "framework/IChapterRecords.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Singleton.h"
#include "types/EChapter.h"
#include "types/StageForm.h"

namespace Quorvel {

class RecordManager : public Engine::Component, public Engine::SingleInstance<RecordManager> {
public:
    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static RecordManagerState& State();

    Engine::Event<> OnPlayCountIncrease;
    Engine::Event<> OnHighestStage;
    Engine::Event<> OnClearBoss;

    /// The stage number the two stage milestones wait for.
    static constexpr int StageMilestoneNumber = 30;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The tutorial chapter is always open; the others once started.
    static bool IsChapterOpen(EChapter chapter);
    static bool IsChapterCleared(EChapter chapter);
    static std::int64_t CumulativeScore() { return State().CumulativePlayRecord.CumulativeScore; }
    /// Records a started chapter and makes it the selected one (written at the next Save).
    static void AddOpenChapter(EChapter chapter);
    /// Writes both records if they changed.
    static void Save();

    // Handlers of the play events.
    void AddScore(int score);
    void AddPlayCount();
    void SetHighestStage(StageForm stage);
    void AddClearChapter(EChapter chapter);

private:
    void LoadRecords();
    /// Moves the highest stage forward for a cleared stage; marks the record when it did.
    static void SetHighest(const StageForm& stage);

    void CheckPlayCount();
    void CheckBossClear();
    void CheckChapter1Stage30Cleared();
    void CheckChapter2Stage30Cleared();
    /// Whether `chapter` counts as passed its stage milestone.
    static bool ReachedStageMilestone(EChapter chapter);

    /// The chapter records installed before this manager, put back when it goes.
    std::shared_ptr<IChapterRecords> previousChapterRecords;
};

}  // namespace Quorvel
