/*
 * Covers how Localization switches languages, looks up terms and remembers the choice. A
 * successful switch to a different language updates active LocalizedText components, tells
 * listeners and passes the language on to be stored, while a refused one leaves the current
 * language in place. Lookups try the current language, then English, then return the key itself.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"
#include "platform/host/ContentPaths.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UITestScene.h"

using namespace Quorvel::Engine;
using namespace Quorvel::Engine::Testing;

TEST(PlatformUILocalization, SwitchingLanguageUpdatesLocalizedTexts) {
    UITestScene s;
    Localization& locale = s.ui.Locale();
    // Fixture languages, so the test does not follow the game's own wording.
    locale.SetDirectory(std::string(QUORVEL_SOURCE_DIR) + "/tests/fixtures/locale");
    std::vector<std::string> stored;
    // Registered before the first SetLanguage, so the empty record for "en" shows that choosing
    // the language already in use stores nothing.
    locale.SetPersistCallback([&](const std::string& lang) { stored.push_back(lang); });
    ASSERT_TRUE(locale.SetLanguage("en"));
    RectTransform& rt = s.Element("label", {200, 200}, {400, 100});
    Text& text = rt.Owner().AddComponent<Text>();
    // Adding the component fills the Text on the same object at once, which is why no frame is run
    // before the check.
    LocalizedText& localized = rt.Owner().AddComponent<LocalizedText>("LOBBY_NAVI_START");
    EXPECT_EQ(text.Value, "Start");

    std::vector<std::string> changes;
    locale.OnLanguageChanged.AddListener(nullptr, [&](const std::string& lang) { changes.push_back(lang); });
    ASSERT_TRUE(locale.SetLanguage("ko"));
    EXPECT_EQ(locale.CurrentLanguage(), "ko");
    EXPECT_EQ(text.Value, "시작");
    localized.SetTerm("LOBBY_NAVI_HOME");
    EXPECT_EQ(text.Value, "홈");
    EXPECT_EQ(changes, (std::vector<std::string>{"ko"}));
    EXPECT_EQ(stored, (std::vector<std::string>{"ko"})) << "the first switch to en changed nothing";

    // While inactive the label misses the switch and keeps its Korean text. Activating it has to
    // look the term up again, or it would show the old language until the next switch.
    rt.Owner().SetActive(false);
    locale.SetLanguage("en");
    EXPECT_EQ(text.Value, "홈") << "an inactive text does not listen";
    rt.Owner().SetActive(true);
    EXPECT_EQ(text.Value, "Home") << "and catches up when enabled";
}

TEST(PlatformUILocalization, MissingTermsFallBackToEnglishThenToTheKey) {
    // The directory does not exist, so the terms can only come from the two LoadFromText calls,
    // and SetLanguage must accept a language loaded that way.
    Localization locale("no/such/dir");
    ASSERT_TRUE(locale.LoadFromText("en", R"({"ONLY_EN": "English", "BOTH": "both"})", "en-test"));
    // The number under "BAD" costs only that entry: the load still succeeds, and the term later
    // resolves to its own key.
    ASSERT_TRUE(locale.LoadFromText("ko", R"({"BOTH": "둘 다", "BAD": 5})", "ko-test"));
    ASSERT_TRUE(locale.SetLanguage("ko"));
    EXPECT_EQ(locale.Get("BOTH"), "둘 다");
    EXPECT_EQ(locale.Get("ONLY_EN"), "English");
    // Capturing starts after the loads, so nothing they log can enter the count of warnings.
    LogCapture log;
    EXPECT_EQ(locale.Get("NOWHERE"), "NOWHERE");
    EXPECT_EQ(locale.Get("NOWHERE"), "NOWHERE");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "a missing term warns once";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NOWHERE"));
    EXPECT_EQ(locale.Get("BAD"), "BAD");
}

TEST(PlatformUILocalization, UnreadableLanguagesAreRefusedAndNamed) {
    LogCapture log;
    Localization locale(ContentPath("locale").string());
    ASSERT_TRUE(locale.SetLanguage("ko"));
    EXPECT_FALSE(locale.SetLanguage("xx"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, ContentPath("locale").string() + "/xx.json"));
    EXPECT_EQ(locale.CurrentLanguage(), "ko") << "the language stays";
    // Cut-off JSON and valid JSON with an array as its root are both refused. The last argument
    // names the source in the error, as there is no file path to report.
    EXPECT_FALSE(locale.LoadFromText("fr", "{\"a\": ", "fr-test"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "fr-test"));
    EXPECT_FALSE(locale.LoadFromText("fr", "[1, 2]", "fr-array"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "fr-array"));
}

TEST(PlatformUILocalization, LanguageChoiceLivesInTheSettingsStore) {
    TempDir dir;
    const auto file = dir / "settings.json";
    {
        SettingsStore store(file);
        store.SetString("lang", "ko");
        Localization locale;
        // UseSettings takes the language from the "lang" key and also ties later switches to the
        // store, so the SetLanguage below reaches the file without a persist callback being set
        // here.
        locale.UseSettings(store);
        EXPECT_EQ(locale.CurrentLanguage(), "ko");
        EXPECT_EQ(locale.Get("COMMON_OK"), "확인");
        locale.SetLanguage("en");
        EXPECT_EQ(SettingsStore(file).GetString("lang"), "en") << "written through to the file";
        // Written directly to the store, past Localization's own check, to imitate a settings file
        // that names a language with no terms.
        store.SetString("lang", "xx");
        LogCapture quiet;
        Localization other;
        other.UseSettings(store);
        EXPECT_EQ(other.CurrentLanguage(), "en") << "an unknown stored language falls back";
    }
}
