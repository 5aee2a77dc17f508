/*
 * Drives the static StageManager through small made-up chapters and checks which stage comes next.
 * Install sets the chapter library and the start chapter, StartStage gives the first layout, and
 * each NextStage moves on until it reports no further stage. Stage names encode chapter tag, block
 * index and position, so an expected order can be read from the names alone. StageManager keeps
 * the current position between calls, so the queries about form, time and height describe
 * whichever stage was reached last.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GameTestRuntime.h"
#include "platform/core/Runtime.h"
#include "play/StageManager.h"

using namespace Quorvel;

namespace {

// The defaults of zero add no time and set no ceiling, so only a test that cares about them has to
// pass values.
StageLayoutPtr Layout(const std::string& name, float additionalSeconds = 0.0f, float ceiling = 0.0f) {
    auto layout = std::make_shared<StageDesignData>();
    layout->Name = name;
    layout->AdditionalSeconds = additionalSeconds;
    layout->CeilingHeight = ceiling;
    return layout;
}

// A block named by its chapter tag and index: normal stages "<tag><index>_<n>" and boss "<tag><index>_B".
StageBlock Block(const std::string& tag, int index, int stageCount, int normalCount, bool shuffle) {
    StageBlock block;
    block.BlockIndex = index;
    block.NormalStageCount = normalCount;
    block.ShuffleStages = shuffle;
    // Numbering starts at 1, so Block("a", 0, 5, ...) yields a0_1 to a0_5 and the boss a0_B.
    for (int i = 1; i <= stageCount; ++i)
        block.Stages.push_back(Layout(tag + std::to_string(index) + "_" + std::to_string(i)));
    block.BossStage = Layout(tag + std::to_string(index) + "_B");
    return block;
}

// What was observed at one stage, recorded before moving on, since the manager describes only its
// current stage.
struct Step {
    std::string name;
    int number;
    bool boss;
    int block;
};

// Installs chapters and plays them to the end. The runtime member gives each test its own random
// generator, which a test can reseed between runs.
class PlayStageManager : public ::testing::Test {
protected:
    // Installs `chapters` (linked in the given order) and starts the first one.
    void Install(std::vector<ChapterStagesData> chapters) {
        auto library = std::make_shared<ChapterStageDataLibrary>();
        // Each chapter gets its own heap object, so the raw NextChapter pointers set below stay
        // valid however the vector stores its elements.
        for (auto& c : chapters) library->ChapterStages.push_back(std::make_unique<ChapterStagesData>(std::move(c)));
        // Links each chapter to its successor. The last one gets no link here, which is what lets
        // a run end. The bound is written as i + 1 < size so that an empty list does not wrap
        // around below zero.
        for (std::size_t i = 0; i + 1 < library->ChapterStages.size(); ++i) {
            library->ChapterStages[i]->NextChapter = library->ChapterStages[i + 1].get();
        }
        StageManager::SetChapterLibrary(library);
        // Needs at least one chapter, because front() on an empty list is undefined. The first
        // chapter given is the one a run starts in.
        StageManager::UpdateStartChapter(library->ChapterStages.front()->Chapter);
    }

    // Plays the whole run from StartStage until NextStage reports the end.
    std::vector<Step> PlayAll() {
        std::vector<Step> steps;
        StageLayoutPtr layout = StageManager::StartStage();
        while (layout) {
            // The form has to be read before NextStage, which moves the manager to the following
            // stage.
            StageForm form = StageManager::CurrentStageForm();
            EXPECT_EQ(form.IsBossStage, StageManager::IsCurrentBossStage());
            steps.push_back({layout->Name, form.StageNumber, form.IsBossStage, form.BlockIndex});
            NextStageResult next = StageManager::NextStage();
            EXPECT_EQ(next.HasNext, next.Stage != nullptr);
            layout = next.Stage;
            // Stops a run that would not end, for example through a chapter linked to itself. It
            // then returns 101 steps, which the callers' size or order checks reject.
            if (steps.size() > 100) break;
        }
        return steps;
    }

    GameTestRuntime runtime;  // the generator the shuffled blocks draw from
};

ChapterStagesData Chapter(EChapter id, std::vector<StageBlock> blocks, float baseSeconds = 90.0f) {
    ChapterStagesData c;
    c.Name = std::string(EnumName(id));
    c.Chapter = id;
    c.BaseTimeLimitSeconds = baseSeconds;
    c.StageBlocks = std::move(blocks);
    return c;
}

}  // namespace

TEST_F(PlayStageManager, OrderedBlockPlaysEveryStageInOrderThenBossThenEnds) {
    // NormalStageCount is not used by an ordered block.
    Install({Chapter(EChapter::Chapter0, {Block("a", 0, 5, 2, false)})});
    // The block asks for 2 normal stages but lists 5, and all 5 are expected, followed by the boss
    // as number 6.
    std::vector<Step> steps = PlayAll();
    std::vector<std::string> names;
    for (const auto& s : steps) names.push_back(s.name);
    EXPECT_EQ(names, (std::vector<std::string>{"a0_1", "a0_2", "a0_3", "a0_4", "a0_5", "a0_B"}));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].number, static_cast<int>(i) + 1);
        EXPECT_EQ(steps[i].boss, i == 5);
    }
    // The end of the last chapter.
    EXPECT_EQ(StageManager::StageNumber(), 0);
    EXPECT_FALSE(StageManager::IsCurrentBossStage());
    // Asking again after the end has to give the same empty answer rather than restart or step
    // past the last chapter.
    NextStageResult again = StageManager::NextStage();
    EXPECT_FALSE(again.HasNext);
    EXPECT_EQ(again.Stage, nullptr);
}

TEST_F(PlayStageManager, ShuffledBlockDrawsDistinctStagesThenBoss) {
    Install({Chapter(EChapter::Chapter1, {Block("s", 0, 6, 3, true)})});
    std::set<std::vector<std::string>> orders;
    // Reseeding makes each pass repeatable. Three out of six layouts can be drawn in 6 x 5 x 4 =
    // 120 orders, so 20 seeds should produce well over the 5 different orders that the last check
    // demands.
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        runtime.Rng().Seed(seed);
        std::vector<Step> steps = PlayAll();
        // Fatal on purpose, because the lines below index steps 0 to 3 directly.
        ASSERT_EQ(steps.size(), 4u);
        std::set<std::string> distinct;
        std::vector<std::string> order;
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(steps[i].boss);
            // rfind with position 0 can match only at the start, so this tests for the prefix s0_.
            EXPECT_EQ(steps[i].name.rfind("s0_", 0), 0u);
            distinct.insert(steps[i].name);
            order.push_back(steps[i].name);
        }
        EXPECT_EQ(distinct.size(), 3u) << "a layout repeats within one pass";
        EXPECT_EQ(steps[3].name, "s0_B");
        EXPECT_EQ(steps[3].number, 4);
        EXPECT_TRUE(steps[3].boss);
        orders.insert(order);
    }
    EXPECT_GT(orders.size(), 5u) << "the draw does not look random";
}

TEST_F(PlayStageManager, TwoBlocksNumberOnAndNextChapterRestartsAtOne) {
    // Block 1 is listed before block 0 to show that list order does not matter. Each block gives 3
    // stages and a boss, so chapter one has 8 steps; chapter two adds one stage and a boss, 10 in
    // all.
    Install({Chapter(EChapter::Chapter1, {Block("x", 1, 3, 3, true), Block("x", 0, 3, 3, true)}),
             Chapter(EChapter::Chapter2, {Block("y", 0, 1, 1, false)})});
    std::vector<Step> steps = PlayAll();
    ASSERT_EQ(steps.size(), 10u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(steps[i].number, i + 1);
        EXPECT_EQ(steps[i].boss, i == 3 || i == 7) << "stage " << i + 1;
        // Blocks are found by BlockIndex, not by their position in the list.
        EXPECT_EQ(steps[i].block, i < 4 ? 0 : 1);
    }
    // Only the prefix is compared, since this block is shuffled and any of its three layouts may
    // come first.
    EXPECT_EQ(steps[4].name.substr(0, 3), "x1_");
    EXPECT_EQ(steps[7].name, "x1_B");
    EXPECT_EQ(steps[8].name, "y0_1");
    EXPECT_EQ(steps[8].number, 1);
    EXPECT_EQ(steps[9].name, "y0_B");
    EXPECT_EQ(steps[9].number, 2);
    EXPECT_EQ(StageManager::StageNumber(), 0);
}

TEST_F(PlayStageManager, CurrentStageDescribesChapterStageTimeAndHeight) {
    ChapterStagesData c = Chapter(EChapter::Chapter3, {Block("t", 0, 1, 1, false)}, 90.0f);
    // Replaces the plain layout made by Block with one that carries extra time and a ceiling: 90 +
    // 15 = 105 s for this stage. The boss layout keeps zero extra, so its limit falls back to 90
    // s.
    c.StageBlocks[0].Stages[0] = Layout("t0_1", 15.0f, 24.0f);
    Install({std::move(c)});

    ASSERT_NE(StageManager::StartStage(), nullptr);
    EXPECT_EQ(StageManager::StageLimitTime(), Engine::TimeSpan::FromSeconds(105));
    EXPECT_FLOAT_EQ(StageManager::CurrentStageHeight(), 24.0f);
    StageInfo info = StageManager::CurrentStageInfo();
    EXPECT_EQ(info.Chapter, EChapter::Chapter3);
    EXPECT_EQ(info.StageText, "1");
    EXPECT_FALSE(info.IsBoss);
    EXPECT_FALSE(StageManager::IsTutorialChapter());

    ASSERT_TRUE(StageManager::NextStage().HasNext);
    info = StageManager::CurrentStageInfo();
    EXPECT_TRUE(info.IsBoss);
    EXPECT_EQ(info.StageText, "");
    // The boss is stage number 2 of block 0, although its display text is empty.
    EXPECT_EQ(StageManager::CurrentStageForm(), (StageForm{EChapter::Chapter3, 0, 2, true}));
    EXPECT_EQ(StageManager::StageLimitTime(), Engine::TimeSpan::FromSeconds(90));
}

TEST_F(PlayStageManager, ChapterThatCannotStartGivesNoStage) {
    Install({Chapter(EChapter::Chapter0, {Block("a", 1, 2, 2, false)})});  // no block 0
    // The capture has to exist before StartStage so that it sees the error logged there.
    Engine::LogCapture log;
    EXPECT_EQ(StageManager::StartStage(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no block 0"));
    EXPECT_FALSE(StageManager::NextStage().HasNext);

    StageManager::UpdateStartChapter(EChapter::Chapter5);  // not in the library
    EXPECT_EQ(StageManager::StartStage(), nullptr);
    // The chosen chapter is still reported though it could not be found, while its time limit
    // reads as zero.
    EXPECT_EQ(StageManager::CurrentStageInfo().Chapter, EChapter::Chapter5);
    EXPECT_EQ(StageManager::StageLimitTime(), Engine::TimeSpan::Zero());
}
