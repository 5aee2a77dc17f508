/*
 * Fixes the JSON text of the save records by sending them through ToSaveJson and FromSaveJson.
 * Writing is compared as exact text, so member order, spacing and number forms all count. Reading
 * is looser: unknown members are skipped, missing ones keep their constructor values and enums
 * come in several spellings, but one bad value fails the whole document with an error that gives
 * the path to it. QuoteBareIntegerKeys is tested on its own; it turns integer dictionary keys into
 * valid JSON keys.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "data/AbilityPlayData.h"
#include "data/BallSkinPlayData.h"
#include "data/ChapterRecord.h"
#include "data/CumulativeRecord.h"
#include "data/Currency.h"
#include "data/ExtraBonusPlayData.h"
#include "data/HighScorePlayData.h"
#include "data/ItemPlayData.h"
#include "data/LastSelectedData.h"
#include "data/PlayCounter.h"
#include "data/QuestPlayData.h"
#include "data/RankPassPlayData.h"
#include "data/SaveJson.h"

namespace Quorvel {
namespace {

// Reads `text` as T and writes it back; the text of the write, or the read error.
template <class T>
std::string ReadAndWrite(const std::string& text) {
    std::string error;
    const auto value = FromSaveJson<T>(text, &error);
    // A failed read comes back as text too, so the comparison in the test prints the reason.
    return value ? ToSaveJson(*value) : "read failed: " + error;
}

// The function object hides the record type, so one table and one loop serve all records.
struct DocumentCase {
    const char* name;
    std::function<std::string(const std::string&)> roundTrip;
    std::string text;
};

// The reference document of every save file and JSON setting: each record reads it
// and writes back exactly the same text.
TEST(DataSaveJson, EveryRecordRoundTripsItsReferenceDocument) {
    // Some values sit on edges. 9007199254740993 is 2^53 + 1, which a double cannot hold, so the
    // score has to stay an integer all the way. A time writes its fraction as seven digits, leaves
    // it out when zero, and puts whole days before a dot: 1.02:00:00 is 26 hours. The int-keyed
    // dictionary is written with bare keys in ascending order.
    const DocumentCase cases[] = {
        {"currency", ReadAndWrite<Currency>, R"({"Gold":1500,"Gem":700})"},
        {"abilities", ReadAndWrite<std::vector<AbilityPlayData>>,
         R"([{"Ability":"TIMELIMIT","Level":3},{"Ability":"MOVESPEED","Level":0}])"},
        {"items", ReadAndWrite<std::vector<ItemPlayData>>,
         R"([{"Item":"KNIFE","Known":true,"Level":2,"Count":{"Now":3,"Cum":7}},)"
         R"({"Item":"CLOCK","Known":false,"Level":0,"Count":{"Now":0,"Cum":0}}])"},
        {"ballskins", ReadAndWrite<std::vector<BallSkinPlayData>>,
         R"([{"Ball":"Basic","Have":"Have"},{"Ball":"Hexagon","Have":"Ship"}])"},
        {"playchapter", ReadAndWrite<ChapterRecord>,
         R"({"ListCleared":["Chapter0"],"ListOpened":["Chapter0","Chapter1"],"HighestChapter":"Chapter1",)"
         R"("HighestStageNumber":12,"HighestBlockBossClear":-1,"CumulativeBossClearCount":0,"IsDirty":true})"},
        {"cumulative", ReadAndWrite<CumulativeRecord>,
         R"({"CumulativeScore":9007199254740993,"CumBossClear":4,"CumPlayCount":2,"IsDirty":true})"},
        {"quest", ReadAndWrite<QuestPlayData>,
         R"({"Date":"2024-05-01 00:00:00","SubQuests":[{"Quest":"KillEnemy","State":"Complete","Count":12}],)"
         R"("AllClearState":"Accepted","IsDirty":true})"},
        {"rankpass", ReadAndWrite<RankPassPlayData>, R"({"RankScore":250,"RewardedList":[0,3],"IsDirty":true})"},
        {"rankpass empty", ReadAndWrite<RankPassPlayData>, R"({"RankScore":0,"RewardedList":[],"IsDirty":true})"},
        {"highscore empty", ReadAndWrite<HighScorePlayData>,
         R"({"NormalHighScore":900,"DicChapterMinimumTime":{},"IsDirty":true})"},
        {"highscore", ReadAndWrite<HighScorePlayData>,
         R"({"NormalHighScore":900,"DicChapterMinimumTime":{"Chapter1":"00:04:00.5000000",)"
         R"("Chapter2":"1.02:00:00"},"IsDirty":true})"},
        {"extrabonus", ReadAndWrite<ExtraBonusPlayData>,
         R"({"GetTutoBonus":true,"GetComingSoonBonus":1,"IsDirty":true})"},
        {"last", ReadAndWrite<LastSelectedData>,
         R"({"SelectedBallSkin":"Triangle","EquippedBallSkin":"Basic","ItemEquipped":true,"Item":"KNIFE"})"},
        {"playcount", ReadAndWrite<PlayCounter>, R"({"Today":"2024-05-01 00:00:00","count":3,"cumulative":41})"},
        {"tutorial", ReadAndWrite<std::vector<int>>, "[0,2,5]"},
        {"dailybox", ReadAndWrite<Engine::DateTime>, R"("2024-05-01 00:00:00")"},
        {"int-keyed dictionary", ReadAndWrite<std::map<int, int>>, "{-2:7,0:0,1:100}"},
    };
    for (const DocumentCase& c : cases) EXPECT_EQ(c.roundTrip(c.text), c.text) << c.name;
}

// A new player's files: every record's constructor values, as written to disk.
TEST(DataSaveJson, FreshRecordsWriteTheirConstructorValues) {
    // The calls run while the table is built, so the loop only compares strings. ToSaveJson does
    // not mark a record by itself, hence IsDirty is false here, and an empty optional becomes
    // null.
    const std::pair<std::string, std::string> cases[] = {
        {ToSaveJson(Currency{}), R"({"Gold":0,"Gem":0})"},
        {ToSaveJson(std::vector{AbilityPlayData{}}), R"([{"Ability":"TIMELIMIT","Level":0}])"},
        {ToSaveJson(std::vector{ItemPlayData{}}),
         R"([{"Item":"CLOCK","Known":false,"Level":0,"Count":{"Now":0,"Cum":0}}])"},
        {ToSaveJson(std::vector{BallSkinPlayData{}}), R"([{"Ball":"Basic","Have":"None"}])"},
        {ToSaveJson(ChapterRecord{}),
         R"({"ListCleared":[],"ListOpened":[],"HighestChapter":"Chapter0","HighestStageNumber":1,)"
         R"("HighestBlockBossClear":-1,"CumulativeBossClearCount":0,"IsDirty":false})"},
        {ToSaveJson(CumulativeRecord{}), R"({"CumulativeScore":0,"CumBossClear":0,"CumPlayCount":0,"IsDirty":false})"},
        {ToSaveJson(RankPassPlayData{}), R"({"RankScore":0,"RewardedList":[],"IsDirty":false})"},
        {ToSaveJson(HighScorePlayData{}), R"({"NormalHighScore":0,"DicChapterMinimumTime":{},"IsDirty":false})"},
        {ToSaveJson(ExtraBonusPlayData{}), R"({"GetTutoBonus":false,"GetComingSoonBonus":0,"IsDirty":false})"},
        {ToSaveJson(LastSelectedData{}),
         R"({"SelectedBallSkin":"Basic","EquippedBallSkin":"Basic","ItemEquipped":false,"Item":"CLOCK"})"},
        {ToSaveJson(PlayCounter{}), R"({"Today":"0001-01-01 00:00:00","count":0,"cumulative":0})"},
        {ToSaveJson(std::optional<Currency>{}), "null"},
    };
    for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(DataSaveJson, ReadingSkipsUnknownMembersAndKeepsConstructorValuesForMissingOnes) {
    // Extra holds an array, an object and a null, so skipping has to step over a whole nested
    // value and then go on with HighestChapter.
    const auto record = FromSaveJson<ChapterRecord>(
        R"({"Extra":{"Nested":[1,{"a":null}]},"HighestChapter":"Chapter3","ListOpened":["Chapter3"],"Old":5})");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->HighestChapter, EChapter::Chapter3);
    EXPECT_EQ(record->ListOpened, std::vector<EChapter>{EChapter::Chapter3});
    EXPECT_EQ(record->HighestStageNumber, 1);
    EXPECT_EQ(record->HighestBlockBossClear, -1);
    EXPECT_FALSE(record->IsDirty) << "a document without IsDirty loads clean";

    // A null list reads as an empty one, and the member after it is still read.
    const auto nulls = FromSaveJson<ChapterRecord>(R"({"ListOpened":null,"HighestStageNumber":4})");
    ASSERT_TRUE(nulls.has_value());
    EXPECT_TRUE(nulls->ListOpened.empty());
    EXPECT_EQ(nulls->HighestStageNumber, 4);
}

TEST(DataSaveJson, EnumsReadFromNamesQuotedNumbersAndBareNumbers) {
    // KNIFE has the number 15, so all three spellings give the same item. Known, Level and Count
    // are absent and do not stop the read.
    const auto items = FromSaveJson<std::vector<ItemPlayData>>(R"([{"Item":"KNIFE"},{"Item":"15"},{"Item":15}])");
    ASSERT_TRUE(items.has_value());
    ASSERT_EQ(items->size(), 3u);
    for (const ItemPlayData& item : *items) EXPECT_EQ(item.Item, EItem::KNIFE);

    const auto times = FromSaveJson<HighScorePlayData>(R"({"DicChapterMinimumTime":{"2":"00:01:00"}})");
    ASSERT_TRUE(times.has_value());
    EXPECT_EQ(times->DicChapterMinimumTime.at(EChapter::Chapter2), Engine::TimeSpan(0, 1, 0));

    // One key is quoted and the other is bare with spaces around it; both become integers.
    const auto keyed = FromSaveJson<std::map<int, int>>(R"({"3":1, 4 :2})");
    ASSERT_TRUE(keyed.has_value());
    EXPECT_EQ(*keyed, (std::map<int, int>{{3, 1}, {4, 2}}));
}

TEST(DataSaveJson, BadValuesFailTheWholeReadNamingTheMember) {
    struct Case {
        const char* text;
        const char* errorPart;
    };
    // The path joins members with dots and counts array elements from 0, so SubQuests[1].State is
    // in the second quest; the first is valid and still not kept. 2147483648 is one above the
    // largest 32-bit int. Numbers are not converted: 1.5 is not rounded, and a quoted 3 is refused
    // for a Count although enums accept quoted numbers.
    const Case cases[] = {
        {R"({"Date":"2024-05-01 00:00:00","SubQuests":[{"Quest":"KillEnemy"},{"State":"Finished"}]})",
         R"(SubQuests[1].State: "Finished" is not a value of the enum)"},
        {R"({"Date":"2024-05-01T00:00:00"})", "Date: "},
        {R"({"Date":"2024-05-01 00:00:00.5"})", "Date: "},
        {R"({"AllClearState":true})", "AllClearState: expected an enum name"},
        {R"({"SubQuests":[{"Count":"3"}]})", "SubQuests[0].Count: expected an integer"},
        {R"({"SubQuests":[{"Count":2147483648}]})", "SubQuests[0].Count: 2147483648 is out of range"},
        {R"({"SubQuests":[{"Count":1.5}]})", "SubQuests[0].Count: expected an integer"},
        {R"({"SubQuests":{"Count":1}})", "SubQuests: expected an array"},
        {R"({"IsDirty":1})", "IsDirty: expected true or false"},
        {R"({"Date":"2024-05-01 00:00:00",)", "malformed JSON"},
        {R"([])", "expected an object"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(FromSaveJson<QuestPlayData>(c.text, &error).has_value()) << c.text;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.text << " gave: " << error;
    }

    std::string error;
    // For a dictionary the key stands in the path. Chapter9 fails as a key, being no value of the
    // enum; further down the key Chapter1 is good, but the time has a one-digit hour.
    EXPECT_FALSE(FromSaveJson<HighScorePlayData>(R"({"DicChapterMinimumTime":{"Chapter9":"00:00:01"}})", &error));
    EXPECT_NE(error.find("DicChapterMinimumTime.Chapter9"), std::string::npos) << error;
    EXPECT_FALSE(FromSaveJson<HighScorePlayData>(R"({"DicChapterMinimumTime":{"Chapter1":"0:00:01"}})", &error));
    EXPECT_NE(error.find("DicChapterMinimumTime.Chapter1"), std::string::npos) << error;
}

TEST(DataSaveJson, BareIntegerKeysAreQuotedOnlyWhereAKeyCanStand) {
    // 0 and -3 stand before a colon inside an object and get quotes, and the space before the
    // colon stays. 1, 2 and 4 are values and stay bare. {5:6} is inside a string, and the escaped
    // quote in the last value does not end its string, so {7:8 is left alone too.
    EXPECT_EQ(QuoteBareIntegerKeys(R"({0:[1,2],"a":{-3 : 4},"s":"{5:6}","e":"\"{7:8"})"),
              R"({"0":[1,2],"a":{"-3" : 4},"s":"{5:6}","e":"\"{7:8"})");
    // The outer array makes no difference: only 3 is a key.
    EXPECT_EQ(QuoteBareIntegerKeys("[1,2,{3:[4,5]}]"), R"([1,2,{"3":[4,5]}])");
}

TEST(DataSaveJson, StringsEscapeOnlyWhatJsonRequires) {
    EXPECT_EQ(ToSaveJson(std::string("a\"b\\c\nd\x01\xEA\xB0\x80")), "\"a\\\"b\\\\c\\nd\\u0001\xEA\xB0\x80\"");
    EXPECT_EQ(FromSaveJson<std::string>(ToSaveJson(std::string("a\"b\\c\nd\x01"))), std::string("a\"b\\c\nd\x01"));
}

}  // namespace
}  // namespace Quorvel
