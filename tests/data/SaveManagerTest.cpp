/*
 * Exercises saving and loading through real files in a directory that is fresh for each test. A
 * record is turned into JSON, enciphered with its file name as a second input, and wrapped in a
 * container; loading undoes these layers in reverse. Tests either save through a record, plant
 * chosen JSON with SavePlainText, or write raw bytes, depending on which layer is to fail. A
 * failed load is judged by three things together: the empty result, the captured warning, and what
 * is left on disk.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "data/AESEncryption.h"
#include "data/ChapterRecord.h"
#include "data/CumulativeRecord.h"
#include "data/Currency.h"
#include "data/ExtraBonusPlayData.h"
#include "data/ItemPlayData.h"
#include "data/QuestPlayData.h"
#include "data/RankPassPlayData.h"
#include "data/SaveContainer.h"
#include "data/SaveDataDirectoryFixture.h"
#include "data/SaveManager.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/BoundedFile.h"

namespace Quorvel {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;

// The general warning for a file that exists but cannot be used. A missing file must not produce
// it, so tests look for it both present and absent.
constexpr const char* InvalidWarning = "Invalid. Error occurs on loading data from saved file.";

TEST(DataSaveManager, FileNamesAreTheLowerCasedKeyNames) {
    EXPECT_EQ(SaveManager::KeyToPath(ESaveData::Currency), "currency.sav");
    EXPECT_EQ(SaveManager::KeyToPath(ESaveData::BallSkins), "ballskins.sav");
    EXPECT_EQ(SaveManager::KeyToPath(ESaveData::PlayChapter), "playchapter.sav");
    EXPECT_EQ(SaveManager::KeyToPath(ESaveData::ExtraBonus), "extrabonus.sav");
}

// A suite of its own, because GoogleTest does not let TEST and TEST_F share one suite name.
class DataSaveManagerFiles : public SaveDataDirectoryFixture {};

TEST_F(DataSaveManagerFiles, WritesTheLayeredFileAndReadsItBack) {
    ASSERT_TRUE(SaveManager::Save(ESaveData::Currency, Currency{}).ok);

    const std::string bytes = ReadBytes("currency.sav");
    // Pins the exact stored bytes for a default record. A change to the JSON text, the cipher or
    // the container breaks this line, and with it the reading of files already saved.
    EXPECT_EQ(bytes, SaveContainer::Write("vmbhXSf4LkdExdErtyoI24bxbuiwvpGO+Jo57i1Tz/8="));
    EXPECT_EQ(bytes.substr(5, 4), std::string(4, '\xFF'));
    // Peels the layers by hand: container first, then cipher. The file name passed here has to be
    // the one used when saving.
    EXPECT_EQ(AESEncryption::Decrypt(*SaveContainer::Read(bytes), "currency.sav"), R"({"Gold":0,"Gem":0})");

    ASSERT_TRUE(SaveManager::Save(ESaveData::Currency, Currency{1500, 700}).ok);
    const auto loaded = SaveManager::Load<Currency>(ESaveData::Currency);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Gold, 1500);
    EXPECT_EQ(loaded->Gem, 700);
    // Shows that bare file names resolve inside this test's own directory.
    EXPECT_EQ(SaveSystem::FilePath("currency.sav").string(), dir.string() + "/currency.sav");
}

TEST_F(DataSaveManagerFiles, MissingFileWarnsWithItsFullPathAndLoadsNothing) {
    LogCapture log;
    EXPECT_FALSE(SaveManager::Load<Currency>(ESaveData::Currency).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "File Not Found in " + dir.string() + "/currency.sav"));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, InvalidWarning));
    // The lower-level load reports a missing file as empty text, not as an error value.
    EXPECT_EQ(SaveSystem::Load("currency.sav"), "");
}

TEST_F(DataSaveManagerFiles, DamagedFilesLoadNothingWithTheInvalidDataWarningAndAreKeptAside) {
    ASSERT_TRUE(SaveManager::Save(ESaveData::Currency, Currency{5, 6}).ok);
    // The good bytes supply the truncated case, and a second, untouched save serves as a bystander
    // that no failed load may alter.
    const std::string good = ReadBytes("currency.sav");
    ASSERT_TRUE(SaveManager::Save(ESaveData::ExtraBonus, ExtraBonusPlayData{}).ok);
    const std::string otherSave = ReadBytes("extrabonus.sav");
    // Applies the cipher and container correctly under the right name, so that only the JSON
    // inside is at fault and the load gets as far as parsing.
    auto encipheredAs = [](const std::string& json) {
        return SaveContainer::Write(AESEncryption::Encrypt(json, "currency.sav"));
    };
    // Comes to about 649,000 bytes of JSON, or some 865,000 once in Base64, which stays below the
    // 1,048,576 byte limit. The load therefore fails on the member count and not on the file size.
    // Each key ends in a comma, and the closing Gold member keeps the text well formed.
    std::string manyKeys = "{";
    // As many members as still fit the size a save file may hold.
    for (int i = 0; i < 60000; ++i) manyKeys += fmt::format("\"k{}\":0,", i);
    manyKeys += "\"Gold\":1}";
    struct Case {
        const char* what;
        std::string bytes;
        const char* detail;
    };
    // Ordered loosely from the outer layer inwards. Each detail text names the layer that must
    // refuse, so a case that fails for another reason does not pass. In the last one, 100,000
    // letters plus two quotes give the 100002 bytes in the message, which states the size in place
    // of the whole text.
    const Case cases[] = {
        {"truncated container", good.substr(0, good.size() / 2), "damaged container"},
        {"bad Base64", SaveContainer::Write("@@not base64@@"), "Base64"},
        {"enciphered with another name", SaveContainer::Write(AESEncryption::Encrypt("{}", "items.sav")),
         "does not decipher"},
        {"malformed JSON", encipheredAs(R"({"Gold":1,)"), "malformed JSON"},
        {"wrong type", encipheredAs(R"({"Gold":"many"})"), "Gold: expected an integer"},
        {"empty text", SaveContainer::Write(""), "does not decipher"},
        {"deep nesting", encipheredAs(std::string(100000, '[') + std::string(100000, ']')),
         "nested deeper than 32 levels"},
        {"60,000 keys", encipheredAs(manyKeys), "more than 10000 members"},
        {"a long text where a number belongs",
         encipheredAs(fmt::format(R"({{"Gold":"{}"}})", std::string(100000, 'x'))), "(100002 bytes)"},
    };
    for (const Case& c : cases) {
        WriteBytes("currency.sav", c.bytes);
        // Captures anew for each case, so a warning from the case before cannot satisfy these
        // checks.
        LogCapture log;
        EXPECT_FALSE(SaveManager::Load<Currency>(ESaveData::Currency).has_value()) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, InvalidWarning)) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, dir.string() + "/currency.sav: ")) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.detail)) << c.what;
        for (const auto& line : log.Lines()) EXPECT_LT(line.text.size(), 1000u) << c.what << ": log lines stay short";
        // The bad file is moved, not copied: the original name is free again and the bytes survive
        // under the .damaged name.
        EXPECT_FALSE(std::filesystem::exists(File("currency.sav"))) << c.what;
        EXPECT_EQ(ReadBytes("currency.sav.damaged"), c.bytes) << c.what << ": the damaged file is kept aside whole";
        EXPECT_EQ(ReadBytes("extrabonus.sav"), otherSave) << c.what;
        // Clears the kept copy so that the next case has to produce its own.
        std::filesystem::remove(File("currency.sav.damaged"));
    }
}

TEST_F(DataSaveManagerFiles, FilesThatAreNotPlainOrAreTooLargeAreRefusedWithoutBeingRead) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* detail;
    };
    // The FIFO shows why the file type must be checked before reading: opening one for reading
    // normally blocks until a writer appears, and the test would hang. The last case sits one byte
    // above the limit to pin the boundary.
    const Case cases[] = {
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, "not a regular file"},
        {"a directory", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
         "not a regular file"},
        // Sparse: the size is claimed without a byte written, so the case costs nothing.
        {"a 100 MB file",
         [](const std::filesystem::path& p) {
             // The single byte creates the file, which resize_file needs to exist. The temporary
             // stream closes at the end of the statement, before the resize.
             std::ofstream(p).put('x');
             std::filesystem::resize_file(p, 100u << 20);
         },
         "more than the 1048576 bytes"},
        {"one byte past the limit",
         [](const std::filesystem::path& p) {
             std::ofstream(p).put('x');
             std::filesystem::resize_file(p, Engine::BoundedFile::SaveBytes + 1);
         },
         "1048577 bytes"},
    };
    for (const Case& c : cases) {
        c.make(File("currency.sav"));
        LogCapture log;
        EXPECT_FALSE(SaveManager::Load<Currency>(ESaveData::Currency).has_value()) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.detail)) << c.what;
        EXPECT_FALSE(std::filesystem::exists(File("currency.sav"))) << c.what;
        // Looks at the directory entry itself, without following a link or opening the FIFO. The
        // renamed entry counts whatever its type.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(File("currency.sav.damaged")))) << c.what;
        // Handles the directory case as well as the plain files and the FIFO.
        std::filesystem::remove_all(File("currency.sav.damaged"));
    }
}

TEST_F(DataSaveManagerFiles, OutOfRangeValuesAreClampedOrRefusedOnLoad) {
    // SavePlainText stores the document as given, so it can hold values at the limits of an int.
    // On load the negative Gold becomes 0, while the Gem maximum is in range and stays.
    ASSERT_TRUE(SaveManager::SavePlainText(dir, "currency.sav", R"({"Gold":-2147483648,"Gem":2147483647})").ok);
    const auto currency = SaveManager::Load<Currency>(ESaveData::Currency);
    ASSERT_TRUE(currency.has_value());
    EXPECT_EQ(currency->Gold, 0);
    EXPECT_EQ(currency->Gem, 2147483647);

    ASSERT_TRUE(SaveManager::SavePlainText(
                    dir, "items.sav", R"([{"Item":"KNIFE","Level":2147483647,"Count":{"Now":-5,"Cum":2147483647}}])")
                    .ok);
    auto items = SaveManager::Load<std::vector<ItemPlayData>>(ESaveData::Items);
    ASSERT_TRUE(items.has_value());
    // Both ends are clamped inside nested records too: the level comes down to MaxLevel, and a
    // current count of -5 goes up to 0.
    EXPECT_EQ((*items)[0].Level, MaxLevel);
    EXPECT_EQ((*items)[0].Count.Now, 0);
    (*items)[0].Count.Plus(100);
    EXPECT_EQ((*items)[0].Count.Cum, 2147483647) << "adding to a stored maximum saturates";

    // A state or a chapter the enum does not name is no value of it: the file is refused and kept aside.
    // (An item number the game no longer has still loads: the merge onto the game's items drops it.)
    const std::pair<const char*, std::string> refused[] = {
        {"quest.sav", R"({"Date":"2024-03-01 00:00:00","SubQuests":[{"Quest":"KillEnemy","State":99,"Count":1}]})"},
        {"playchapter.sav", R"({"HighestChapter":99})"},
    };
    for (const auto& [file, document] : refused) {
        ASSERT_TRUE(SaveManager::SavePlainText(dir, file, document).ok);
        LogCapture log;
        // The record type is a template argument and must be picked in code for each file. The
        // string_view makes this a comparison of text; two plain char pointers would compare
        // addresses.
        const bool loaded = std::string_view(file) == "quest.sav"
                                ? SaveManager::Load<QuestPlayData>(ESaveData::Quest).has_value()
                                : SaveManager::Load<ChapterRecord>(ESaveData::PlayChapter).has_value();
        EXPECT_FALSE(loaded) << file;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "99 is not a value of the enum")) << file;
        EXPECT_TRUE(std::filesystem::exists(File(std::string(file) + ".damaged"))) << file;
    }
}

TEST_F(DataSaveManagerFiles, FileCopiedUnderAnotherNameLoadsNothing) {
    ExtraBonusPlayData bonus;
    bonus.GetTutoBonus = true;
    ASSERT_TRUE(SaveManager::Save(ESaveData::ExtraBonus, bonus).ok);
    // The copy is byte for byte intact, but it was enciphered under extrabonus.sav and is now read
    // as rankpass.sav, so it does not decipher. The original must still load afterwards.
    std::filesystem::copy_file(File("extrabonus.sav"), File("rankpass.sav"));
    LogCapture log;
    EXPECT_FALSE(SaveManager::Load<RankPassPlayData>(ESaveData::RankPass).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, InvalidWarning));
    EXPECT_TRUE(SaveManager::Load<ExtraBonusPlayData>(ESaveData::ExtraBonus).has_value());
}

TEST_F(DataSaveManagerFiles, WrongEnumNameInAStoredDocumentLoadsNothing) {
    ASSERT_TRUE(SaveManager::SavePlainText(dir, "items.sav", R"([{"Item":"SPOON","Known":true}])").ok);
    LogCapture log;
    EXPECT_FALSE(SaveManager::Load<std::vector<ItemPlayData>>(ESaveData::Items).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, InvalidWarning));
    // The detail gives the path to the bad value, here element 0 and its Item field, so it can be
    // found in a long list.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, R"([0].Item: "SPOON" is not a value of the enum)"));
}

TEST_F(DataSaveManagerFiles, SelfSavingRecordWritesOnlyWhileDirtyAndStoresIsDirtyTrue) {
    RankPassPlayData rank;
    EXPECT_EQ(rank.SaveData(), ESaveData::RankPass);
    // Saving a clean record counts as success even though nothing is written, so true does not
    // prove that a file exists.
    EXPECT_TRUE(rank.Save());
    EXPECT_FALSE(std::filesystem::exists(File("rankpass.sav"))) << "a clean record is not written";

    rank.RankScore = 40;
    rank.RewardedList = {1, 2};
    rank.SetDirty();
    ASSERT_TRUE(rank.Save());
    // The successful save clears the mark in memory, yet the stored document holds IsDirty as
    // true. Loading therefore gives back a dirty record.
    EXPECT_FALSE(rank.IsDirty);
    EXPECT_EQ(SaveManager::LoadPlainText(dir, "rankpass.sav").Text,
              R"({"RankScore":40,"RewardedList":[1,2],"IsDirty":true})");

    rank.RankScore = 99;  // changed without SetDirty: Save writes nothing
    ASSERT_TRUE(rank.Save());
    const auto loaded = rank.Load();
    ASSERT_TRUE(loaded.has_value());
    // Still 40 from the earlier write, which proves that the save of 99 was skipped.
    EXPECT_EQ(loaded->RankScore, 40);
    EXPECT_TRUE(loaded->IsDirty) << "a record read back from its file is dirty until its next write";
    EXPECT_EQ(rank.RankScore, 99) << "Load leaves the record it is called on unchanged";
}

TEST_F(DataSaveManagerFiles, FailedWriteKeepsTheOldFileAndTheDirtyMark) {
    CumulativeRecord record;
    record.CumPlayCount = 1;
    record.SetDirty();
    ASSERT_TRUE(record.Save());
    const std::string before = ReadBytes("cumulative.sav");

    record.CumPlayCount = 2;
    record.SetDirty();
    LogCapture log;
    // The fault hits the next write only: the later save succeeds without anything being reset.
    Engine::AtomicFile::InjectFaultForTesting(Engine::AtomicFile::Fault::Write);
    EXPECT_FALSE(record.Save());
    // The mark must survive a failed write. If it were cleared, the retry below would return true
    // without writing, and the file would keep the count of 1.
    EXPECT_TRUE(record.IsDirty);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "saving cumulative.sav failed"));
    EXPECT_EQ(ReadBytes("cumulative.sav"), before);

    ASSERT_TRUE(record.Save());
    EXPECT_EQ(SaveManager::Load<CumulativeRecord>(ESaveData::Cumulative)->CumPlayCount, 2);
}

}  // namespace
}  // namespace Quorvel
