/*
 * Checks an SDL rendering device and its font splitting by drawing offscreen and reading the
 * results back. Offscreen supplies device options with the two test fonts, and the first two tests
 * examine a saved PNG, its colours and the text run cache. The last test sends one scripted scene
 * to two devices, one redrawing everything and one redrawing changes, and compares their pixels
 * after every frame. Checker and Soft build the textures for that scene, and DrawScene issues the
 * same calls to whichever device it is given.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "TempDir.h"
#include "platform/host/ContentPaths.h"
#include "platform/render/FontSet.h"
#include "platform/render/SdlRenderDevice.h"
#include "platform/render/ShapeTessellator.h"

using namespace Quorvel::Engine;

namespace {

std::string FontPath(const char* name) {
    return ContentPath(std::string("fonts/") + name).string();
}

// A test that needs other behaviour changes the returned struct before calling Create, as the
// missing-font and full-redraw cases do.
SdlDeviceOptions Offscreen(int w, int h) {
    SdlDeviceOptions o;
    o.offscreen = true;
    o.width = w;
    o.height = h;
    o.fontPath = FontPath("DejaVuSans.ttf");
    o.fallbackFontPath = FontPath("NanumGothic.ttf");
    return o;
}

// Gives the colour as 0xRRGGBBAA on any byte order: RGBA32 fixes the order of the bytes in memory,
// and the shifts assemble them one by one. Opaque red is therefore 0xFF0000FF. The whole surface
// is converted on every call, which suits a few samples but not a loop over a picture. The
// converted copy is freed here; `s` stays with the caller. x and y must lie inside the surface.
Uint32 PixelAt(SDL_Surface* s, int x, int y) {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    Uint8* row = static_cast<Uint8*>(c->pixels) + y * c->pitch + x * 4;
    Uint32 v = (Uint32(row[0]) << 24) | (Uint32(row[1]) << 16) | (Uint32(row[2]) << 8) | row[3];
    SDL_FreeSurface(c);
    return v;
}

}  // namespace

TEST(RenderSdlRenderDevice, ScreenshotHasTheFrameSizeAndTheDrawnShape) {
    auto device = SdlRenderDevice::Create(Offscreen(80, 60));
    ASSERT_TRUE(device);
    device->BeginFrame(Color::Black());
    device->DrawGeometry(ShapeTessellator::Circle({20, 30}, 8, Color{1, 0, 0, 1}), {}, 0, BlendMode::Alpha);
    device->EndFrame();
    EXPECT_EQ(device->Stats().drawCalls, 1);

    Testing::TempDir dir;
    const auto path = dir / "shot.png";
    ASSERT_TRUE(device->SavePng(path.string()));
    SDL_Surface* png = IMG_Load(path.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 80);
    EXPECT_EQ(png->h, 60);
    // (20, 30) is the centre of the circle and (60, 30) lies 40 pixels away, far beyond its radius
    // of 8, so neither sample touches a blended edge.
    EXPECT_EQ(PixelAt(png, 20, 30), 0xFF0000FFu) << "inside the circle";
    EXPECT_EQ(PixelAt(png, 60, 30), 0x000000FFu) << "background";
    SDL_FreeSurface(png);

    // A directory that cannot exist (its parent is a file): the save fails and leaves nothing behind.
    const auto file = dir / "file";
    {
        // Opening for writing and closing at once leaves an empty regular file, which then stands
        // where the save path needs a directory.
        std::FILE* f = std::fopen(file.c_str(), "w");
        std::fclose(f);
    }
    EXPECT_FALSE(device->SavePng((file / "x.png").string()));
}

TEST(RenderSdlRenderDevice, TextRunsAreCachedAndMissingFontsDrawNothing) {
    auto device = SdlRenderDevice::Create(Offscreen(64, 64));
    ASSERT_TRUE(device);
    device->BeginFrame(Color::Black());
    TextRunStyle style{24.0f, false};
    TextRun a = device->RenderTextRun("Quorvel 쿼벨", style);
    EXPECT_GT(a.texture, 0u);
    EXPECT_GT(a.width, 60);
    // Measuring has to agree with the rendered width to within a pixel, or a layout based on
    // MeasureTextRun would not fit the picture drawn later.
    EXPECT_NEAR(device->MeasureTextRun("Quorvel 쿼벨", style).x, static_cast<float>(a.width), 1.0f);
    TextRun b = device->RenderTextRun("Quorvel 쿼벨", style);
    EXPECT_EQ(a.texture, b.texture) << "a repeated run comes from the cache";
    // Two renders and one measurement of the same text and style leave a single entry.
    EXPECT_EQ(device->CachedTextRuns(), 1);
    device->EndFrame();

    SdlDeviceOptions noFonts = Offscreen(16, 16);
    // A main font that cannot be opened does not stop Create; the run comes back with texture 0
    // instead, which is the value DrawScene tests before it draws text.
    noFonts.fontPath = "/nonexistent/font.ttf";
    auto bare = SdlRenderDevice::Create(noFonts);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->RenderTextRun("text", style).texture, 0u);
}

// Spans are byte ranges into the UTF-8 text. A Hangul syllable takes three bytes, so the expected
// spans are 0 to 6, 6 to 23 (five syllables and two spaces) and 23 to 25. The damaged sample near
// the end is written as two literals because "\xffb" would be read as a single hex escape.
TEST(RenderFontSet, MixedLatinAndHangulSplitsIntoRunsOfTheRightFont) {
    // The inner block ends the FontSet's life before TTF_Quit, since fonts must be closed while
    // SDL_ttf is still initialised.
    ASSERT_EQ(TTF_Init(), 0);
    {
        FontSet fonts;
        ASSERT_TRUE(fonts.Load(FontPath("DejaVuSans.ttf"), FontPath("NanumGothic.ttf")));
        ASSERT_TRUE(fonts.HasFallback());
        const std::string text = "Score 쿼벨 한국어 OK";
        struct Expect {
            std::string part;
            int font;
        };
        // Spaces stay with the run they follow: both fonts draw them.
        const std::vector<Expect> expected = {
            {"Score ", FontSet::Main}, {"쿼벨 한국어 ", FontSet::Fallback}, {"OK", FontSet::Main}};
        std::vector<TextSpan> spans = fonts.Split(text);
        // An ASSERT, because the loop below indexes `expected` by the position of the span.
        ASSERT_EQ(spans.size(), expected.size());
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(text.substr(spans[i].begin, spans[i].end - spans[i].begin), expected[i].part);
            EXPECT_EQ(spans[i].font, expected[i].font) << expected[i].part;
        }
        EXPECT_TRUE(fonts.Split("").empty());
        // A damaged byte decodes as a replacement character and does not stop the split.
        EXPECT_EQ(fonts
                      .Split("a\xff"
                             "b")
                      .back()
                      .end,
                  3u);
    }
    TTF_Quit();
}

namespace {
/// One frame of a small moving scene: tiled textured background, moving and rotating shapes, additive glows,
/// text, a clipped element that comes and goes, and frames that repeat. With `glowUnderTiles` a glow moves
/// under the tiles (at fractional positions, so the tiles' edges fall between pixels), and the scaled tiles
/// over it are drawn again where it went.
void DrawScene(RenderDevice& d, TextureId checker, TextureId soft, int f, bool glowUnderTiles = false) {
    d.BeginFrame(Color{0.05f, 0.05f, 0.1f, 1.0f});
    // Frames 12 to 15 are identical. As 12 is even and divisible by 3, they show "Score 13" and
    // keep the clipped circle.
    const int t = f < 12 ? f : 12;  // from frame 12 on the scene stands still
    std::vector<Vertex> v;
    if (glowUnderTiles) {
        ShapeTessellator::Quad({20.0f + 9.0f * t, 150.0f + 4.0f * t, 40.0f, 40.0f}, Color{1, 0.8f, 0.3f, 1}, v);
        d.DrawGeometry(v, {}, soft, BlendMode::Additive);
        // Quad appends to `v`, which is how the tiles below end up in one draw. Without a clear
        // between draws, the earlier shapes would be drawn again with the next texture.
        v.clear();
    }
    const float shift = glowUnderTiles ? 0.4f : 0.0f;
    // Three columns of 70 and five rows of 65 make 210 by 325, enough to cover the 210 by 320
    // target. Their alpha of 0.6 lets a glow beneath them show through, so a change under the
    // tiles changes the visible picture.
    for (int ty = 0; ty < 5; ++ty) {
        for (int tx = 0; tx < 3; ++tx) {
            ShapeTessellator::Quad({tx * 70.0f + shift, ty * 65.0f - shift, 70.0f, 65.0f}, Color{1, 1, 1, 0.6f}, v);
        }
    }
    d.DrawGeometry(v, {}, checker, BlendMode::Alpha);
    d.DrawGeometry(ShapeTessellator::Circle({30.0f + 5.0f * t, 80.0f}, 12, Color{1, 0.3f, 0.2f, 0.8f}), {}, 0,
                   BlendMode::Alpha);
    v.clear();
    const float a = 0.2f * t;
    const Vec2 c{100, 200};
    // Turns a corner offset by the angle `a` around `c`. At t = 0 the offset (-20, -20) lands on
    // (80, 180); each step adds 0.2 radians, up to 2.4 at t = 12.
    auto corner = [&](float x, float y) {
        return c + Vec2{x * std::cos(a) - y * std::sin(a), x * std::sin(a) + y * std::cos(a)};
    };
    const Vertex q[4] = {{corner(-20, -20), Color::White(), {0, 0}},
                         {corner(20, -20), Color::White(), {1, 0}},
                         {corner(20, 20), Color::White(), {1, 1}},
                         {corner(-20, 20), Color::White(), {0, 1}}};
    // Two triangles sharing the diagonal from q[0] to q[2], as the geometry is a plain vertex list
    // here.
    v.assign({q[0], q[1], q[2], q[0], q[2], q[3]});
    d.DrawGeometry(v, {}, checker, BlendMode::Alpha);
    v.clear();
    ShapeTessellator::Quad({140.0f - 3.0f * t, 40.0f, 60.0f, 60.0f}, Color{0.3f, 0.8f, 1.0f, 0.9f}, v);
    d.DrawGeometry(v, {}, soft, BlendMode::Additive);
    const TextRun run = d.RenderTextRun(t % 2 ? "Score 12" : "Score 13", {18.0f, false});
    if (run.texture) {
        v.clear();
        ShapeTessellator::Quad({10.0f, 250.0f, static_cast<float>(run.width), static_cast<float>(run.height)},
                               Color::White(), v);
        d.DrawGeometry(v, {}, run.texture, BlendMode::Alpha);
    }
    // Present at t = 0, 3, 6, 9 and 12, so a partial redraw must also restore what lay beneath
    // when the circle disappears. The circle spans 110 to 170 on both axes and the clip starts at
    // 120, so its edges really are cut.
    if (t % 3 == 0) {
        const RectF clip{120, 120, 50, 40};
        d.SetClipRect(&clip);
        d.DrawGeometry(ShapeTessellator::Circle({140, 140}, 30, Color{0.2f, 1, 0.2f, 0.5f}), {}, 0, BlendMode::Alpha);
        d.SetClipRect(nullptr);
    }
    d.EndFrame();
}

// Cells of 4 by 4 texels alternate between opaque and partly transparent, while green grows with x
// and blue with y, so a texture sampled at the wrong place shows a different colour. Texel (5, 0)
// is in an odd cell and becomes 40, 75, 0, 120. The largest ramp value is 15 * 15 = 225, which
// fits a byte.
TextureId Checker(RenderDevice& d) {
    std::vector<std::uint8_t> px(16 * 16 * 4);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            std::uint8_t* p = &px[static_cast<std::size_t>((y * 16 + x) * 4)];
            const bool on = ((x / 4) + (y / 4)) % 2 == 0;
            p[0] = on ? 230 : 40;
            p[1] = static_cast<std::uint8_t>(x * 15);
            p[2] = static_cast<std::uint8_t>(y * 15);
            p[3] = on ? 255 : 120;
        }
    }
    return d.CreateTexture(16, 16, px.data(), true);
}

TextureId Soft(RenderDevice& d) {
    std::vector<std::uint8_t> px(32 * 32 * 4);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The centre lies between texels 15 and 16. Beside it r is about 0.044, giving alpha
            // 243; in a corner r is about 1.37, and the max keeps the negative result from
            // reaching the cast to an unsigned byte.
            const float r = std::hypot(x - 15.5f, y - 15.5f) / 16.0f;
            std::uint8_t* p = &px[static_cast<std::size_t>((y * 32 + x) * 4)];
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(255.0f * std::max(0.0f, 1.0f - r));
        }
    }
    return d.CreateTexture(32, 32, px.data(), true);
}
}  // namespace

TEST(RenderSdlRenderDevice, RedrawingOnlyWhatChangedGivesThePictureOfAFullRedraw) {
    SdlDeviceOptions full = Offscreen(210, 320);
    full.redrawOnlyChanges = false;
    auto reference = SdlRenderDevice::Create(full);
    auto partial = SdlRenderDevice::Create(Offscreen(210, 320));
    ASSERT_TRUE(reference && partial);
    const TextureId checkerA = Checker(*reference), softA = Soft(*reference);
    const TextureId checkerB = Checker(*partial), softB = Soft(*partial);
    ASSERT_EQ(checkerA, checkerB);
    // Both passes use the same two devices, so frame 0 of the second pass follows the still
    // picture of the first and has to replace it correctly.
    for (const bool glowUnderTiles : {false, true}) {
        SCOPED_TRACE(glowUnderTiles ? "a glow under the tiles" : "everything moving over the tiles");
        double smallest = 1.0;
        for (int f = 0; f < 16; ++f) {
            SCOPED_TRACE(f);
            DrawScene(*reference, checkerA, softA, f, glowUnderTiles);
            DrawScene(*partial, checkerB, softB, f, glowUnderTiles);
            EXPECT_EQ(reference->LastRedrawShare(), 1.0);
            if (f > 0) smallest = std::min(smallest, partial->LastRedrawShare());
            // Stops at the first differing frame, with the traces naming the pass and the frame.
            ASSERT_TRUE(reference->CopyPixels() == partial->CopyPixels()) << "the pictures differ";
        }
        EXPECT_LT(smallest, 0.5) << "moving parts redraw only their surroundings";
        // Relies on the last frames of DrawScene being identical; the loop must run past frame 12
        // for this to hold.
        EXPECT_EQ(partial->LastRedrawShare(), 0.0) << "a frame that repeats the last one draws nothing";
    }
}
