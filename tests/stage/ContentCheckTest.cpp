/*
 * Runs the content check over whole folders and compares its exit code, report and error text.
 * Broken content is made by copying a small valid fixture into a temporary folder and laying a
 * faulty one over it, or by overwriting one layout with generated JSON. Check gathers both output
 * streams, so each test reads one result: code 0 with a report, or code 1 with errors that name
 * the file and field.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "TempDir.h"
#include "content/ContentDirectory.h"
#include "content/JsonFieldReader.h"
#include "stage/ContentCheck.h"

using namespace Quorvel;
namespace fs = std::filesystem;

namespace {

// The fixtures are read from the source tree and only copied from, so no test changes them.
const fs::path Fixtures = fs::path(QUORVEL_SOURCE_DIR) / "tests" / "fixtures" / "content";

// A content folder made of the small valid base fixture with one broken fixture laid over it, in a fresh
// temporary directory.
class ContentDir {
public:
    // An empty overlay leaves the base fixture as it is.
    explicit ContentDir(const std::string& overlay) : dir(temp.Path() / "content") {
        fs::copy(Fixtures / "base", dir, fs::copy_options::recursive);
        if (!overlay.empty()) {
            // Overlay files replace base files of the same name; without overwrite_existing the
            // copy would throw on the first one.
            fs::copy(Fixtures / overlay, dir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
    }
    const fs::path& Path() const { return dir; }

private:
    // Declared before dir because dir's initial value is built from its path, and members are
    // initialised in declaration order. The folder lasts as long as this object does.
    Engine::Testing::TempDir temp;
    fs::path dir;
};

struct CheckRun {
    int code;
    std::string out;
    std::string err;
};

// Collects what the check prints into strings, keeping the report apart from the errors.
CheckRun Check(const fs::path& dir) {
    std::ostringstream out;
    std::ostringstream err;
    int code = RunContentCheck(dir, out, err);
    return {code, out.str(), err.str()};
}

}  // namespace

TEST(StageContentCheck, ShippedContentPasses) {
    CheckRun run = Check(ContentDirectory::Root());
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The tutorial chapter and six chapters of three blocks each.
    const std::size_t summary = run.out.rfind("content ok: 7 chapters, 19 blocks, ");
    EXPECT_NE(summary, std::string::npos) << run.out;
    // The first line break after the summary must be the last character of the output.
    EXPECT_EQ(run.out.find('\n', summary), run.out.size() - 1) << "the summary is the last line";
}

TEST(StageContentCheck, BaseFixturePassesWithBodiesPerLayoutThenASummaryLine) {
    ContentDir dir("");
    CheckRun run = Check(dir.Path());
    EXPECT_EQ(run.code, 0) << run.err;
    // The whole text is compared, order included. Bodies are the sum of the three counts, 1 + 1 +
    // 2 = 4 and 1 + 1 + 1 = 3, and the layout with more comes first.
    EXPECT_EQ(run.out,
              "bodies per layout, heaviest first:\n"
              "  ST_9_0_B 4 bodies: 1 gimmicks, 1 enemy cells, 2 enemy parts\n"
              "  ST_9_0_01 3 bodies: 1 gimmicks, 1 enemy cells, 1 enemy parts\n"
              "content ok: 1 chapters, 1 blocks, 2 layouts, 2 enemies, 2 gimmicks\n");
}

TEST(StageContentCheck, EachBreakIsNamedByFileAndField) {
    struct Case {
        const char* fixture;
        const char* expected;
    };
    // A fixture listed twice holds two faults, and both must be reported in a single run, so the
    // check may not stop at the first one.
    const Case cases[] = {
        {"bad_json", "stages/ST_9_0_05.asset: not valid JSON"},
        {"unknown_enum", "stages/ST_9_0_01.asset: ListGimmickSetups[0].GimmickType: unknown name \"Bumper\""},
        {"wrong_type", "stages/ST_9_0_01.asset: CeilingHeight: expected a number, found text"},
        {"unknown_field", "stages/ST_9_0_01.asset: AdditionalSecond: unknown field"},
        {"bad_enemy_data", "stages/ST_9_0_01.asset: ListEnemySetups[0].Data.List: a path needs at least two points"},
        {"bad_enemy_data", "stages/ST_9_0_01.asset: ListEnemySetups[0].Data.Follower: has 1 entries for 2 cells"},
        {"missing_layout", "chapters/CH_9.asset: StageBlocks[0].Stages[1]: stage layout \"ST_9_0_09\" does not exist"},
        {"no_block_zero", "chapters/CH_9.asset: StageBlocks: there is no block with BlockIndex 0"},
        {"block_gap", "chapters/CH_9.asset: StageBlocks: block indexes jump from 0 to 2"},
        {"short_pool", "chapters/CH_9.asset: StageBlocks[0].NormalStageCount: draws 3 stages but the block holds 2"},
        {"no_boss", "chapters/CH_9.asset: StageBlocks[0].BossStage: required field is missing"},
        {"chapter_cycle", "chapters/CH_8.asset: NextChapter: linking to \"CH_9\" closes a cycle"},
        {"sheet_gap", "balance/items.json: ItemData[0].UpgradeSheetData: no row for target level 2"},
        {"bad_sheet_text", "balance/items.json: ItemData[1].UpgradeSheetData: not valid JSON text"},
        {"missing_item", "balance/items.json: ItemData: KNIFE has no entry"},
        {"chest_grade",
         "balance/randombox.json: RandomBoxData: a chest can give grade Unique but no item has that grade"},
        {"ability_kind",
         "balance/abilities.json: AbilityData[0].Kind: TIMELIMIT adds a value of kind TimeSpanAbilityData"},
        {"locale_gap", "locale/ko.json: Lobby.Play: term has no text here but has one in en.json"},
        {"locale_gap", "locale/en.json: Lobby.Count: a text must be a string"},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case keeps one overlay from leaking into the next.
        ContentDir dir(c.fixture);
        CheckRun run = Check(dir.Path());
        EXPECT_EQ(run.code, 1) << c.fixture;
        // A failed check prints no report at all, not even the bodies of layouts that were fine.
        EXPECT_EQ(run.out, "") << c.fixture;
        // Searched for rather than compared, because one fault may bring further messages with it.
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << c.fixture << " reported:\n" << run.err;
        EXPECT_NE(run.err.find("content check failed: "), std::string::npos) << c.fixture;
    }
}

TEST(StageContentCheck, LayoutsBeyondWhatThePlayfieldHoldsAreRefused) {
    // A layout with one enemy and no gimmicks; the helpers below change a copy of it, so each case
    // differs from it in one respect.
    const Json base = Json::parse(R"({"Chapter": "Chapter1", "CeilingHeight": 14.8, "ListGimmickSetups": [],
        "ListEnemySetups": [{"EnemyType": "Normal", "EnemyControllorTransform": {"LocalPosition": {"x": 0, "y": 5}},
                             "ListEnemyCells": [{"EnemyShape": "Square", "ListEnemyParts": [{"EnemyPart": "Core"}]}]}]})");
    auto withEnemyAt = [&](Json position, Json scale) {
        Json layout = base;
        layout["ListEnemySetups"][0]["EnemyControllorTransform"] = {{"LocalPosition", position}, {"LocalScale", scale}};
        return layout;
    };
    auto withEnemies = [&](int count) {
        Json layout = base;
        // Counts from 1 because the base already holds one enemy: asking for 1000 adds 999.
        for (int i = 1; i < count; ++i) layout["ListEnemySetups"].push_back(base["ListEnemySetups"][0]);
        return layout;
    };
    auto withGimmicks = [&](int count) {
        Json layout = base;
        // Counts from 0, as the base has no gimmicks.
        for (int i = 0; i < count; ++i) layout["ListGimmickSetups"].push_back({{"GimmickType", "Round"}});
        return layout;
    };
    struct Case {
        const char* what;
        Json layout;
        const char* expected;
    };
    // 1e308 is beyond the range of a float and shows up as inf in the message, while 1e30 still
    // fits and must be caught by the limit of 200. Both paths need a case.
    const Case cases[] = {
        {"a coordinate of 1e308", withEnemyAt({{"x", 1e308}, {"y", 0}}, {{"x", 1}, {"y", 1}}),
         "LocalPosition: (inf, 0) lies outside the playfield's world"},
        {"a coordinate of 1e30", withEnemyAt({{"x", 1e30}, {"y", 0}}, {{"x", 1}, {"y", 1}}),
         "lies outside the playfield's world of +-200"},
        {"a scale of 1e30", withEnemyAt({{"x", 0}, {"y", 0}}, {{"x", 1e30}, {"y", 1}}),
         "is beyond the largest scale, 50"},
        {"10,000 enemies", withEnemies(10000), "10000 enemies, more than the 24 a stage may hold"},
        {"1,000 enemies", withEnemies(1000), "1000 enemies, more than the 24"},
        {"100 gimmicks", withGimmicks(100), "100 gimmicks, more than the 48"},
        {"a ceiling of 1e9",
         [&] {
             Json layout = base;
             layout["CeilingHeight"] = 1e9;
             return layout;
         }(),
         "CeilingHeight: 1000000000 is beyond the playfield's world of 200"},
    };
    for (const Case& c : cases) {
        ContentDir dir("");
        // Replaces the base layout. The temporary stream closes at the end of the statement, so
        // the file is complete before the check reads it.
        std::ofstream(dir.Path() / "stages" / "ST_9_0_01.asset") << c.layout.dump();
        CheckRun run = Check(dir.Path());
        EXPECT_EQ(run.code, 1) << c.what;
        EXPECT_NE(run.err.find(std::string("stages/ST_9_0_01.asset: ")), std::string::npos) << c.what;
        // Thousands of enemies can make a very long error text, so only its start is printed when
        // this fails.
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << c.what << " reported:\n" << run.err.substr(0, 2000);
    }
}

TEST(StageContentCheck, MissingContentFolderIsReportedNotFatal) {
    CheckRun run = Check(Fixtures / "no_such_folder");
    EXPECT_EQ(run.code, 1);
    // Two files from different subfolders are expected, which shows that the check goes on after
    // the first missing one.
    EXPECT_NE(run.err.find("chapters/library.json: file is missing or cannot be read"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("balance/items.json: file is missing"), std::string::npos) << run.err;
}
