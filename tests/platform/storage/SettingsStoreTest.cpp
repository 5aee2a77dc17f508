/*
 * Drives SettingsStore against real files in temporary directories. The usual pattern is to change
 * a value through one store and open a second one on the same path, which shows what reached the
 * disk, since setters save without an explicit Save(). Damaged or unusable files are planted
 * before the store opens them, and LogCapture is created before the action whose messages are
 * checked. The last test swaps the process-wide data directory under the shared default store.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "TempDir.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/SettingsStore.h"

using namespace Quorvel::Engine;

TEST(PlatformStorageSettingsStore, ValuesOfEveryKindSurviveAReload) {
    Testing::TempDir dir;
    const auto path = dir / "settings.json";
    {
        // The inner scope ends this store before the reload, so the values below can only come
        // from the file.
        SettingsStore store(path);
        store.SetString("selectedchapter", "Chapter2");
        store.SetString("last", "{\"SelectedBallSkin\":\"Basic\",\"ItemEquipped\":false}");
        store.SetString("unicode", "\xea\xb3\xa8\xeb\x93\x9c");
        store.SetInt("gamemode", 1);
        // The lowest int is an edge case for parsing: its magnitude, 2147483648, does not fit in
        // an int until the sign is applied.
        store.SetInt("min", std::numeric_limits<int>::min());
        store.SetFloat("bgmmute", -80.0f);
        // 0.1f has no exact binary form, so the exact comparison after the reload holds only if
        // enough digits are written to give back the same float.
        store.SetFloat("fraction", 0.1f);
        store.SetFloat("whole", 3.0f);  // must come back as a float, not an integer
        store.SetString("gone", "x");
        store.DeleteKey("gone");
    }
    SettingsStore reloaded(path);
    EXPECT_EQ(reloaded.GetString("selectedchapter"), "Chapter2");
    EXPECT_EQ(reloaded.GetString("last"), "{\"SelectedBallSkin\":\"Basic\",\"ItemEquipped\":false}");
    EXPECT_EQ(reloaded.GetString("unicode"), "\xea\xb3\xa8\xeb\x93\x9c");
    EXPECT_EQ(reloaded.GetInt("gamemode"), 1);
    EXPECT_EQ(reloaded.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(reloaded.GetFloat("bgmmute"), -80.0f);
    EXPECT_EQ(reloaded.GetFloat("fraction"), 0.1f);
    // The default of -1 tells a lost value from a stored one. If 3.0 were written as a bare 3 it
    // would load as an integer, and the GetInt below would return 3 instead of its default.
    EXPECT_EQ(reloaded.GetFloat("whole", -1.0f), 3.0f);
    EXPECT_EQ(reloaded.GetInt("whole", -1), -1);
    EXPECT_FALSE(reloaded.HasKey("gone"));

    reloaded.DeleteAll();
    // A fresh store is opened here because DeleteAll has to empty the file too, not just the
    // values in memory.
    EXPECT_FALSE(SettingsStore(path).HasKey("gamemode"));
}

TEST(PlatformStorageSettingsStore, AbsentKeysAndOtherKindsGiveTheDefault) {
    Testing::TempDir dir;
    SettingsStore store(dir / "settings.json");
    EXPECT_EQ(store.GetInt("hyperdir", 1), 1);
    EXPECT_EQ(store.GetFloat("sfxmute"), 0.0f);
    EXPECT_EQ(store.GetString("tutorial"), "");
    EXPECT_FALSE(store.HasKey("hyperdir"));
    EXPECT_TRUE(dir.Names().empty()) << "reading writes nothing";

    store.SetInt("hyperdir", 0);
    EXPECT_EQ(store.GetInt("hyperdir", 1), 0) << "writes take effect at once";
    // Kinds are not converted on reading: the key holds the integer 0, so asking for a string or a
    // float gives the caller's default.
    EXPECT_EQ(store.GetString("hyperdir", "d"), "d");
    EXPECT_EQ(store.GetFloat("hyperdir", 2.5f), 2.5f);
    store.SetString("hyperdir", "1");
    EXPECT_EQ(store.GetInt("hyperdir", 7), 7) << "the latest kind wins";

    LogCapture log;
    store.SetFloat("bgmmute", -80.0f);
    // JSON has no way to write NaN. The setter refuses it with a warning that names the key, and
    // the earlier -80 stays.
    store.SetFloat("bgmmute", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(store.GetFloat("bgmmute"), -80.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "bgmmute"));
}

TEST(PlatformStorageSettingsStore, DamagedFileStartsEmptyAndIsKeptUntilTheFirstChange) {
    // Damage is more than broken syntax: "[1,2]" is valid JSON, but its root is not an object with
    // keys.
    const char* damaged[] = {"{\"gamemode\":1,", "[1,2]", "\x01\x02garbage", ""};
    for (const char* content : damaged) {
        Testing::TempDir dir;
        const auto path = dir / "settings.json";
        ASSERT_TRUE(AtomicFile::Write(path, content).ok);

        LogCapture log;
        SettingsStore store(path);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, path.string())) << "content '" << content << "'";
        EXPECT_EQ(store.GetInt("gamemode", 5), 5);
        EXPECT_EQ(AtomicFile::Read(path), content) << "untouched before any change";

        // The first change has to move the old file to settings.json.damaged before writing the
        // new one, or the save would replace the only copy of the damaged bytes.
        store.SetInt("gamemode", 1);
        EXPECT_EQ(AtomicFile::Read(dir / "settings.json.damaged"), content) << "the damaged bytes are kept aside";
        EXPECT_EQ(SettingsStore(path).GetInt("gamemode"), 1);
    }
}

TEST(PlatformStorageSettingsStore, HostileFilesNeitherCrashNorHangAndAreMovedAsideWhole) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"deeply nested brackets",
         [](const std::filesystem::path& p) {
             // A parser that recurses once per bracket could run out of stack on 200000 levels, so
             // nesting has to be bounded.
             ASSERT_TRUE(AtomicFile::Write(p, std::string(200000, '[') + std::string(200000, ']')).ok);
         }},
        {"a deep value under a key",
         [](const std::filesystem::path& p) {
             // Small in bytes and legal JSON, so only the depth of the value under "k" makes this
             // case unusual.
             ASSERT_TRUE(AtomicFile::Write(p, "{\"k\":" + std::string(10, '[') + std::string(10, ']') + "}").ok);
         }},
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"a sparse 100 MB file",
         [](const std::filesystem::path& p) {
             std::ofstream(p).put('{');
             // Growing the file fills it with zero bytes that need no disk space where sparse
             // files are supported, so 104857600 bytes cost the test little.
             std::filesystem::resize_file(p, 100u << 20);
         }},
    };
    for (const Case& c : cases) {
        Testing::TempDir dir;
        const auto path = dir / "settings.json";
        c.make(path);
        LogCapture log;
        SettingsStore store(path);
        // Keeps each log line short, so a warning about a huge file cannot carry its content into
        // the log.
        for (const auto& line : log.Lines()) EXPECT_LT(line.text.size(), 500u) << c.what;
        EXPECT_EQ(store.GetInt("gamemode", 5), 5) << c.what;
        store.SetInt("gamemode", 1);
        EXPECT_EQ(SettingsStore(path).GetInt("gamemode"), 1) << c.what;
    }
    Testing::TempDir dir;
    const auto path = dir / "settings.json";
    // Opening a FIFO for reading normally blocks until a writer appears, so a store that simply
    // opened and read the path would hang here.
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    SettingsStore(path).SetInt("gamemode", 1);
    struct stat aside {};
    // lstat looks at the entry itself without opening it or following a link, so the check cannot
    // block on the FIFO.
    ASSERT_EQ(::lstat((dir / "settings.json.damaged").c_str(), &aside), 0);
    EXPECT_TRUE(S_ISFIFO(aside.st_mode)) << "what was there is moved aside as it is";
}

TEST(PlatformStorageSettingsStore, UnusableValuesAreSkippedOthersLoad) {
    Testing::TempDir dir;
    const auto path = dir / "settings.json";
    // One bad entry must not cost the others: "flag" and "list" are of kinds the store does not
    // hold, and 99999999999 is above the largest int, 2147483647.
    ASSERT_TRUE(
        AtomicFile::Write(path, R"({"gamemode":1,"flag":true,"list":[1],"huge":99999999999,"bgmmute":-80})").ok);
    LogCapture log;
    SettingsStore store(path);
    EXPECT_EQ(store.GetInt("gamemode"), 1);
    EXPECT_EQ(store.GetInt("bgmmute"), -80) << "a number without a point is an integer";
    EXPECT_FALSE(store.HasKey("flag"));
    EXPECT_FALSE(store.HasKey("huge"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'flag'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'huge'"));
}

TEST(PlatformStorageSettingsStore, FailedSaveIsLoggedAndKeepsValuesInMemory) {
    Testing::TempDir dir;
    const auto path = dir / "settings.json";
    SettingsStore store(path);
    store.SetInt("gamemode", 0);

    LogCapture log;
    // The fault is set after 0 has been saved, so the file has a good value to keep. It affects
    // one write only: the Save() below succeeds without anything being cleared.
    AtomicFile::InjectFaultForTesting(AtomicFile::Fault::Write);
    store.SetInt("gamemode", 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "settings.json"));
    EXPECT_EQ(store.GetInt("gamemode"), 1);
    EXPECT_EQ(SettingsStore(path).GetInt("gamemode"), 0) << "the file still holds the last good write";
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore(path).GetInt("gamemode"), 1);
}

TEST(PlatformStorageSettingsStore, DefaultStoreFollowsTheDataDirectory) {
    Testing::TempDir first;
    Testing::TempDir second;
    DataDirectory::SetOverride(first.Path());
    // The reset follows each SetOverride so that the next Default() opens settings.json in the
    // directory now set, instead of going on with the earlier store.
    SettingsStore::ResetDefault();
    SettingsStore::Default().SetInt("playcountdays", 3);
    EXPECT_EQ(SettingsStore::Default().FilePath(), first / "settings.json");

    DataDirectory::SetOverride(second.Path());
    SettingsStore::ResetDefault();
    EXPECT_FALSE(SettingsStore::Default().HasKey("playcountdays"));

    DataDirectory::SetOverride(first.Path());
    SettingsStore::ResetDefault();
    EXPECT_EQ(SettingsStore::Default().GetInt("playcountdays"), 3);
    // The override belongs to the whole process and would otherwise still apply to tests that run
    // later.
    DataDirectory::ClearOverride();
}
