/*
 * Checks how a chest turns its rates into items and how the result screen reveals them one at a
 * time. The rate tests feed chosen rolls to a table loaded from text, so their results are exact;
 * the draw tests use random items and check only properties that hold for any roll. The
 * presentation test steps frames by hand and taps at chosen moments, so its waits depend on the
 * lengths of the drop, shake and fade.
 */
#include <gtest/gtest.h>

#include "GameTestRuntime.h"
#include "ProgressionFixture.h"
#include "balance/DataLibrary.h"
#include "content/ContentDirectory.h"
#include "content/Library.h"
#include "events/AudioEvent.h"
#include "events/GameEvents.h"
#include "platform/core/Runtime.h"
#include "progression/ChestDraw.h"
#include "progression/ItemBoxResultController.h"
#include "progression/ItemBoxResultControllerState.h"
#include "progression/RandomBoxBalanceData.h"
#include "types/EClip.h"

namespace Quorvel {

TEST(ProgressionRandomBoxBalanceData, DrawWalksTheRatesInOrder) {
    const RandomBoxBalanceData data = RandomBoxBalanceData::LoadFromText(
        R"({"RandomBoxData": [
            {"ChestType": "GOLD", "Rate": [{"Grade": "Normal", "Rate": 0.5}, {"Grade": "Magic", "Rate": 0.3},
                                           {"Grade": "Rare", "Rate": 0.15}, {"Grade": "Unique", "Rate": 0.05}]},
            {"ChestType": "GEM", "Rate": [{"Grade": "Rare", "Rate": 0.6}, {"Grade": "Unique", "Rate": 0.3}]}
        ]})",
        "rates.json");
    struct Case {
        EChest chest;
        float r;
        EItemGrade grade;
    };
    // Pick adds up the rates until the sum passes the roll. The GOLD limits are 0.5, 0.8, 0.95 and
    // 1, so 0.79 is still Magic and 0.81 already Rare. The GEM rates add up to only 0.9, so a roll
    // of 0.95 runs off the end and gives Normal.
    for (const Case c : {Case{EChest::GOLD, 0.0f, EItemGrade::Normal}, Case{EChest::GOLD, 0.79f, EItemGrade::Magic},
                         Case{EChest::GOLD, 0.81f, EItemGrade::Rare}, Case{EChest::GOLD, 0.96f, EItemGrade::Unique},
                         Case{EChest::GEM, 0.1f, EItemGrade::Rare}, Case{EChest::GEM, 0.95f, EItemGrade::Normal}}) {
        EXPECT_EQ(data.RowOf(c.chest)->Pick(c.r), c.grade) << EnumName(c.chest) << " " << c.r;
    }
    // Pick above takes its roll as an argument; the runtime is created only for the draws that
    // follow.
    GameTestRuntime runtime{Engine::RuntimeOptions{}};
    EXPECT_TRUE(data.PickMultiple(EChest::GOLD, 0).empty());
    EXPECT_EQ(data.PickMultiple(EChest::GOLD, 4).size(), 4u);
}

TEST(ProgressionRandomBoxBalanceData, ContentHasARowForEveryChestAndDamageIsNamed) {
    Engine::LogCapture log;
    const RandomBoxBalanceData content =
        RandomBoxBalanceData::LoadFromFile(ContentDirectory::PathOf("balance/randombox.json"));
    for (const auto& e : EnumEntries<EChest>()) EXPECT_NE(content.RowOf(e.value), nullptr) << e.name;
    // Counted before the damaged table is loaded, because the same capture collects its errors
    // too.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);

    const RandomBoxBalanceData bad = RandomBoxBalanceData::LoadFromText(
        R"({"RandomBoxData": [{"ChestType": "AD", "Rate": [{"Grade": "Normal", "Rate": 1.5}]}]})", "bad.json");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "bad.json: field RandomBoxData[0].Rate[0].Rate"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "bad.json: chest GEM has no rate row"));
    // A chest without a rate row still gives an item grade, Normal, so a damaged table does not
    // stop a draw.
    EXPECT_EQ(bad.PickOne(EChest::GEM), EItemGrade::Normal);
}

using ProgressionChest = ProgressionFixture;

TEST_F(ProgressionChest, DrawnItemsHaveTheDrawnGradeInGradeOrder) {
    for (const auto& e : EnumEntries<EItemGrade>()) {
        const auto item = ChestDraw::RandomItemByGrade(e.value);
        ASSERT_TRUE(item) << e.name;
        EXPECT_EQ(Library::ItemData().Get(*item)->Grade, e.value);
    }
    const std::vector<EItem> items = ChestDraw::DrawItems(EChest::GEM10, 10);
    ASSERT_EQ(items.size(), 10u);
    // Compares each item with the one before it. Equal grades may stand side by side, and ten
    // items can hold many repeats, hence LE rather than LT.
    for (std::size_t i = 1; i < items.size(); ++i) {
        EXPECT_LE(ChestDraw::GradeOrder(Library::ItemData().Get(items[i - 1])->Grade),
                  ChestDraw::GradeOrder(Library::ItemData().Get(items[i])->Grade));
    }
}

TEST_F(ProgressionChest, PresentationCountsDownAndATapSkipsToTheReveal) {
    Engine::GameObject& root = runtime->GetScene().CreateObject("Gacha");
    auto& gacha = root.AddComponent<ItemBoxResultController>();
    Engine::GameObject& rest = runtime->GetScene().CreateObject("RestBox", &root.GetTransform());
    gacha.RestBox = Engine::Ref<Engine::GameObject>(&rest);
    std::vector<EClip> sounds;
    Events().Audio.PlayIndi.AddListener(&root, [&](EClip clip) { sounds.push_back(clip); });
    const auto run = [&](float seconds) {
        // Turns seconds into whole frames at 60 per second: run(0.1f) steps 6 frames and run(3.2f)
        // steps 192.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) runtime->RunFrame();
    };

    const std::vector<EItem> items = ChestDraw::DrawItems(EChest::GEM10, 10);
    gacha.Setup(EChest::GEM10, items);
    EXPECT_TRUE(ItemBoxResultController::State().IsPlaying);
    // Drop (1 s) and shake (2 s) run untouched to the first reveal.
    run(3.2f);
    // Drop and shake take 3 s together, so 3.2 s leaves a margin of 0.2 s. It is an ASSERT because
    // the checks below make sense only for a revealed item.
    ASSERT_TRUE(gacha.IsRevealed());
    EXPECT_EQ(gacha.RevealedItem(), items[0]);
    // The text counts the items still in the box: ten drawn, one revealed, nine left.
    EXPECT_EQ(gacha.RestText(), "+9");
    EXPECT_TRUE(rest.ActiveSelf());
    EXPECT_EQ(sounds, std::vector<EClip>{EClip::Event_OpenRandomBox});

    // Waiting for a tap, then a tap during the next drop skips to its reveal.
    run(2.0f);
    // Two idle seconds change nothing, since moving on takes a tap.
    EXPECT_EQ(gacha.RemainingCount(), 9);
    // The first tap leaves the revealed item, and the second, 6 frames later, cuts the next drop
    // short. Only about 0.2 s pass in all, far less than the 3 s an untouched reveal needs.
    gacha.OnClickButton();
    run(0.1f);
    gacha.OnClickButton();
    run(0.1f);
    ASSERT_TRUE(gacha.IsRevealed());
    EXPECT_EQ(gacha.RevealedItem(), items[1]);
    EXPECT_EQ(gacha.RestText(), "+8");
    EXPECT_EQ(sounds.back(), EClip::Event_SkipRandomBox);

    // Each later item: a tap during the fade moves on once it ends, a tap during the drop skips it.
    for (int k = 2; k < 10; ++k) {
        gacha.OnClickButton();
        // The wait must outlast the fade and yet end before the next item reveals itself, or the
        // second tap would move on instead of skipping.
        run(0.7f);
        gacha.OnClickButton();
        run(0.1f);
        EXPECT_EQ(gacha.RevealedItem(), items[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(gacha.RevealedItem(), items[9]);
    // With nothing left the text is empty rather than "+0", and its object is switched off.
    EXPECT_EQ(gacha.RestText(), "");
    EXPECT_FALSE(rest.ActiveSelf());
    gacha.OnClickButton();
    // The tap on the last item ends the presentation only after its fade, so IsPlaying is read
    // after this wait.
    run(0.7f);
    EXPECT_FALSE(ItemBoxResultController::State().IsPlaying);
}

}  // namespace Quorvel
