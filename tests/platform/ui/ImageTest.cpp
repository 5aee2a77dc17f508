/*
 * Checks the geometry and colours of UI images on two levels. The fill and colour factor tests
 * work on bare meshes and compare areas, centres of mass or vertex colours with computed values.
 * The others lay out a small scene, draw it into a recording device and read back the draw calls,
 * resetting the device between passes. In those scenes one canvas unit is half a pixel, and y
 * points up on the canvas but down on the screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UIColorFactor.h"
#include "platform/ui/UIGradient.h"
#include "platform/ui/UIGrayscale.h"
#include "platform/ui/UISoftMask.h"
#include "platform/ui/UITestScene.h"

using namespace Quorvel::Engine;
using namespace Quorvel::Engine::Testing;

namespace {
// Sums the triangles of an unindexed list. The absolute value makes winding irrelevant, and the
// sum equals the covered area only while triangles do not overlap. Testing i + 2 against the size
// also copes with an empty mesh, where size - 2 would wrap around.
float Area(const UIMesh& mesh) {
    float a = 0;
    for (std::size_t i = 0; i + 2 < mesh.Vertices.size(); i += 3) {
        const Vec2 p = mesh.Vertices[i].position, q = mesh.Vertices[i + 1].position, r = mesh.Vertices[i + 2].position;
        a += std::fabs(Vec2::Cross(q - p, r - p)) * 0.5f;
    }
    return a;
}
// Weights each triangle's centre by its area, so the result does not depend on how the shape was
// cut into triangles. A mesh without area skips the division by zero.
Vec2 Centroid(const UIMesh& mesh) {
    Vec2 c;
    float total = 0;
    for (std::size_t i = 0; i + 2 < mesh.Vertices.size(); i += 3) {
        const Vec2 p = mesh.Vertices[i].position, q = mesh.Vertices[i + 1].position, r = mesh.Vertices[i + 2].position;
        const float a = std::fabs(Vec2::Cross(q - p, r - p)) * 0.5f;
        c += (p + q + r) * (a / 3.0f);
        total += a;
    }
    return total > 0 ? c / total : c;
}
// ApplyFill trims a mesh that already exists, so the full shape has to be built first. The rect is
// centred on the origin, which lets the tests read a direction from the sign of a coordinate.
UIMesh Filled(Image::FillMethod method, int origin, float amount, bool clockwise = true) {
    const UIRect rect{-50, -50, 100, 100};
    UIMesh mesh;
    Image::BuildShape(UISprite::Flat(), rect, Color::White(), mesh);
    Image::ApplyFill(mesh, rect, method, origin, amount, clockwise);
    return mesh;
}
}  // namespace

TEST(PlatformUIImage, FillAmountCoversThatShareOfTheRect) {
    using M = Image::FillMethod;
    // A radial fill sweeps an angle, so on a square its area matches the amount at eighths of a turn.
    const std::vector<float> linear{0.0f, 0.1f, 0.25f, 0.5f, 0.6f, 0.75f, 0.99f, 1.0f};
    // Between eighths the share of the angle and the share of the square differ: 0.1 of a turn
    // covers about 908 of the 10000 units, not 1000.
    const std::vector<float> radial{0.0f, 0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.0f};
    for (M method : {M::Horizontal, M::Vertical, M::Radial360}) {
        for (float amount : method == M::Radial360 ? radial : linear) {
            EXPECT_NEAR(Area(Filled(method, 0, amount)), 10000.0f * amount, 1.0f)
                << "method " << static_cast<int>(method) << " amount " << amount;
        }
    }
}

TEST(PlatformUIImage, FillStartsAtItsOriginAndTurnsTheRightWay) {
    using M = Image::FillMethod;
    struct Case {
        const char* name;
        M method;
        int origin;
        bool clockwise;
        // A zero means the fill is centred on that axis: a quarter from the left has its centre at
        // (-37.5, 0), which gives (-1, 0).
        Vec2 centroidSign;  // which quadrant a quarter fill lands in
    };
    const Case cases[] = {
        {"horizontal from the left", M::Horizontal, 0, true, {-1, 0}},
        {"horizontal from the right", M::Horizontal, 1, true, {1, 0}},
        {"vertical from the bottom", M::Vertical, 0, true, {0, -1}},
        {"vertical from the top", M::Vertical, 1, true, {0, 1}},
        {"radial from the top, clockwise", M::Radial360, 2, true, {1, 1}},
        {"radial from the top, counter-clockwise", M::Radial360, 2, false, {-1, 1}},
        {"radial from the bottom, clockwise", M::Radial360, 0, true, {-1, -1}},
    };
    for (const Case& c : cases) {
        const Vec2 centroid = Centroid(Filled(c.method, c.origin, 0.25f, c.clockwise));
        // Values within 1 of zero count as centred, so rounding cannot turn into a sign.
        EXPECT_EQ(centroid.x > 1 ? 1 : centroid.x < -1 ? -1 : 0, c.centroidSign.x) << c.name;
        EXPECT_EQ(centroid.y > 1 ? 1 : centroid.y < -1 ? -1 : 0, c.centroidSign.y) << c.name;
    }
    // Past an eighth, the sweep's edge crosses the side at tan(angle): 0.1 of a turn from the bottom is 36 degrees.
    EXPECT_NEAR(Area(Filled(M::Radial360, 0, 0.1f)), 0.5f * 50.0f * 50.0f * std::tan(36.0f * Deg2Rad), 0.5f);
    // A radial fill of a circle is a pie slice of the circle's area.
    UIMesh circle;
    const UIRect rect{-50, -50, 100, 100};
    Image::BuildShape(UISprite::Circle(), rect, Color::White(), circle);
    // The polygon's own area serves as the reference, since a circle made of triangles covers
    // slightly less than the ideal one.
    const float full = Area(circle);
    Image::ApplyFill(circle, rect, M::Radial360, 2, 0.75f, true);
    EXPECT_NEAR(Area(circle), full * 0.75f, full * 0.01f);
}

TEST(PlatformUIImage, DrawsInScreenPixelsWithGroupAlphaAndEffects) {
    UITestScene s;
    Image& image = s.ImageElement("img", {200, 400}, {100, 60});
    image.Tint = {1, 0, 0, 1};
    // This group sits on the canvas and the other on the image itself: 0.5 x 0.5 gives the 0.25
    // expected on each vertex.
    CanvasGroup& outer = s.canvas.Owner().AddComponent<CanvasGroup>();
    outer.Alpha = 0.5f;
    image.Owner().AddComponent<CanvasGroup>().Alpha = 0.5f;
    s.ui.Draw(s.device);
    ASSERT_EQ(s.device.draws.size(), 1u);
    const auto& d = s.device.draws[0];
    // A flat image uses no texture, which is id 0; the device gives out ids from 100.
    EXPECT_EQ(d.texture, 0u);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Vertex& v : d.vertices) {
        minX = std::min(minX, v.position.x), maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y), maxY = std::max(maxY, v.position.y);
        EXPECT_FLOAT_EQ(v.color.a, 0.25f) << "nested group alphas multiply";
    }
    EXPECT_FLOAT_EQ(minX, 75.0f);  // (200 - 50) x 0.5
    EXPECT_FLOAT_EQ(maxX, 125.0f);
    EXPECT_FLOAT_EQ(minY, 1480.0f - 430.0f * 0.5f);  // y flips: the top edge is the smaller pixel row
    EXPECT_FLOAT_EQ(maxY, 1480.0f - 370.0f * 0.5f);

    UIGradient& gradient = image.Owner().AddComponent<UIGradient>();
    gradient.Color1 = Color::White();
    gradient.Color2 = Color::Black();
    UIGrayscale& gray = image.Owner().AddComponent<UIGrayscale>();
    gray.Factor = 1.0f;
    // Drops the first pass, so draws.at(0) below is the image with both effects applied.
    s.device.Reset();
    s.ui.Draw(s.device);
    for (const Vertex& v : s.device.draws.at(0).vertices) {
        // The image's centre at canvas y = 400 is pixel row 1280, and smaller rows are higher on
        // the screen.
        const bool top = v.position.y < 1480.0f - 400.0f * 0.5f;
        // Pure red weighs 0.299 in the gray value. The gradient leaves it whole at the top and
        // multiplies it to black at the bottom.
        EXPECT_NEAR(v.color.r, top ? 0.299f : 0.0f, 1e-4f) << "red turned gray, dark at the bottom";
        EXPECT_NEAR(v.color.g, v.color.r, 1e-4f);
    }
}

TEST(PlatformUIImage, MasksClipAndSharedTexturesBatch) {
    UITestScene s;
    Image& a = s.ImageElement("a", {200, 200}, {100, 100});
    s.ImageElement("b", {400, 200}, {100, 100});
    s.ui.Draw(s.device);
    EXPECT_EQ(s.device.draws.size(), 1u) << "flat images in a row share one draw call";
    // Two quads of two triangles with three vertices each.
    EXPECT_EQ(s.device.draws[0].vertices.size(), 12u);

    // Children of a RectMask2D are clipped by the device's clip rectangle.
    RectTransform& viewport = s.Element("viewport", {1000, 1000}, {200, 200});
    viewport.Owner().AddComponent<RectMask2D>();
    // With both anchors at the parent's centre, the 400 x 400 image sits in the middle of the 200
    // x 200 viewport and sticks out by 100 on each side, so there is something to clip.
    s.ImageElement("inside", {0, 0}, {400, 400}, &viewport).Rect().AnchorMin = {0.5f, 0.5f};
    viewport.GetTransform().GetChild(0)->Owner().GetComponent<RectTransform>()->AnchorMax = {0.5f, 0.5f};
    s.device.Reset();
    s.ui.Draw(s.device);
    // The masked image has the same empty texture as the first two, but its clip rectangle
    // differs, so it cannot join their draw call.
    ASSERT_EQ(s.device.draws.size(), 2u);
    ASSERT_TRUE(s.device.draws[1].clip.has_value());
    // The viewport spans 900 to 1100 on the canvas, which is 450 to 550 in pixels.
    EXPECT_FLOAT_EQ(s.device.draws[1].clip->x, 450.0f);
    EXPECT_FLOAT_EQ(s.device.draws[1].clip->width, 100.0f);
    // x = 1150 is still on the image, which reaches 1200, but beyond the viewport's edge at 1100;
    // x = 1050 is inside both.
    EXPECT_EQ(s.ui.Raycast(s.Screen({1000 + 150, 1000})), nullptr) << "masked-out parts take no pointer";
    EXPECT_NE(s.ui.Raycast(s.Screen({1000 + 50, 1000})), nullptr);

    // A soft mask fades toward its edges: full opacity inside the fade band, none at the edge.
    UISoftMask& soft = viewport.Owner().AddComponent<UISoftMask>();
    // The image's own corners lie outside the viewport, so finding both 0 and 1 among the vertex
    // alphas shows that the mesh received vertices inside it for the fade.
    soft.FadeTop = soft.FadeBottom = 50.0f;
    s.device.Reset();
    s.ui.Draw(s.device);
    float minAlpha = 1, maxAlpha = 0;
    for (const Vertex& v : s.device.draws.back().vertices) {
        minAlpha = std::min(minAlpha, v.color.a);
        maxAlpha = std::max(maxAlpha, v.color.a);
    }
    EXPECT_FLOAT_EQ(minAlpha, 0.0f);
    EXPECT_FLOAT_EQ(maxAlpha, 1.0f);
    (void)a;
}

TEST(PlatformUIImage, ColorFactorBrightensOrTints) {
    struct Case {
        UIColorFactor::Mode mode;
        Color factorColor;
        float factor;
        Color expected;  // from a vertex colour of (0.5, 0.2, 0.1, 0.8)
    };
    // Add raises each channel by colour x factor: 0.2 + 0.5 = 0.7. Multiply blends from white
    // toward the colour by the factor: red is 0.5 x 0 at full strength and 0.5 x 0.5 = 0.25 at
    // half.
    const Case cases[] = {
        {UIColorFactor::Mode::Add, Color::White(), 0.0f, {0.5f, 0.2f, 0.1f, 0.8f}},
        {UIColorFactor::Mode::Add, Color::White(), 0.5f, {1.0f, 0.7f, 0.6f, 0.8f}},
        {UIColorFactor::Mode::Multiply, {0, 1, 1, 1}, 1.0f, {0.0f, 0.2f, 0.1f, 0.8f}},
        {UIColorFactor::Mode::Multiply, {0, 1, 1, 1}, 0.5f, {0.25f, 0.2f, 0.1f, 0.8f}},
    };
    UITestScene s;
    // The element only hosts the component; the scene is not drawn, and each case passes its mesh
    // straight to the effect.
    UIColorFactor& effect = s.Element("fx", {0, 0}, {1, 1}).Owner().AddComponent<UIColorFactor>();
    for (const Case& c : cases) {
        effect.FactorMode = c.mode;
        effect.FactorColor = c.factorColor;
        effect.Factor = c.factor;
        // A new mesh per case, because ModifyMesh changes the colours in place and results would
        // otherwise build up.
        UIMesh mesh;
        mesh.AddQuad({0, 0, 1, 1}, {0.5f, 0.2f, 0.1f, 0.8f});
        effect.ModifyMesh(mesh, {0, 0, 1, 1});
        const Color got = mesh.Vertices[0].color;
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << "opacity is left alone";
    }
}
