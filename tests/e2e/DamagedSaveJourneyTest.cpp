// A returning player whose purse file was damaged on disk: the game opens on
// the lobby, says once that a save was set aside, and plays on with the other
// saves as they were. The damaged bytes wait beside the saves as
// currency.sav.damaged, and nothing writes over them.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/JourneyDriver.h"
#include "data/ChapterRecord.h"
#include "e2e/JourneySaves.h"

using namespace Quorvel;

TEST(E2EDamagedSave, IsKeptAsideAndThePlayerIsToldOnceWhileTheOtherSavesStay) {
    Testing::JourneyDataDir dir;
    Testing::WriteReturningPlayer(dir.Path);
    const std::string damaged = std::string("\x00\x01\x00\x00\x00\xff", 6) + "a bit-flipped purse";
    std::ofstream(dir.Path / "currency.sav", std::ios::binary) << damaged;

    std::ostringstream steps;
    App::JourneyDriver driver({.DataDir = dir.Path, .Out = &steps});
    App::JourneyResult r = driver.Run(
        "until Save file set aside 600\n"
        "tap OK\n"
        "wait 30\n"
        "expect START\n"
        "expect-not Save file set aside\n"
        "restart\n"
        "until START 600\n"
        "wait 30\n"
        "expect-not Save file set aside\n");
    ASSERT_TRUE(r) << r.Describe() << "\n" << steps.str();

    std::ifstream aside(dir.Path / "currency.sav.damaged", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), std::istreambuf_iterator<char>()), damaged);
    const auto chapters = Testing::ReadSave<ChapterRecord>(dir.Path, ESaveData::PlayChapter);
    ASSERT_TRUE(chapters);
    EXPECT_EQ(chapters->ListOpened, (std::vector<EChapter>{EChapter::Chapter0, EChapter::Chapter1}))
        << "the other saves are untouched";
}
