/*
 * Checks the rank pass from its tables up to paid rewards. Cut-lines turn a score into a rank,
 * orders open at a rank and name one free and one paid reward by index, and RankPassManager pays a
 * reward once its order is open. Some tests install a small hand-written ladder through
 * RankPassTables::SetCurrent before adding the manager, while others run on the game's content.
 * Results are read from PlayDataManager, from events and from the button, row and ladder data that
 * the manager prepares. The score rank, which follows the cumulative score through RankController,
 * is tested separately.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ProgressionFixture.h"
#include "SeamFakes.h"
#include "data/PlayDataManager.h"
#include "data/PlayDataManagerState.h"
#include "data/PlayDataSeams.h"
#include "data/RecordManager.h"
#include "data/RecordManagerState.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/ScoreEvent.h"
#include "events/ShopEvent.h"
#include "events/UIEvent.h"
#include "progression/ChestDraw.h"
#include "progression/RankController.h"
#include "progression/RankPassManager.h"

namespace Quorvel {

namespace {
// A small ladder: rank 0 at 0, 1 at 100, 2 at 250 (the rest of the ranks missing);
// order 0 opens at rank 1, order 1 at rank 5.
std::shared_ptr<RankPassTables> SmallTables() {
    // Free and Paid in an order are reward indexes. Order 0 thus offers 500 gold free and three
    // gem chest items paid, order 1 a skin free and 40 gems paid.
    auto t = std::make_shared<RankPassTables>();
    t->ReadCutlines("{0:0,1:100,2:250}", "cut.json");
    t->ReadOrders(R"([{"Order":0,"Rank":1,"Paid":1,"Free":0},{"Order":1,"Rank":5,"Paid":3,"Free":2}])", "orders.json");
    t->ReadRewards(R"([{"Index":0,"Type":"Free","Reward":"Gold","Value":500},
                       {"Index":1,"Type":"Paid","Reward":"GemBox","Value":3},
                       {"Index":2,"Type":"Free","Reward":"Skin","Value":17},
                       {"Index":3,"Type":"Paid","Reward":"Gem","Value":40}])",
                   "rewards.json");
    return t;
}
}  // namespace

TEST(ProgressionRankPassTables, RankIsTheLastCutlineNotAboveTheScore) {
    const auto t = SmallTables();
    struct Case {
        int score, rank;
    };
    // Both sides of each cut-line are tried: 99 is still rank 0 and 100 is rank 1. A score past
    // the last cut-line stays at the last rank, and a negative one counts as rank 0.
    for (const Case c : {Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{249, 1}, Case{5000, 2}, Case{-5, 0}}) {
        EXPECT_EQ(t->GetRank(c.score), c.rank) << c.score;
    }
    // A rank below 0 is answered like rank 0, while a rank without a cut-line gives -1, which no
    // real cut-line here can be mistaken for.
    EXPECT_EQ(t->GetCutline(-1), 0);
    EXPECT_EQ(t->GetCutline(2), 250);
    EXPECT_EQ(t->GetCutline(3), -1);  // missing from the table
    EXPECT_EQ(t->GetCutline(1000), -1);
    // The next order is the first whose rank lies above the given one. Rank 1 has already opened
    // order 0, so order 1 follows, and from rank 5 on there is none.
    EXPECT_EQ(t->GetNextOrder(0)->Order, 0);
    EXPECT_EQ(t->GetNextOrder(1)->Order, 1);
    EXPECT_EQ(t->GetNextOrder(5), nullptr);
    EXPECT_EQ(t->GetNextOrder(999), nullptr);
    // At rank 4 only order 0 is open, and its paid index comes before its free one.
    EXPECT_EQ(t->GetOpenIndexes(4), (std::vector<int>{1, 0}));
}

TEST(ProgressionRankPassTables, ContentCoversEveryRankAndEveryOrderPays) {
    Engine::LogCapture log;
    const RankPassTables t = RankPassTables::LoadContent();
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 0);
    ASSERT_EQ(t.DicRankCut.size(), 1000u);
    // Cut-lines must rise strictly: two equal ones would make a rank unreachable and leave a step
    // of 0 points between ranks.
    for (int r = 1; r < 1000; ++r) EXPECT_GT(t.GetCutline(r), t.GetCutline(r - 1)) << r;
    // Rows are numbered from 0, so the number of orders is the last row's index plus one.
    ASSERT_EQ(t.OrderList.size(), static_cast<std::size_t>(RankPassManager::LastRowIndex + 1));
    for (const RankPassOrder& o : t.OrderList) {
        EXPECT_NE(t.GetRewardData(o.Free), nullptr);
        EXPECT_NE(t.GetRewardData(o.Paid), nullptr);
    }
    EXPECT_FALSE(t.ScoreRanks.empty());
}

TEST(ProgressionRankPassTables, DamagedTablesAreNamed) {
    Engine::LogCapture log;
    RankPassTables t;
    // The key x is no rank number, and rank 2 at 50 would lie below rank 1 at 100.
    t.ReadCutlines(R"({0:0,1:100,"x":5,2:50})", "cut.json");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cut.json: field x"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cut.json: field 2 has a cut-line below"));
    t.ReadRewards(R"([{"Index":0,"Reward":"Gold"},{"Index":0,"Reward":"Gem"},{"Index":1,"Reward":"Car"}])", "r.json");
    // Of the three entries one remains: the repeated index and the unknown reward are both left
    // out.
    ASSERT_EQ(t.RewardList.size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "r.json: field [1].Index repeats"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "r.json: field [2].Reward names no known value"));
    t.ReadOrders("{broken", "o.json");
    EXPECT_TRUE(t.OrderList.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "o.json: not a JSON document"));
}

TEST(ProgressionRankPassManager, LadderWindowAndScroll) {
    struct Case {
        int target, lowest, highest;
    };
    for (const Case c : {Case{7, 0, 17}, Case{10, 0, 20}, Case{11, 1, 21}, Case{110, 100, 113}, Case{103, 93, 113}}) {
        // The window reaches ten rows either side of the target and is cut at the ends of the
        // ladder. Target 7 gives 0 to 17 instead of -3 to 17, and 110 gives 100 to 113 instead of
        // 120.
        const auto [lowest, highest] = RankPassManager::WindowOf(c.target);
        EXPECT_EQ(lowest, c.lowest) << c.target;
        EXPECT_EQ(highest, c.highest) << c.target;
    }
    // The position is half a row short of the target, as a share of the window: (7 - 0 - 0.5) /
    // 17. For target 0 that would be negative, so it is held at 0.
    EXPECT_FLOAT_EQ(RankPassManager::ScrollPositionOf(7, 0, 17), 6.5f / 17.0f);
    EXPECT_FLOAT_EQ(RankPassManager::ScrollPositionOf(0, 0, 10), 0.0f);
}

using ProgressionRankPass = ProgressionFixture;

TEST_F(ProgressionRankPass, RewardsOpenWithTheRankAndPayOnce) {
    // Installed before anything asks for a rank, since the static rank queries work on the current
    // tables.
    RankPassTables::SetCurrent(SmallTables());
    auto& manager = store->AddComponent<RankPassManager>();
    int currencyShown = 0;
    Events().Shop.OnBuyCurrency.AddListener(store, [&](SpriteHandle, EPayment payment, int amount) {
        EXPECT_EQ(payment, EPayment::Gold);
        EXPECT_EQ(amount, 500);
        ++currencyShown;
    });

    // Rank 0: order 0 (rank 1) is closed.
    EXPECT_FALSE(manager.ClaimReward(0));
    EXPECT_EQ(PlayDataManager::Gold(), 0);
    // Exactly the cut-line of rank 1, which opens order 0.
    PlayDataManager::AddRankScore(100);
    ASSERT_EQ(RankPassManager::GetCurrentRank(), 1);
    EXPECT_TRUE(RankPassManager::UpdateRankPassButton().PlateShown);
    EXPECT_TRUE(manager.ClaimReward(0));
    // The repeated claim is refused, so neither the gold nor the number of notices grows.
    EXPECT_FALSE(manager.ClaimReward(0));
    EXPECT_EQ(PlayDataManager::Gold(), 500);
    EXPECT_EQ(currencyShown, 1);

    // Three items from the gem chest, added in grade order.
    const auto itemsBefore = PlayDataManager::State().ListItems;
    // Reward 1 is the paid side of order 0, so the same rank 1 has opened it.
    ASSERT_TRUE(manager.ClaimReward(1));
    int added = 0;
    for (std::size_t i = 0; i < itemsBefore.size(); ++i) {
        const ItemPlayData& now = PlayDataManager::State().ListItems[i];
        const ItemPlayData& was = itemsBefore[i];
        added += (now.Known && !was.Known) ? 1 : now.Count.Now - was.Count.Now;
    }
    EXPECT_EQ(added, 3);

    // Order 1 needs rank 5, beyond this table's ranks: closed, and the button shows no plate.
    EXPECT_FALSE(manager.ClaimReward(2));
    EXPECT_EQ(PlayDataManager::HasBallSkin(EBallName::Wave), EHave::None);
    const RankPassButtonState button = RankPassManager::UpdateRankPassButton();
    // Both rewards of order 0 are claimed and order 1 is closed, so nothing is left to collect.
    // The target rank comes from the order itself, even though the cut-lines end at rank 2.
    EXPECT_FALSE(button.PlateShown);
    EXPECT_EQ(button.NextTargetRank, 5);

    // Claims are stored at once.
    Restart();
    // The small ladder is set again so that the reloaded claims are judged by the same orders and
    // indexes.
    RankPassTables::SetCurrent(SmallTables());
    auto& again = store->AddComponent<RankPassManager>();
    EXPECT_FALSE(again.ClaimReward(0));
    EXPECT_EQ(PlayDataManager::Gold(), 500);
}

TEST_F(ProgressionRankPass, ARewardThatCannotBePaidStaysOpen) {
    auto t = std::make_shared<RankPassTables>();
    t->ReadCutlines("{0:0,1:100}", "cut.json");
    // The order opens at rank 0, so a refusal below comes from the reward and not from a missing
    // rank.
    t->ReadOrders(R"([{"Order":0,"Rank":0,"Paid":1,"Free":0}])", "orders.json");
    t->ReadRewards(R"([{"Index":0,"Reward":"Skin","Value":99},{"Index":1,"Reward":"GemBox","Value":0}])", "r.json");
    RankPassTables::SetCurrent(t);
    auto& manager = store->AddComponent<RankPassManager>();
    EXPECT_FALSE(manager.ClaimReward(0));
    EXPECT_FALSE(manager.ClaimReward(1));
    // A failed payment must not be recorded as a claim, or the reward would be lost to the player.
    EXPECT_TRUE(PlayDataManager::RankPass().RewardedList.empty());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "reward 0 names ball skin 99"));
}

TEST_F(ProgressionRankPass, SkinRewardUnlocksTheSkinAndRankUpsAreAnnounced) {
    auto& manager = store->AddComponent<RankPassManager>();
    int announced = 0;
    struct Notice final : IRankNotice {
        // Keeps a reference to the test's counter, so the count can be read here after the fake
        // has been handed over.
        explicit Notice(int& announced) : announced(announced) {}
        void ShowRankUpdated() override { ++announced; }
        int& announced;
    };
    InstallFake<IRankNotice, Notice>(announced);
    EBallName got = EBallName::Basic;
    Events().QV.OnGetBallSkinByRankPass.AddListener(store, [&](EBallName ball) { got = ball; });

    const RankPassTables& t = RankPassManager::Tables();
    // Takes the first skin in the content, so the test does not depend on a fixed reward index or
    // rank.
    const auto skin = std::find_if(t.RewardList.begin(), t.RewardList.end(),
                                   [](const RankPassReward& r) { return r.Reward == ERewardType::Skin; });
    ASSERT_NE(skin, t.RewardList.end());
    const RankPassOrder* order = t.OrderOfReward(skin->Index);
    // Goes through the event instead of PlayDataManager, as the announcement is part of what is
    // tested. However many ranks this one step crosses, a single notice is expected.
    Events().Score.AddRankScore.Invoke(t.GetCutline(order->Rank));
    EXPECT_EQ(RankPassManager::GetCurrentRank(), order->Rank);
    EXPECT_EQ(announced, 1);
    // This point also leaves the score one above the cut-line, which the progress check at the end
    // relies on.
    Events().Score.AddRankScore.Invoke(1);  // no new rank
    EXPECT_EQ(announced, 1);

    ASSERT_TRUE(manager.ClaimReward(skin->Index));
    EXPECT_EQ(got, static_cast<EBallName>(skin->Value));
    EXPECT_EQ(PlayDataManager::HasBallSkin(got), EHave::Ship);

    manager.UpdateRankPassSetupData();
    const RankPassRowSetupData& row = manager.ListRowSetupData[static_cast<std::size_t>(order->Order)];
    // The content may place the skin on either side of its order, so the slot is found by its
    // reward index.
    const RankPassRowSlotSetupData& slot = row.Free.Reward.Index == skin->Index ? row.Free : row.Paid;
    EXPECT_TRUE(slot.Opened);
    EXPECT_TRUE(slot.Rewarded);
    EXPECT_FALSE(manager.ListRowSetupData.back().Free.Opened);

    const RankPassLadderLayout layout = RankPassManager::LadderLayout(PlayDataManager::RankPass().RankScore);
    EXPECT_EQ(layout.TargetOrder, t.GetNextOrder(order->Rank)->Order);
    ASSERT_TRUE(layout.Progress);
    // Progress is the share of the step to the next rank: one point into a step of 150 would be
    // about 0.0067.
    EXPECT_NEAR(*layout.Progress, 1.0f / static_cast<float>(t.GetCutline(order->Rank + 1) - t.GetCutline(order->Rank)),
                1e-6f);
}

TEST_F(ProgressionRankPass, ScoreRankFollowsTheCumulativeScore) {
    auto& rank = store->AddComponent<RankController>();
    const RankPassTables& t = RankPassTables::Current();
    ASSERT_GE(t.ScoreRanks.size(), 3u);
    RecordManager::State().CumulativePlayRecord.CumulativeScore = t.ScoreRanks[2].Cut;
    // The record was changed directly, so the event is needed to make the controller work out the
    // rank again.
    Events().UI.ShowRank.Invoke();
    EXPECT_EQ(rank.ShownRank, t.ScoreRanks[2].Rank);
    // One point below the cut-line must fall back to the rank before.
    RecordManager::State().CumulativePlayRecord.CumulativeScore = t.ScoreRanks[2].Cut - 1;
    Events().UI.ShowRank.Invoke();
    EXPECT_EQ(rank.ShownRank, t.ScoreRanks[1].Rank);
}

TEST(ProgressionRankPassManager, RewardTexts) {
    EXPECT_EQ(RankPassManager::RewardText({0, ERankPassType::Free, ERewardType::GemBox, 3}), "X 3");
    EXPECT_EQ(RankPassManager::RewardText({0, ERankPassType::Free, ERewardType::Gold, 1500}), "1500");
    // A skin's value says which skin it is and not how many, so the text shows one instead of 17.
    EXPECT_EQ(RankPassManager::RewardText({0, ERankPassType::Free, ERewardType::Skin, 17}), "X 1");
}

}  // namespace Quorvel
