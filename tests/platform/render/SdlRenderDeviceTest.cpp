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

SdlDeviceOptions Offscreen(int w, int h) {
    SdlDeviceOptions o;
    o.offscreen = true;
    o.width = w;
    o.height = h;
    o.fontPath = FontPath("DejaVuSans.ttf");
    o.fallbackFontPath = FontPath("NanumGothic.ttf");
    return o;
}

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
    EXPECT_EQ(PixelAt(png, 20, 30), 0xFF0000FFu) << "inside the circle";
    EXPECT_EQ(PixelAt(png, 60, 30), 0x000000FFu) << "background";
    SDL_FreeSurface(png);

    // A directory that cannot exist (its parent is a file): the save fails and leaves nothing behind.
    const auto file = dir / "file";
    {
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
    EXPECT_NEAR(device->MeasureTextRun("Quorvel 쿼벨", style).x, static_cast<float>(a.width), 1.0f);
    TextRun b = device->RenderTextRun("Quorvel 쿼벨", style);
    EXPECT_EQ(a.texture, b.texture) << "a repeated run comes from the cache";
    EXPECT_EQ(device->CachedTextRuns(), 1);
    device->EndFrame();

    SdlDeviceOptions noFonts = Offscreen(16, 16);
    noFonts.fontPath = "/nonexistent/font.ttf";
    auto bare = SdlRenderDevice::Create(noFonts);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->RenderTextRun("text", style).texture, 0u);
}

TEST(RenderFontSet, MixedLatinAndHangulSplitsIntoRunsOfTheRightFont) {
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
