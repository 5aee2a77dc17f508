/*
 * Checks triangulated shapes with two measures that complement each other: the summed triangle
 * area, and the number of triangles covering a chosen point. Area alone could hide an overlap that
 * makes up for a gap, which the point samples can reveal. Vertices come as a flat list with three
 * per triangle, for filled polygons and ready-made shapes alike.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/ShapeTessellator.h"

using namespace Quorvel::Engine;
namespace ST = Quorvel::Engine::ShapeTessellator;

namespace {
// Sampled coverage: how many of the triangles contain p.
int Coverage(const std::vector<Vertex>& tris, Vec2 p) {
    int n = 0;
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        Vec2 a = tris[i].position, b = tris[i + 1].position, c = tris[i + 2].position;
        // The sign of each cross product tells on which side of an edge p lies. Mixed signs mean
        // outside, and this works for both windings. A zero counts as inside, so a point on an
        // edge shared by two triangles is counted twice.
        float d1 = Vec2::Cross(b - a, p - a), d2 = Vec2::Cross(c - b, p - b), d3 = Vec2::Cross(a - c, p - c);
        bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) ++n;
    }
    return n;
}
}  // namespace

TEST(RenderShapeTessellator, ConcavePolygonCoversExactlyItsArea) {
    // An L shape, 3 x 3 with the upper-right 2 x 2 cut away (area 5), in both windings.
    std::vector<Vec2> l = {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
    for (bool reversed : {false, true}) {
        std::vector<Vec2> loop = l;
        if (reversed) std::reverse(loop.begin(), loop.end());
        std::vector<Vertex> tris = ST::Polygon(loop, Color::White());
        EXPECT_EQ(tris.size(), 12u) << "n - 2 triangles";
        // The bottom strip of 3 x 1 and the column of 1 x 2 above it add up to 5.
        EXPECT_NEAR(ST::TriangleArea(tris), 5.0f, 1e-4f);
        EXPECT_EQ(Coverage(tris, {0.5f, 2.5f}), 1);
        EXPECT_EQ(Coverage(tris, {2.5f, 0.5f}), 1);
        EXPECT_EQ(Coverage(tris, {2.0f, 2.0f}), 0) << "the notch stays empty";
    }
}

TEST(RenderShapeTessellator, StarAndDegenerateLoops) {
    std::vector<Vec2> star;
    // Ten corners 36 degrees apart, starting at the top, alternate between radius 1 and 0.5 to
    // give five points.
    for (int i = 0; i < 10; ++i) {
        float a = (90.0f + 36.0f * static_cast<float>(i)) * Deg2Rad;
        float r = i % 2 ? 0.5f : 1.0f;
        star.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    std::vector<Vertex> tris = ST::Polygon(star, Color::White());
    // SignedArea2 returns twice the area with a sign that depends on the winding, hence the fabs
    // and the halving.
    EXPECT_NEAR(ST::TriangleArea(tris), std::fabs(ST::SignedArea2(star)) / 2.0f, 1e-4f);
    EXPECT_EQ(Coverage(tris, {0.8f, 0.75f}), 0) << "between two points of the star";

    std::vector<Vertex> out;
    EXPECT_FALSE(ST::FillPolygon(std::vector<Vec2>{{0, 0}, {1, 1}}, Color::White(), out));
    EXPECT_FALSE(ST::FillPolygon(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}}, Color::White(), out)) << "collinear";
    // Both refused loops must leave the output untouched.
    EXPECT_TRUE(out.empty());
}

TEST(RenderShapeTessellator, ShapesHaveTheirGeometricAreas) {
    struct Case {
        const char* name;
        std::vector<Vertex> tris;
        float area;
        float tolerance;
    };
    // The expected areas come from plain geometry: the ring is Pi * (4 - 1), the capsule a 2 x 2
    // square plus a unit circle, and the strip 4 * 0.5 + 3 * 0.5. The tolerance is a fraction of
    // the area, since curves are approximated by straight segments.
    const Case cases[] = {
        {"circle", ST::Circle({3, 4}, 2.0f, Color::White(), 128), Pi * 4.0f, 0.02f},
        {"ring", ST::Ring({0, 0}, 1.0f, 2.0f, Color::White(), 128), Pi * 3.0f, 0.02f},
        {"rounded rect", ST::RoundedRect({0, 0}, {4, 2}, 0.5f, Color::White(), 16), 8.0f - (4.0f - Pi) * 0.25f, 0.01f},
        {"capsule", ST::Capsule({-1, 0}, {1, 0}, 1.0f, Color::White(), 64), 4.0f + Pi, 0.02f},
        {"line strip", ST::LineStrip(std::vector<Vec2>{{0, 0}, {4, 0}, {4, 3}}, 0.5f, Color::White()), 3.5f, 0.01f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ST::TriangleArea(c.tris), c.area, c.area * c.tolerance) << c.name;
    }
    // Rounded corners never exceed half the shorter side.
    std::vector<Vec2> pill = ST::RoundedRectOutline({0, 0}, {4, 2}, 5.0f, 8);
    for (Vec2 p : pill) EXPECT_LE(std::fabs(p.y), 1.0f + 1e-5f);
}
