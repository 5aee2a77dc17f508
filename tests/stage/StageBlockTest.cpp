/*
 * Checks how a StageBlock hands out its normal stages and how blocks and chapters are looked up.
 * Pool builds a block whose layouts are named L0, L1 and so on, and Names turns a draw back into
 * those names, so order and repeats can be compared as text. The random source is seeded by each
 * test, which makes a failing draw repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "stage/ChapterStageDataLibrary.h"

using namespace Quorvel;

namespace {

// normalCount is not limited to stageCount, which lets a test ask for more stages than the pool
// holds. The boss stage is left unset.
StageBlock Pool(int stageCount, int normalCount, bool shuffle, int index = 0) {
    StageBlock block;
    block.BlockIndex = index;
    block.NormalStageCount = normalCount;
    block.ShuffleStages = shuffle;
    for (int i = 0; i < stageCount; ++i) {
        auto layout = std::make_shared<StageDesignData>();
        layout->Name = "L" + std::to_string(i);
        block.Stages.push_back(layout);
    }
    return block;
}

std::vector<std::string> Names(const std::vector<StageLayoutPtr>& layouts) {
    std::vector<std::string> names;
    for (const auto& l : layouts) names.push_back(l->Name);
    return names;
}

}  // namespace

TEST(StageStageBlock, UnshuffledBlockGivesAllStagesInAuthoredOrder) {
    Engine::Random random(3);
    // The count of 2 has no effect without shuffling: all five stages come back.
    EXPECT_EQ(Names(Pool(5, 2, false).GetRandomNormalStages(random)),
              (std::vector<std::string>{"L0", "L1", "L2", "L3", "L4"}));
}

TEST(StageStageBlock, ShuffledDrawHasNoRepeatsAndAFullDrawIsAPermutation) {
    StageBlock full = Pool(4, 4, true);
    StageBlock partial = Pool(6, 3, true);
    // Many seeds are tried because a single one could miss a repeat by luck.
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        Engine::Random random(seed);
        std::vector<std::string> all = Names(full.GetRandomNormalStages(random));
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (std::vector<std::string>{"L0", "L1", "L2", "L3"}));

        std::vector<std::string> some = Names(partial.GetRandomNormalStages(random));
        ASSERT_EQ(some.size(), 3u);
        // adjacent_find sees only equal neighbours, so the names must be sorted before it can rule
        // out repeats.
        std::sort(some.begin(), some.end());
        EXPECT_EQ(std::adjacent_find(some.begin(), some.end()), some.end());
    }
}

TEST(StageStageBlock, OverlongDrawPlaysThePoolOnceAndLogs) {
    Engine::Random random(1);
    Engine::LogCapture log;
    // Five stages are asked of a pool of two: the draw stops at two instead of repeating, and logs
    // exactly one error.
    EXPECT_EQ(Pool(2, 5, true).GetRandomNormalStages(random).size(), 2u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
}

TEST(StageStageBlock, HasEnoughStagesNeedsCountBelowPoolSize) {
    struct Case {
        int stages, count;
        bool expected;
    };
    // The comparison is strict: 3 of 3 is already false, although a full draw of 4 from 4 works in
    // the test above.
    for (Case c : {Case{0, 0, false}, Case{3, 2, true}, Case{3, 3, false}, Case{3, 4, false}}) {
        EXPECT_EQ(Pool(c.stages, c.count, true).HasEnoughStages(), c.expected) << c.stages << " / " << c.count;
    }
}

TEST(StageChapterStagesData, BlocksAndChaptersAreFoundByTheirKeys) {
    ChapterStagesData chapter;
    // Block 1 is stored before block 0, so a lookup by position would fail: GetBlock(0) has to
    // find the second element and NextBlock(0) the first.
    chapter.StageBlocks.push_back(Pool(1, 1, false, 1));
    chapter.StageBlocks.push_back(Pool(1, 1, false, 0));
    ASSERT_NE(chapter.GetBlock(0), nullptr);
    EXPECT_EQ(chapter.GetBlock(0)->BlockIndex, 0);
    EXPECT_EQ(chapter.NextBlock(0), &chapter.StageBlocks[0]);
    EXPECT_EQ(chapter.NextBlock(1), nullptr);

    ChapterStageDataLibrary library;
    library.ChapterStages.push_back(std::make_unique<ChapterStagesData>());
    library.ChapterStages.back()->Chapter = EChapter::Chapter2;
    EXPECT_EQ(library.GetChapter(EChapter::Chapter2), library.ChapterStages.back().get());
    EXPECT_EQ(library.GetChapter(EChapter::Chapter3), nullptr);
}
