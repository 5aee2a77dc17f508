/*
 * Tests the three save tools, which decode a file to text, encode text to a file and check a whole
 * directory, by their return code and by what they write to two streams. The code is 0 on success,
 * 1 when content is refused and 2 when the file or directory is missing. Inputs come from stored
 * fixture files or are made in the test's own directory, and results are read back through
 * SaveManager.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/SaveDataDirectoryFixture.h"
#include "data/SaveManager.h"
#include "data/SaveRecordRegistry.h"
#include "data/SaveTool.h"
#include "platform/storage/BoundedFile.h"

namespace Quorvel {
namespace {

// Set by the build as a macro. Tests that need to write copy files out of here or work in their
// own directory.
const std::filesystem::path Fixtures = QUORVEL_SAVE_FIXTURES;

// GoogleTest builds a new object for each test, so both streams start empty, but they gather text
// across calls within one test.
class DataSaveTool : public SaveDataDirectoryFixture {
protected:
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(DataSaveTool, DecodePrintsTheStoredDocumentExactly) {
    ASSERT_EQ(SaveDecode(Fixtures / "good" / "items.sav", out, err), 0) << err.str();
    EXPECT_EQ(out.str(), R"([{"Item":"KNIFE","Known":true,"Level":2,"Count":{"Now":3,"Cum":7}},)"
                         R"({"Item":"CLOCK","Known":false,"Level":0,"Count":{"Now":0,"Cum":0}}])"
                         "\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(DataSaveTool, DecodeOfADamagedOrMissingFileFailsWithTheWarning) {
    EXPECT_EQ(SaveDecode(Fixtures / "damaged" / "cumulative.sav", out, err), 1);
    EXPECT_NE(err.str().find("cumulative.sav: Invalid. Error occurs on loading data from saved file."),
              std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("damaged container"), std::string::npos) << err.str();

    // Drops the text of the first failure, so the next check sees only the message for the missing
    // file.
    err.str("");
    EXPECT_EQ(SaveDecode(File("absent.sav"), out, err), 2);
    EXPECT_NE(err.str().find("File Not Found in " + File("absent.sav").string()), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
}

TEST_F(DataSaveTool, EncodeWritesACompactDocumentThatDecodesBack) {
    // The line breaks and the spaces between tokens must go, while the space inside "a b" must
    // stay. Note is not a field of the currency record, yet it is kept: the tool stores the given
    // document, not the record loaded from it.
    std::istringstream in("{\n  \"Gold\": 12,\n  \"Gem\": 3,\n  \"Note\": \"a b\"\n}\n");
    ASSERT_EQ(SaveEncode(File("currency.sav"), in, out, err), 0) << err.str();
    EXPECT_EQ(SaveManager::LoadPlainText(dir, "currency.sav").Text, R"({"Gold":12,"Gem":3,"Note":"a b"})");

    std::ostringstream decoded;
    ASSERT_EQ(SaveDecode(File("currency.sav"), decoded, err), 0);
    // The decoded text ends in a line break, so this also shows that decoder output can be fed
    // straight back to the encoder.
    std::istringstream again(decoded.str());
    ASSERT_EQ(SaveEncode(File("currency.sav"), again, out, err), 0) << err.str();
    EXPECT_EQ(SaveManager::LoadPlainText(dir, "currency.sav").Text, R"({"Gold":12,"Gem":3,"Note":"a b"})");
}

TEST_F(DataSaveTool, EncodeRejectsDocumentsTheGameCouldNotLoadAndKeepsTheOldFile) {
    std::istringstream first(R"({"Gold":1,"Gem":2})");
    ASSERT_EQ(SaveEncode(File("currency.sav"), first, out, err), 0);
    // The reference for the end of the test, where each refused document must have left this file
    // byte for byte the same.
    const std::string before = ReadBytes("currency.sav");

    struct Case {
        const char* file;
        const char* document;
        const char* errorPart;
    };
    // These two strings must outlive the case table, which keeps only pointers into them. The
    // nested text is 400,000 bytes, below the size limit, so depth is what refuses it. The other
    // is 11 bytes over the limit, from the 9 before the letters and the 2 after.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    const std::string huge = "{\"Gold\":\"" + std::string(Engine::BoundedFile::SaveBytes, 'x') + "\"}";
    const Case cases[] = {
        {"currency.sav", R"({"Gold":1,)", "malformed JSON"},
        {"currency.sav", R"({"Gold":"one"})", "does not load as this file's record: Gold: expected an integer"},
        {"items.sav", R"([{"Item":"SPOON"}])", R"([0].Item: "SPOON" is not a value of the enum)"},
        {"currency.sav", deep.c_str(), "nested deeper than 32 levels"},
        {"currency.sav", huge.c_str(), "more than the 1048576 bytes a save file may hold"},
    };
    for (const Case& c : cases) {
        err.str("");
        std::istringstream in(c.document);
        EXPECT_EQ(SaveEncode(File(c.file), in, out, err), 1) << c.document;
        EXPECT_NE(err.str().find(c.errorPart), std::string::npos) << err.str();
        EXPECT_NE(err.str().find("nothing written"), std::string::npos) << err.str();
    }
    EXPECT_EQ(ReadBytes("currency.sav"), before);
    // No file existed under this name, so a refused document must not create one either.
    EXPECT_FALSE(std::filesystem::exists(File("items.sav")));
}

TEST_F(DataSaveTool, CheckLoadsEveryKnownFileIntoItsRecord) {
    for (const char* name : {"currency.sav", "items.sav", "highscore.sav"}) {
        std::filesystem::copy_file(Fixtures / "good" / name, File(name));
    }
    // A file that belongs to no known key is mentioned on the error stream but does not change the
    // return code of 0.
    WriteBytes("notes.sav", "x");
    ASSERT_EQ(SaveCheck(dir, out, err), 0) << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("currency.sav: {\"Gold\":1500,\"Gem\":700}\n"), std::string::npos) << text;
    // A time shows a fraction of seven digits only when it has one, and a day count before a dot
    // only when it reaches a day.
    EXPECT_NE(text.find("highscore.sav: {\"NormalHighScore\":900,\"DicChapterMinimumTime\":{\"Chapter1\":"
                        "\"00:04:00.5000000\",\"Chapter2\":\"1.02:00:00\"},\"IsDirty\":true}\n"),
              std::string::npos)
        << text;
    // A missing file is listed in the output but is no failure, since a player need not have every
    // save.
    EXPECT_NE(text.find("quest.sav: File Not Found in " + dir.string() + "/quest.sav\n"), std::string::npos) << text;
    EXPECT_LT(text.find("currency.sav"), text.find("items.sav")) << "files are listed in key order";
    EXPECT_NE(err.str().find("notes.sav: not a save file of the game; ignored"), std::string::npos) << err.str();
}

TEST_F(DataSaveTool, CheckReportsDamagedFilesAndFailsButReadsTheRest) {
    ASSERT_EQ(SaveCheck(Fixtures / "damaged", out, err), 1);
    const std::string text = out.str();
    const std::string warning = "Invalid. Error occurs on loading data from saved file.";
    // The readable file in the same directory is still printed, so one bad file does not stop the
    // check.
    EXPECT_NE(text.find("currency.sav: {\"Gold\":1500,\"Gem\":700}\n"), std::string::npos) << text;
    EXPECT_NE(text.find("quest.sav: " + warning), std::string::npos) << text;
    EXPECT_NE(text.find("cumulative.sav: " + warning), std::string::npos) << text;
    EXPECT_NE(err.str().find(R"(quest.sav: SubQuests[0].State: "Finished" is not a value of the enum)"),
              std::string::npos)
        << err.str();
    EXPECT_NE(err.str().find("cumulative.sav: damaged container"), std::string::npos) << err.str();

    EXPECT_EQ(SaveCheck(File("no-such-dir"), out, err), 2);
}

TEST_F(DataSaveTool, CheckSurvivesHostileFilesAndNamesEach) {
    // Nothing ever writes to this FIFO, so a check that opened it to read would normally wait for
    // ever.
    ASSERT_EQ(mkfifo(File("currency.sav").c_str(), 0600), 0);
    // SavePlainText does not test the document, which is what lets the over-nested text reach the
    // disk.
    ASSERT_TRUE(SaveManager::SavePlainText(dir, "items.sav", std::string(100000, '[') + std::string(100000, ']')).ok);
    std::ofstream(File("quest.sav")).put('x');
    // 100 times 1,048,576 is the 104857600 bytes named in the message below.
    std::filesystem::resize_file(File("quest.sav"), 100u << 20);
    EXPECT_EQ(SaveCheck(dir, out, err), 1);
    EXPECT_NE(err.str().find("currency.sav: not a regular file"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("items.sav: malformed JSON: nested deeper"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("quest.sav: 104857600 bytes"), std::string::npos) << err.str();
    // Unlike a load by the game, which renames a bad file to .damaged, the check leaves it where
    // it is.
    EXPECT_TRUE(std::filesystem::exists(File("items.sav"))) << "the check moves nothing";
}

TEST_F(DataSaveTool, ARecordRegisteredLaterTakesItsKeysPlace) {
    // A record with only one of the two stored fields. Its output shows which type did the
    // loading: the file also holds Gold, but only Gem is printed.
    struct Gems {
        int Gem = 0;
        static constexpr auto JsonFields() { return std::tuple{JsonField("Gem", &Gems::Gem)}; }
    };
    SaveRecordRegistry registry = SaveRecordRegistry::WithGameRecords();
    // Currency already has a record in this registry, and the later registration replaces it. The
    // registry is local to the test and is handed to SaveCheck explicitly.
    registry.Register<Gems>(ESaveData::Currency);
    std::filesystem::copy_file(Fixtures / "good" / "currency.sav", File("currency.sav"));
    ASSERT_EQ(SaveCheck(dir, registry, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("currency.sav: {\"Gem\":700}\n"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace Quorvel
