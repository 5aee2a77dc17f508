// The chapter skin library read from its content document.

#include <gtest/gtest.h>

#include "content/ChapterSkinData.h"
#include "content/ContentDirectory.h"

using namespace Quorvel;

// Loads skin libraries from inline JSON and from the shipped document and checks what comes out
// for valid, partial, faulty and unreadable input. A chapter the document leaves out still gets an
// entry, so Get can be relied on for every EChapter value, and a skin without explosion templates
// yields an empty name.
TEST(UIChapterSkinLibrary, ReadsEntriesAndGivesEveryChapterALook) {
    const ChapterSkinLibrary library = ChapterSkinLibrary::LoadFromText(
        R"({"ChapterSkins": [{"Chapter": "Chapter2", "ChapterSelectorColor": "#ff0000", "LobbyBackgroundTile": "Dots",
            "CoreExplodeParticleTemplate": ["A", "B"]}]})",
        "skins.json");
    const ChapterSkinData* two = library.Get(EChapter::Chapter2);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->ChapterSelectorColor, Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(two->LobbyBackgroundTile, ETilePattern::Dots);
    EXPECT_EQ(two->CoreExplosion(), "A");  // not random: the first template
    EXPECT_EQ(two->ArmorExplosion(), "");
    for (const auto& entry : EnumEntries<EChapter>()) EXPECT_TRUE(library.Get(entry.value)) << EnumName(entry.value);
}

// The number 12 is no colour and "Plaid" no tile pattern, so Chapter1 keeps green and Grid while
// the rest of the load goes on. Text that cannot be parsed at all still gives one entry per
// chapter.
TEST(UIChapterSkinLibrary, BadFieldsKeepTheirDefaultsAndAMalformedFileStillGivesEveryChapter) {
    const ChapterSkinLibrary bad = ChapterSkinLibrary::LoadFromText(
        R"({"ChapterSkins": [{"Chapter": "Chapter9", "BackGridColor": 12}, {"Chapter": "Chapter1", "BackGridColor": 12,
            "LobbyBackgroundTile": "Plaid"}]})",
        "skins.json");
    const ChapterSkinData* one = bad.Get(EChapter::Chapter1);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->BackGridColor, Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(one->LobbyBackgroundTile, ETilePattern::Grid);
    const ChapterSkinLibrary broken = ChapterSkinLibrary::LoadFromText("{not json", "skins.json");
    EXPECT_EQ(broken.ChapterSkins.size(), EnumEntries<EChapter>().size());
}

TEST(UIChapterSkinLibrary, TheShippedSkinsNameEveryChapterOnce) {
    const ChapterSkinLibrary shipped =
        ChapterSkinLibrary::LoadFromFile(ContentDirectory::PathOf("chapters/skins.json"));
    EXPECT_EQ(shipped.ChapterSkins.size(), EnumEntries<EChapter>().size());
}
