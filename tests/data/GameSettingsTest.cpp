/*
 * Checks the typed settings keys: their names, the defaults for absent keys, and values stored as
 * plain text, numbers or JSON. Each test gets its own settings file in a fresh directory and
 * passes the store explicitly to Get, Set, GetJson and SetJson. Opening a second store on the same
 * file shows what really reached the disk.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/GameSettings.h"
#include "data/LastSelectedData.h"
#include "data/SaveDataDirectoryFixture.h"

namespace Quorvel {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;

class DataGameSettings : public SaveDataDirectoryFixture {
protected:
    void SetUp() override {
        SaveDataDirectoryFixture::SetUp();
        storage = std::make_unique<Engine::SettingsStore>(File("settings.json"));
    }

    std::unique_ptr<Engine::SettingsStore> storage;  // made once the directory exists
};

TEST_F(DataGameSettings, AbsentKeysGiveTheirDefaults) {
    struct TextCase {
        // A reference, so the case looks at the setting object itself and not at a copy.
        const GameSettings::TextSetting& setting;
        const char* key;
    };
    for (const TextCase& c :
         {TextCase{GameSettings::Last, "last"}, TextCase{GameSettings::Tutorial, "tutorial"},
          TextCase{GameSettings::SelectedChapter, "selectedchapter"}, TextCase{GameSettings::DailyBox, "dailybox"},
          TextCase{GameSettings::LastAdWatch, "lastadwatch"}, TextCase{GameSettings::PlayCount, "playcount"}}) {
        EXPECT_EQ(c.setting.Key, c.key);
        EXPECT_EQ(GameSettings::Get(c.setting, *storage), "") << c.key;
    }
    EXPECT_EQ(GameSettings::GameMode.Key, "gamemode");
    EXPECT_EQ(GameSettings::Get(GameSettings::GameMode, *storage), 0);
    EXPECT_EQ(GameSettings::TutoTimeAtk.Key, "tutotimeatk");
    EXPECT_EQ(GameSettings::Get(GameSettings::TutoTimeAtk, *storage), 0);
    EXPECT_EQ(GameSettings::HyperDir.Key, "hyperdir");
    // The one number here whose default is not zero: an absent key has to read as 1.
    EXPECT_EQ(GameSettings::Get(GameSettings::HyperDir, *storage), 1);
    EXPECT_EQ(GameSettings::BgmMute.Key, "bgmmute");
    EXPECT_EQ(GameSettings::Get(GameSettings::BgmMute, *storage), 0.0f);
    EXPECT_EQ(GameSettings::SfxMute.Key, "sfxmute");
    EXPECT_EQ(GameSettings::Get(GameSettings::SfxMute, *storage), 0.0f);
}

TEST_F(DataGameSettings, ValuesAreReadBackAtOnceAndSurviveAReload) {
    // The default is 1, so reading back 0 proves that a stored zero is not mistaken for an absent
    // key.
    GameSettings::Set(GameSettings::HyperDir, 0, *storage);
    GameSettings::Set(GameSettings::SfxMute, -80.0f, *storage);
    GameSettings::Set(GameSettings::SelectedChapter, "Chapter2", *storage);
    GameSettings::SetJson(GameSettings::DailyBox, Engine::DateTime(2024, 5, 1), *storage);
    GameSettings::SetJson(GameSettings::Tutorial, std::vector<int>{0, 3}, *storage);
    EXPECT_EQ(GameSettings::Get(GameSettings::HyperDir, *storage), 0);

    // The first store is still open and nothing asked it to save, so these reads pass only if each
    // Set had already written the file.
    const Engine::SettingsStore reloaded(File("settings.json"));
    EXPECT_EQ(GameSettings::Get(GameSettings::HyperDir, reloaded), 0);
    EXPECT_EQ(GameSettings::Get(GameSettings::SfxMute, reloaded), -80.0f);
    EXPECT_EQ(GameSettings::Get(GameSettings::SelectedChapter, reloaded), "Chapter2");
    // JSON values live in ordinary text settings, so the raw text of a date includes its JSON
    // quotes.
    EXPECT_EQ(GameSettings::Get(GameSettings::DailyBox, reloaded), R"("2024-05-01 00:00:00")");
    EXPECT_EQ(GameSettings::GetJson<Engine::DateTime>(GameSettings::DailyBox, reloaded), Engine::DateTime(2024, 5, 1));
    EXPECT_EQ(GameSettings::GetJson<std::vector<int>>(GameSettings::Tutorial, reloaded), (std::vector<int>{0, 3}));
}

TEST_F(DataGameSettings, JsonValueThatDoesNotReadIsNothingWithAWarningNamingTheKey) {
    // Nothing is stored yet, and the default empty text gives no value instead of a default
    // record.
    EXPECT_FALSE(GameSettings::GetJson<LastSelectedData>(GameSettings::Last, *storage).has_value());

    GameSettings::Set(GameSettings::Last, R"({"SelectedBallSkin":"Pyramid"})", *storage);
    // The capture starts after the first read, so the warning found below must come from the skin
    // name that does not read.
    LogCapture log;
    EXPECT_FALSE(GameSettings::GetJson<LastSelectedData>(GameSettings::Last, *storage).has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, R"(settings value "last" does not read: SelectedBallSkin:)"));
}

}  // namespace
}  // namespace Quorvel
