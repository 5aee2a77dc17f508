// What the player sees: a few screens drawn offscreen by the software
// renderer are compared with reference pictures kept beside this file.
// Rendering may get faster; the picture must not change, except where a cached
// background is copied at a whole pixel and a tile of its pattern lands one
// pixel to either side of where drawing each tile on its own rounds it. So a
// pixel that differs more than faintly must be found, both ways, within one
// pixel in the other picture, and only a bounded share may differ at all: a
// missing, recoloured or further moved sprite, text or wash fails. A failing
// screen leaves a picture of where it differs beside the one drawn.
//
// QUORVEL_WRITE_PICTURES=1 writes the references instead of comparing (only
// when the picture is meant to change).

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "GameScenes.h"
#include "app/GameHarness.h"

using namespace Quorvel;

namespace {

const std::filesystem::path ReferenceDir = std::filesystem::path(QUORVEL_SOURCE_DIR) / "tests/e2e/pictures";

/// At most this share of a screen's pixels may differ at all (a whole tiled background shifted by a pixel
/// changes about 5 % of the stage).
constexpr double MostDifferingShare = 0.08;
/// A pixel that differs by more than this in a channel must be found within one pixel in the other picture,
/// up to MatchDifference (the edges of a shifted, filtered tile are resampled).
constexpr int FaintDifference = 8;
constexpr int MatchDifference = 32;
/// The sharp tips of a pattern resampled at another phase may stray further: a handful of pixels, where a
/// missing or moved sprite leaves hundreds.
constexpr double MostUnmatchedShare = 0.00002;
/// A pixel moved keeps its colour on the screen, only elsewhere: on average a channel changes by at most this
/// (a faint layer a little brighter or fainter everywhere changes it by a level or so).
constexpr double MostMeanDrift = 0.1;

struct Difference {
    long pixels = 0;     // pixels with any channel different
    int largest = 0;     // largest difference of one channel
    long unmatched = 0;  // pixels differing by more than FaintDifference and not found within a pixel
    long total = 0;
    std::string where;  // the first unmatched pixels
    double drift = 0;   // the largest mean signed difference of a channel over the picture
    std::string error;
};

/// Black where the pictures agree, grey where they differ, red where a pixel is not found within one pixel.
void WriteDifference(const std::vector<int>& worst, int w, int h, const std::filesystem::path& path) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!out) return;
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < w; ++x) {
            const int m = worst[static_cast<std::size_t>(y) * w + x];
            const Uint8 grey = m == 0 ? 0 : (m > FaintDifference ? 170 : 70);
            const bool lost = m < 0;
            const Uint8 rgba[4] = {lost ? Uint8{255} : grey, lost ? Uint8{0} : grey, lost ? Uint8{0} : grey, 255};
            std::copy(rgba, rgba + 4, row + x * 4);
        }
    }
    IMG_SavePNG(out, path.string().c_str());
    SDL_FreeSurface(out);
}

/// Pixel-by-pixel comparison of two PNG files of the same size; where they differ is drawn into `diffPath`.
Difference Compare(const std::filesystem::path& actual, const std::filesystem::path& expected,
                   const std::filesystem::path& diffPath) {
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
        const int w = ac->w, h = ac->h;
        d.total = static_cast<long>(w) * h;
        // The largest channel difference of each pixel, then a look at the strong ones' neighbours.
        std::vector<int> worst(static_cast<std::size_t>(d.total), 0);
        long long sums[4] = {0, 0, 0, 0};
        for (int y = 0; y < h; ++y) {
            const auto* pa = static_cast<const Uint8*>(ac->pixels) + y * ac->pitch;
            const auto* pe = static_cast<const Uint8*>(ec->pixels) + y * ec->pitch;
            for (int x = 0; x < w; ++x) {
                int m = 0;
                for (int c = 0; c < 4; ++c) {
                    m = std::max(m, std::abs(pa[x * 4 + c] - pe[x * 4 + c]));
                    sums[c] += pa[x * 4 + c] - pe[x * 4 + c];
                }
                worst[static_cast<std::size_t>(y) * w + x] = m;
                if (m > 0) ++d.pixels;
                d.largest = std::max(d.largest, m);
            }
        }
        for (long long sum : sums) d.drift = std::max(d.drift, std::abs(static_cast<double>(sum) / d.total));
        auto pixel = [](const SDL_Surface* p, int x, int y) {
            return static_cast<const Uint8*>(p->pixels) + y * p->pitch + x * 4;
        };
        // True when pixel (x, y) of `from` is matched by `in` at (x, y) or one of its eight neighbours.
        auto near = [&](const SDL_Surface* from, const SDL_Surface* in, int x, int y) {
            const Uint8* p = pixel(from, x, y);
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    const Uint8* q = pixel(in, nx, ny);
                    int m = 0;
                    for (int c = 0; c < 4; ++c) m = std::max(m, std::abs(p[c] - q[c]));
                    if (m <= MatchDifference) return true;
                }
            }
            return false;
        };
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int& m = worst[static_cast<std::size_t>(y) * w + x];
                if (m <= FaintDifference) continue;
                if (!near(ac, ec, x, y) || !near(ec, ac, x, y)) {
                    if (++d.unmatched <= 5) d.where += " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
                    m = -m;  // drawn as unmatched
                }
            }
        }
        if (d.pixels > 0) WriteDifference(worst, w, h, diffPath);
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
    const std::filesystem::path actual =
        dataDir.parent_path() / (dataDir.filename().string() + "-" + screen.name + ".png");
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
    std::filesystem::path diff = actual;
    diff.replace_extension(".diff.png");
    const Difference d = Compare(actual, reference, diff);
    ASSERT_TRUE(d.error.empty()) << d.error;
    const double share = static_cast<double>(d.pixels) / static_cast<double>(d.total);
    const double unmatched = static_cast<double>(d.unmatched) / static_cast<double>(d.total);
    const bool same = share <= MostDifferingShare && unmatched <= MostUnmatchedShare && d.drift <= MostMeanDrift;
    EXPECT_TRUE(same) << screen.name << ": " << d.pixels << " pixels differ (" << share * 100.0 << " %, at most "
                      << MostDifferingShare * 100.0 << " % may), " << d.unmatched
                      << " of them not found within one pixel (at most " << MostUnmatchedShare * 100.0
                      << " % may:" << d.where << "), mean change of a channel " << d.drift << " (at most "
                      << MostMeanDrift << " may); largest channel difference " << d.largest << ". The picture drawn is "
                      << actual << ", where it differs " << diff;
    if (same) {
        std::filesystem::remove(actual, ec);
        std::filesystem::remove(diff, ec);
    }
}

// One program run draws the screens in this order, as the references were drawn: the game still keeps some
// state per process, so a screen can depend on the boots before it.
TEST_F(E2EPictures, TheScreensLookAsTheirReferences) {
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
