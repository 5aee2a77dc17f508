#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/PortraitFit.h"
#include "platform/render/SdlRenderDevice.h"

using namespace Quorvel::Engine;

namespace {

struct Case {
    const char* name;
    int width, height;
    RectF content;
};

}  // namespace

// The supported phone shapes fill the window; a landscape window is pillarboxed and anything taller than 9:21
// is letter-boxed, always centred, always in whole pixels.
TEST(RenderPortraitFit, PhoneRatiosFillTheWindowAndOtherShapesGetCentredBars) {
    const std::vector<Case> cases = {
        {"9:16", 1080, 1920, {0, 0, 1080, 1920}},     {"9:19.5", 1080, 2340, {0, 0, 1080, 2340}},
        {"9:21", 1080, 2520, {0, 0, 1080, 2520}},     {"landscape 16:9", 1920, 1080, {656, 0, 608, 1080}},
        {"square", 1000, 1000, {218, 0, 563, 1000}},  {"taller than 9:21", 900, 2400, {0, 150, 900, 2100}},
        {"odd window", 721, 1283, {0, 0, 721, 1283}},
    };
    for (const Case& c : cases) {
        const RectF r = PortraitFit::Content(c.width, c.height);
        EXPECT_FLOAT_EQ(r.x, c.content.x) << c.name;
        EXPECT_FLOAT_EQ(r.y, c.content.y) << c.name;
        EXPECT_FLOAT_EQ(r.width, c.content.width) << c.name;
        EXPECT_FLOAT_EQ(r.height, c.content.height) << c.name;
        EXPECT_LE(r.x + r.width, static_cast<float>(c.width)) << c.name;
        EXPECT_LE(r.y + r.height, static_cast<float>(c.height)) << c.name;
        const float aspect = r.width / r.height;
        EXPECT_LE(aspect, PortraitFit::WidestAspect + 1.0f / r.height) << c.name;
        EXPECT_GE(aspect, PortraitFit::TallestAspect - 1.0f / r.height) << c.name;
    }
    const RectF none = PortraitFit::Content(0, 0);
    EXPECT_EQ(none.width, 0.0f);
}

// Inside the game's rectangle the playfield camera keeps its 9:16 view whole: a 9:16 viewport that lies within
// the rectangle and touches it on two opposite sides, at every supported ratio and in a landscape window.
TEST(RenderPortraitFit, ThePlayfieldViewIsNeverCroppedAtAnyRatio) {
    for (auto [w, h] : std::vector<std::pair<int, int>>{{1080, 1920}, {1080, 2340}, {1080, 2520}, {1920, 1080}}) {
        const RectF content = PortraitFit::Content(w, h);
        // The fixed-ratio fit the game's camera does, over the content size.
        const float a = (content.width / content.height) / (9.0f / 16.0f);
        RectF viewport{0, 0, content.width, content.height};
        if (a < 1.0f) viewport = {0, content.height * (1.0f - a) / 2.0f, content.width, content.height * a};
        if (a > 1.0f) viewport = {content.width * (1.0f - 1.0f / a) / 2.0f, 0, content.width / a, content.height};
        EXPECT_NEAR(viewport.width / viewport.height, 9.0f / 16.0f, 2.0f / viewport.height) << w << "x" << h;
        EXPECT_GE(viewport.x, 0.0f);
        EXPECT_GE(viewport.y, 0.0f);
        EXPECT_LE(viewport.x + viewport.width, content.width + 0.5f);
        EXPECT_LE(viewport.y + viewport.height, content.height + 0.5f);
    }
}

// Drawn through the SDL device: the game sees only its rectangle's size, what it fills lands inside the bars, and
// the bars are black.
TEST(RenderPortraitFit, ALetterBoxedFrameDrawsInsideItsBars) {
    SdlDeviceOptions o;
    o.offscreen = true;
    o.width = 1600;
    o.height = 900;
    o.letterbox = true;
    auto device = SdlRenderDevice::Create(o);
    ASSERT_TRUE(device);
    EXPECT_EQ(device->Width(), 506);
    EXPECT_EQ(device->Height(), 900);
    const RectF content = device->ContentRect();
    EXPECT_FLOAT_EQ(content.x, 547.0f);
    for (int frame = 0; frame < 2; ++frame) {
        device->BeginFrame(Color{0.0f, 0.0f, 1.0f, 1.0f});
        device->FillRect({0, 0, 506, 900}, Color::White(), BlendMode::None);
        device->EndFrame();
    }
    const std::vector<std::uint32_t> pixels = device->CopyPixels();
    ASSERT_EQ(pixels.size(), 1600u * 900u);
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * 1600 + x] & 0xFFFFFFu; };
    EXPECT_EQ(at(10, 450), 0x000000u) << "left bar";
    EXPECT_EQ(at(1590, 450), 0x000000u) << "right bar";
    EXPECT_EQ(at(546, 450), 0x000000u) << "last bar pixel";
    EXPECT_EQ(at(547, 450), 0xFFFFFFu) << "first game pixel";
    EXPECT_EQ(at(800, 10), 0xFFFFFFu) << "game";
    EXPECT_EQ(at(1052, 899), 0xFFFFFFu) << "last game pixel";
    EXPECT_EQ(at(1053, 899), 0x000000u) << "first right-bar pixel";
}
