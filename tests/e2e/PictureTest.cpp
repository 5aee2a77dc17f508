// What the player sees, pixel for pixel: a few screens drawn offscreen by the
// software renderer are compared with reference pictures kept beside this
// file. Rendering may get faster; the picture must not change.
//
// QUORVEL_WRITE_PICTURES=1 writes the references instead of comparing (only
// when the picture is meant to change).

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "GameScenes.h"
#include "app/GameHarness.h"

using namespace Quorvel;

namespace {

const std::filesystem::path ReferenceDir = std::filesystem::path(QUORVEL_SOURCE_DIR) / "tests/e2e/pictures";

struct Difference {
    long pixels = 0;  // pixels with any channel different
    int largest = 0;  // largest difference of one channel
    std::string error;
};

/// Pixel-by-pixel comparison of two PNG files of the same size.
Difference Compare(const std::filesystem::path& actual, const std::filesystem::path& expected) {
    Difference d;
    SDL_Surface* a = IMG_Load(actual.string().c_str());
    SDL_Surface* e = IMG_Load(expected.string().c_str());
    SDL_Surface* ac = a ? SDL_ConvertSurfaceFormat(a, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    SDL_Surface* ec = e ? SDL_ConvertSurfaceFormat(e, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (!ac || !ec) {
        d.error = "cannot read " + (ac ? expected : actual).string() + ": " + IMG_GetError();
    } else if (ac->w != ec->w || ac->h != ec->h) {
        d.error = "size " + std::to_string(ac->w) + "x" + std::to_string(ac->h) + " instead of " +
                  std::to_string(ec->w) + "x" + std::to_string(ec->h);
    } else {
        for (int y = 0; y < ac->h; ++y) {
            const auto* pa = static_cast<const Uint8*>(ac->pixels) + y * ac->pitch;
            const auto* pe = static_cast<const Uint8*>(ec->pixels) + y * ec->pitch;
            for (int x = 0; x < ac->w * 4; x += 4) {
                int worst = 0;
                for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(pa[x + c] - pe[x + c]));
                if (worst > 0) ++d.pixels;
                d.largest = std::max(d.largest, worst);
            }
        }
    }
    for (SDL_Surface* s : {a, e, ac, ec}) {
        if (s) SDL_FreeSurface(s);
    }
    return d;
}

struct Screen {
    const char* name;
    std::function<bool(App::GameHarness&)> reach;
    int framesAfter;
};

class E2EPictures : public ::testing::Test {
protected:
    void TearDown() override {}
};

/// Draws one screen and compares it with its reference (or writes the reference).
void CheckScreen(const Screen& screen) {
    SCOPED_TRACE(screen.name);
    const std::filesystem::path dataDir = Testing::ReturningPlayerDirectory();
    const std::filesystem::path actual = dataDir.parent_path() / (dataDir.filename().string() + "-" + screen.name + ".png");
    {
        App::GameHarness game({.dataDir = dataDir, .offscreen = true});
        ASSERT_TRUE(game.Started());
        ASSERT_TRUE(screen.reach(game)) << "the game did not reach the screen " << screen.name;
        game.RunFrames(screen.framesAfter);
        ASSERT_TRUE(game.Screenshot(actual.string()));
    }
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);

    const std::filesystem::path reference = ReferenceDir / (std::string(screen.name) + ".png");
    if (std::getenv("QUORVEL_WRITE_PICTURES")) {
        std::filesystem::create_directories(ReferenceDir);
        std::filesystem::copy_file(actual, reference, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::remove(actual, ec);
        std::printf("wrote %s\n", reference.string().c_str());
        return;
    }
    const Difference d = Compare(actual, reference);
    ASSERT_TRUE(d.error.empty()) << d.error;
    EXPECT_EQ(d.pixels, 0) << screen.name << ": " << d.pixels << " pixels differ (largest channel difference "
                           << d.largest << "); the picture drawn is " << actual;
    if (d.pixels == 0) std::filesystem::remove(actual, ec);
}

// One program run draws the screens in this order, as the references were drawn: the game still keeps some
// state per process, so a screen can depend on the boots before it.
TEST_F(E2EPictures, TheScreensLookExactlyAsTheirReferences) {
    const Screen screens[] = {
        {"lobby", [](App::GameHarness& g) { return Testing::BootToLobby(g); }, 30},
        {"quit_popup", [](App::GameHarness& g) { return Testing::BootToLobby(g) && Testing::OpenQuitPopup(g); }, 10},
        {"heaviest_stage",
         [](App::GameHarness& g) { return Testing::BootToLobby(g) && Testing::OpenStage(g, Testing::HeaviestStage); },
         90},
    };
    for (const Screen& s : screens) CheckScreen(s);
}

}  // namespace
