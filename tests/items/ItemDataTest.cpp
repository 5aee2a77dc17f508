/*
 * Checks how balance items turn a level into a typed value, a variant value, a display text and a
 * price. Each test fills the fields of a data object by hand and then queries it, with no scene or
 * content file involved. Below MaxLevel the value follows a straight line from StartValue, and
 * from MaxLevel on it is MaxValue. Prices take another path: they are looked up by target level in
 * JSON text held by the same object.
 */
#include <gtest/gtest.h>

#include "balance/LinearLevelData.h"
#include "balance/ValueText.h"
#include "platform/core/Log.h"

using namespace Quorvel;
using Engine::TimeSpan;

TEST(ItemsPercentItemData, LineUpToMaxLevelThenCapValue) {
    PercentItemData d;
    d.StartLevel = 1;
    d.MaxLevel = 5;
    d.StartValue = 5;
    // Fields are in percent while the value read back is a fraction: level 4 is 5 + 3 * 2.5 =
    // 12.5, read as 0.125 and shown as "12.5".
    d.UpgradeValue = 2.5f;
    d.MaxValue = 20;
    struct Case {
        int level;
        float rate;
        const char* text;
    };
    // Level 5 gives the cap (0.20), not the line's 0.15; level 0 extends the line downwards.
    for (Case c : {Case{0, 0.025f, "2.5"}, Case{1, 0.05f, "5.0"}, Case{2, 0.075f, "7.5"}, Case{3, 0.10f, "10.0"},
                   Case{4, 0.125f, "12.5"}, Case{5, 0.20f, "20.0"}, Case{9, 0.20f, "20.0"}}) {
        EXPECT_FLOAT_EQ(d.TypedValue(c.level), c.rate) << "level " << c.level;
        EXPECT_FLOAT_EQ(std::get<float>(d.GetValue(c.level)), c.rate);
        EXPECT_EQ(d.GetValueString(c.level), c.text) << "level " << c.level;
    }
    EXPECT_EQ(d.GetChangeValueString(1, 4), "7.5");
    // A change is the later value minus the earlier one with the cap included: 20 - 12.5 here,
    // where the line alone would give 2.5.
    EXPECT_EQ(d.GetChangeValueString(4, 5), "7.5");
    EXPECT_FALSE(d.IsMaxLevel(4));
    EXPECT_TRUE(d.IsMaxLevel(5));
}

TEST(ItemsIntegerItemData, CountAndDecimalKinds) {
    CountItemData count;
    count.StartLevel = 1;
    count.MaxLevel = 10;
    count.StartValue = 12;
    count.UpgradeValue = -1;
    // Nine steps of -1 from 12 also end at 3, so this falling item meets its cap without a jump.
    count.MaxValue = 3;
    EXPECT_EQ(count.TypedValue(1), 12);
    EXPECT_EQ(count.TypedValue(9), 4);
    EXPECT_EQ(std::get<int>(count.GetValue(10)), 3);
    EXPECT_EQ(count.GetValueString(2), "11");
    EXPECT_EQ(count.GetChangeValueString(1, 3), "-2");

    DecimalItemData tenths;
    tenths.StartLevel = 1;
    tenths.MaxLevel = 10;
    tenths.StartValue = 35;
    tenths.UpgradeValue = 5;
    tenths.MaxValue = 100;
    EXPECT_EQ(tenths.TypedValue(1), 35);
    EXPECT_EQ(std::get<int>(tenths.GetValue(1)), 3) << "raw 35 truncates to 3";
    EXPECT_EQ(tenths.GetValueString(1), "3.5");
    EXPECT_EQ(tenths.GetChangeValueString(1, 4), "1.5") << "raw 35 -> 50";
    // Level 10 takes the cap, raw 100; the line would stop at raw 80, shown as "8.0".
    EXPECT_EQ(tenths.GetValueString(10), "10.0");
    EXPECT_EQ(tenths.GetChangeValueString(4, 1), "-1.5") << "a falling value keeps one sign";
}

TEST(ItemsTimeSpanItemData, DurationRoundsToMillisecondsAndShowsSecondsComponent) {
    TimeSpanItemData d;
    d.StartLevel = 1;
    d.MaxLevel = 4;
    d.StartValue = 2.5f;
    d.UpgradeValue = 0.3333f;
    d.MaxValue = 75;
    EXPECT_EQ(d.TypedValue(1), TimeSpan::FromMilliseconds(2500));
    EXPECT_EQ(d.TypedValue(2), TimeSpan::FromMilliseconds(2833));
    EXPECT_EQ(d.GetValueString(1), "2.5");
    EXPECT_EQ(d.GetValueString(4), "15.0") << "75 s: the seconds component wraps at a minute";
    // Level 3 is 3.1666 s, about 0.667 s above level 1; the text cuts after the first decimal
    // instead of rounding up to "0.7".
    EXPECT_EQ(d.GetChangeValueString(1, 3), "0.6");
    EXPECT_EQ(ValueText::ToDurationString(TimeSpan::FromMilliseconds(-2500)), "-2.5");
}

TEST(ItemsItemDataParent, PricesFollowTheSheetRowForTheTargetLevel) {
    CountItemData d;
    d.Item = EItem::HEART;
    // Rows are matched by TargetLevel, so level 4, which has no row, comes out as Discontinued and
    // not as Free.
    d.UpgradeSheetData = R"({"ListRows":[{"TargetLevel":2,"CountPrice":3,"GoldPrice":250},
                                         {"TargetLevel":3,"CountPrice":7,"GoldPrice":0}]})";
    struct Case {
        int target;
        SellingPrice price;
        SellingPrice count;
    };
    // A free row needs no copies either, whatever its CountPrice says.
    for (Case c : {Case{2, {ESellingState::OnSale, 250}, {ESellingState::OnSale, 3}},
                   Case{3, {ESellingState::Free, 0}, {ESellingState::Free, 0}},
                   Case{4, {ESellingState::Discontinued, 0}, {ESellingState::Discontinued, 0}}}) {
        EXPECT_EQ(d.GetPrice(c.target), c.price) << "level " << c.target;
        EXPECT_EQ(d.GetCountNeeds(c.target), c.count) << "level " << c.target;
    }
}

TEST(ItemsItemDataParent, BrokenSheetLogsOnceAndSellsNothing) {
    PercentItemData d;
    d.Item = EItem::KNIFE;
    d.UpgradeSheetData = R"({"ListRows":[{"TargetLevel":2,)";
    // The capture has to exist before the first price query, because that is when the sheet text
    // is parsed and the error logged.
    Engine::LogCapture log;
    EXPECT_EQ(d.GetPrice(2), (SellingPrice{ESellingState::Discontinued, 0}));
    EXPECT_EQ(d.GetCountNeeds(2), (SellingPrice{ESellingState::Discontinued, 0}));
    // Two queries give one error, so the failed parse is remembered and the second call does not
    // report it again.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "item KNIFE: UpgradeSheetData: not valid JSON text"));
}
