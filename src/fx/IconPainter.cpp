/*
 * Maps icon names to painter functions and rasterises them into pixel canvases. Table holds the
 * entries, and Names, Has, IsTintable and Paint all read from it, so a new icon needs an entry
 * there. Paint runs the chosen painter twice on one canvas through a Neon pen, first in glow mode
 * and then in core mode; the painters do not check which pass is running. Within the core pass
 * later calls cover earlier ones, so the order of calls in a painter is its stacking order. Sprite
 * wraps Paint in the shared texture cache.
 */
#include "fx/IconPainter.h"

#include <cmath>
#include <functional>
#include <set>
#include <utility>

#include "fx/ProceduralTextures.h"
#include "platform/core/Log.h"

namespace Quorvel::IconPainter {

using Engine::Color;
using Engine::Vec2;
using Points = std::vector<Vec2>;

namespace {

// Takes 0xRRGGBB; the byte casts keep the low 8 bits of each shift, so 0x4FE8FF gives red 79,
// green 232, blue 255.
constexpr Color Hex(std::uint32_t rgb) {
    return Color::FromBytes(static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                            static_cast<std::uint8_t>(rgb));
}
const Color White = Color::White();

// Draws in a 100 x 100 design space (y down). Every icon is painted twice: a
// glow pass of wide faint strokes, then the core pass of dark fills, bright
// strokes and a whitened centre line on the thicker ones, so the glow never
// dims a stroke drawn before it.
class Neon {
public:
    // k is pixels per design unit, taken from the width alone: a 128 pixel canvas gives 1.28. The
    // pen keeps a reference, so the canvas must outlive it.
    Neon(PixelCanvas& canvas, bool glowPass)
        : canvas(canvas), glow(glowPass), k(static_cast<float>(canvas.Width()) / 100.0f) {}

    // The current colour; the faint, dark and hot shades are derived from it at each draw, so a
    // change affects only later calls.
    Color Ink = White;

    void Line(Vec2 a, Vec2 b, float w) { Stroke({a, b}, false, w); }
    void Stroke(const Points& points, bool closed, float w) {
        const Points p = Scaled(points);
        if (glow) {
            // The glow widens the stroke by a fixed amount: width 5 at k = 1.28 becomes 6.4 +
            // 11.52 = 17.92 pixels.
            canvas.Stroke(p, closed, w * k + GlowWidth(), Faint());
            return;
        }
        canvas.Stroke(p, closed, w * k, Ink);
        // Strokes under 4 units skip the whitened centre, which would be less than 1.4 units wide.
        if (w >= 4.0f) canvas.Stroke(p, closed, w * k * 0.35f, Hot());
    }
    // Fills before stroking so the dark interior does not cover the inner half of the outline.
    void Poly(const Points& points, float w) {
        Fill(points);
        Stroke(points, true, w);
    }
    /// A dark fill of the ink's colour (core pass only).
    void Fill(const Points& points) {
        if (!glow) canvas.Polygon(Scaled(points), Dark());
    }
    // Solid ink with no outline. Like Fill it leaves the glow pass empty, so such a shape has no
    // halo of its own.
    void FillBright(const Points& points) {
        if (!glow) canvas.Polygon(Scaled(points), Ink);
    }
    void Ring(Vec2 c, float r, float w) {
        if (glow) {
            canvas.Ring(c * k, r * k, w * k + GlowWidth(), Faint());
            return;
        }
        canvas.Ring(c * k, r * k, w * k, Ink);
        if (w >= 4.0f) canvas.Ring(c * k, r * k, w * k * 0.35f, Hot());
    }
    void Disc(Vec2 c, float r) {
        if (!glow) canvas.Disc(c * k, r * k, Dark());
    }
    // The dark disc hides most of what was drawn under it, which lets painters run handles and
    // spikes beneath a ball and have them appear to stop at its rim.
    void Ball(Vec2 c, float r, float w) {
        Disc(c, r);
        Ring(c, r, w);
    }
    void Dot(Vec2 c, float r) {
        if (glow) {
            // Half the glow width is added to the radius because a stroke's extra width is
            // likewise split between its two sides.
            canvas.Disc(c * k, r * k + GlowWidth() * 0.5f, Faint(), 3.0f * k);
            return;
        }
        canvas.Disc(c * k, r * k, Ink);
        canvas.Disc(c * k, r * k * 0.5f, Hot());
    }
    void Arc(Vec2 c, float r, float from, float to, float w) {
        if (glow) {
            canvas.Arc(c * k, r * k, from, to, w * k + GlowWidth(), Faint());
            return;
        }
        canvas.Arc(c * k, r * k, from, to, w * k, Ink);
        if (w >= 4.0f) canvas.Arc(c * k, r * k, from, to, w * k * 0.35f, Hot());
    }
    // Unlike the other outlines, a box gets no whitened centre line, however wide its frame is.
    void Box(Vec2 min, Vec2 max, float radius, float w) {
        if (glow) {
            canvas.RoundedFrame(min * k, max * k, radius * k, w * k + GlowWidth(), Faint());
            return;
        }
        canvas.RoundedBox(min * k, max * k, radius * k, Dark());
        canvas.RoundedFrame(min * k, max * k, radius * k, w * k, Ink);
    }

private:
    // Converts design points to pixels; widths and radii are multiplied by k separately at the
    // draw calls.
    Points Scaled(const Points& points) const {
        Points out;
        out.reserve(points.size());
        for (const Vec2& p : points) out.push_back(p * k);
        return out;
    }
    float GlowWidth() const { return 9.0f * k; }
    Color Faint() const { return Ink.WithAlpha(0.22f); }
    // Keeps a trace of the ink's hue with a slight lean to blue: white becomes 0.18, 0.18, 0.24.
    // The 0.92 alpha lets a little of the layer below show through.
    Color Dark() const { return Color{Ink.r * 0.16f + 0.02f, Ink.g * 0.16f + 0.02f, Ink.b * 0.2f + 0.04f, 0.92f}; }
    // Mixes 45% ink with 55% white, so ink channels in 0 to 1 cannot push the result above 1.
    Color Hot() const { return Color{0.55f + Ink.r * 0.45f, 0.55f + Ink.g * 0.45f, 0.55f + Ink.b * 0.45f, 0.9f}; }

    PixelCanvas& canvas;
    bool glow;
    float k;
};

// Corners of a regular polygon. As y points down, angles grow clockwise on screen and -90 is the
// top: centre (50, 50), radius 42, six sides from -90 starts at (50, 8) and goes on to about
// (86.4, 29).
Points Regular(Vec2 c, float r, int sides, float startDeg) {
    Points p;
    for (int i = 0; i < sides; ++i) {
        const float a = (startDeg + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * Engine::Deg2Rad;
        p.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return p;
}

// Alternates outer and inner corners, beginning with an outer one at startDeg. Four points give
// eight corners 45 degrees apart.
Points StarShape(Vec2 c, float outer, float inner, int points, float startDeg) {
    Points p;
    for (int i = 0; i < points * 2; ++i) {
        const float a = (startDeg + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * Engine::Deg2Rad;
        const float r = i % 2 == 0 ? outer : inner;
        p.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return p;
}

// Samples an elliptical arc in degrees, both ends included, so 20 steps give 21 points. A `to`
// below `from` walks the arc backwards, which callers use to close outlines. Steps must be above
// zero, since it is the divisor.
Points ArcPoints(Vec2 c, float rx, float ry, float from, float to, int steps) {
    Points p;
    for (int i = 0; i <= steps; ++i) {
        const float a = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * Engine::Deg2Rad;
        p.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
    }
    return p;
}

// Takes the first list by value and appends to that copy. The points stay in the given order, so
// the two parts must follow on from each other or the outline crosses itself.
Points Join(Points a, const Points& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Spikes around a circle: a triangle per spike with its base on the circle.
void Spikes(Neon& n, Vec2 c, float r, float length, int count, float startDeg, float w) {
    for (int i = 0; i < count; ++i) {
        const float a = startDeg + 360.0f * static_cast<float>(i) / static_cast<float>(count);
        const auto at = [&](float deg, float radius) {
            return Vec2{c.x + std::cos(deg * Engine::Deg2Rad) * radius, c.y + std::sin(deg * Engine::Deg2Rad) * radius};
        };
        // The base spans 28 degrees and sits one unit inside the circle. Callers draw the ball
        // afterwards, so its fill and rim hide the bases.
        n.Poly({at(a - 14.0f, r - 1.0f), at(a, r + length), at(a + 14.0f, r - 1.0f)}, w);
    }
}

// A lightning bolt centred on c, 24 * s tall and 14 * s wide; a scale of 1.5 gives 36 by 21 units.
void Bolt(Neon& n, Vec2 c, float s, float w) {
    n.Poly({{c.x + 2 * s, c.y - 12 * s},
            {c.x - 7 * s, c.y + 2 * s},
            {c.x - 1 * s, c.y + 2 * s},
            {c.x - 3 * s, c.y + 12 * s},
            {c.x + 7 * s, c.y - 2 * s},
            {c.x + 1 * s, c.y - 2 * s}},
           w);
}

using Painter = std::function<void(Neon&)>;

// One icon. The painter is run once per pass, so it must issue the same calls both times and keep
// no state between runs.
struct Entry {
    std::string name;
    bool tintable;
    Painter paint;
};

// ---- Items ----

void Clock(Neon& n) {
    n.Ink = Hex(0x4FE8FF);
    n.Ball({50, 52}, 33, 6);
    n.Line({50, 12}, {50, 19}, 6);
    n.Line({42, 12}, {58, 12}, 5);
    // Four hour marks, 25 units from the centre and so inside the 33 unit rim; the first lands at
    // (75, 52).
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * 90.0f * Engine::Deg2Rad;
        n.Dot({50 + std::cos(a) * 25, 52 + std::sin(a) * 25}, 2.5f);
    }
    n.Line({50, 52}, {50, 33}, 5);
    n.Line({50, 52}, {64, 60}, 5);
    n.Dot({50, 52}, 4);
}

void Shoe(Neon& n) {
    n.Ink = Hex(0x5CFF8A);
    n.Poly({{22, 34}, {38, 34}, {44, 48}, {68, 54}, {82, 62}, {84, 74}, {20, 74}}, 5);
    n.Line({20, 66}, {84, 66}, 3);
    n.Line({40, 44}, {48, 40}, 3);
    n.Line({44, 52}, {52, 47}, 3);
    n.Line({6, 44}, {16, 44}, 4);
    n.Line({3, 56}, {14, 56}, 4);
}

void Ingot(Neon& n) {
    n.Ink = Hex(0xFFC83A);
    n.Poly({{14, 72}, {26, 40}, {74, 40}, {86, 72}}, 5);
    n.Line({26, 40}, {32, 52}, 3);
    n.Line({74, 40}, {68, 52}, 3);
    n.Line({32, 52}, {68, 52}, 3);
    n.Line({38, 46}, {50, 46}, 3);
    n.Dot({78, 26}, 3);
    n.Line({78, 18}, {78, 34}, 2);
    n.Line({70, 26}, {86, 26}, 2);
}

void Magnifier(Neon& n) {
    n.Ink = Hex(0x9FE8FF);
    n.Line({60, 60}, {84, 84}, 11);
    n.Ball({42, 42}, 24, 6);
    n.Arc({42, 42}, 15, 190, 260, 4);
}

void Wing(Neon& n) {
    n.Ink = Hex(0xE4F4FF);
    n.Poly({{16, 74},
            {22, 46},
            {40, 26},
            {66, 16},
            {88, 16},
            {80, 28},
            {88, 32},
            {76, 42},
            {82, 48},
            {68, 56},
            {72, 62},
            {50, 68}},
           5);
    n.Line({22, 68}, {68, 26}, 3);
    n.Line({36, 64}, {76, 36}, 2.5f);
    n.Line({50, 62}, {74, 48}, 2.5f);
}

void Heart(Neon& n) {
    n.Ink = Hex(0xFF4D7A);
    Points heart;
    // Samples a parametric heart curve at 48 points; the scale of 2.2 stretches it to about 35
    // units either side of the centre. The formula has y up, hence the minus: t = 0 gives the
    // notch at (50, 39), t = pi the tip at (50, 87.4).
    for (int i = 0; i < 48; ++i) {
        const float t = 2.0f * Engine::Pi * static_cast<float>(i) / 48.0f;
        const float x = 16.0f * std::pow(std::sin(t), 3.0f);
        const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        heart.push_back({50 + x * 2.2f, 50 - y * 2.2f});
    }
    n.Poly(heart, 6);
    n.Arc({36, 38}, 9, 190, 260, 4);
}

void Hamburger(Neon& n) {
    n.Ink = Hex(0xFFB347);
    // The half ellipse from 180 to 360 degrees passes over the top at y = 20, and the two extra
    // points close the bun with a flat base.
    n.Poly(Join(ArcPoints({50, 44}, 34, 24, 180, 360, 20), {{84, 46}, {16, 46}}), 5);
    n.Dot({38, 32}, 2);
    n.Dot({52, 27}, 2);
    n.Dot({64, 34}, 2);
    Points lettuce;
    // A zigzag of 13 points from x = 14 to x = 86, alternating between y = 54 and y = 60.
    for (int i = 0; i <= 12; ++i) lettuce.push_back({14.0f + 6.0f * i, i % 2 == 0 ? 54.0f : 60.0f});
    n.Ink = Hex(0x7DFF6A);
    n.Stroke(lettuce, false, 4);
    n.Ink = Hex(0xFF7A4D);
    n.Box({16, 60}, {84, 68}, 4, 4);
    n.Ink = Hex(0xFFB347);
    n.Box({18, 70}, {82, 82}, 6, 5);
}

void Slowen(Neon& n) {
    n.Ink = Hex(0xB48CFF);
    Points spiral;
    // The angle reaches 4.8 pi, or 2.4 turns, while the radius grows from 4 to 28 units, the
    // radius of the shell disc drawn beneath it.
    for (int i = 0; i <= 60; ++i) {
        const float t = static_cast<float>(i) / 60.0f;
        const float a = t * 3.0f * Engine::Pi * 1.6f;
        const float r = 4.0f + t * 24.0f;
        spiral.push_back({56 + std::cos(a) * r, 46 + std::sin(a) * r});
    }
    n.Disc({56, 46}, 28);
    n.Stroke(spiral, false, 5);
    n.Poly({{12, 78}, {20, 66}, {40, 70}, {86, 72}, {86, 80}, {14, 82}}, 5);
    n.Line({18, 66}, {12, 52}, 3);
    n.Dot({12, 52}, 3);
}

// The second ball is drawn over the first, and its dark fill hides the overlap so it reads as the
// nearer one.
void Clone(Neon& n) {
    n.Ink = Hex(0xFFC14D);
    n.Ball({62, 58}, 22, 5);
    n.Ink = Hex(0x4FE8FF);
    n.Ball({38, 42}, 22, 6);
    n.Arc({38, 42}, 13, 190, 260, 4);
}

// The spikes reach 40 units from the centre, twice the ball's radius, and go first so the ball
// covers their bases.
void Thorn(Neon& n) {
    n.Ink = Hex(0x7DFF6A);
    Spikes(n, {50, 50}, 20, 20, 8, -90, 4);
    n.Ball({50, 50}, 20, 6);
    n.Dot({50, 50}, 5);
}

void Battery(Neon& n) {
    n.Ink = Hex(0xC8FF4D);
    n.Box({14, 30}, {80, 70}, 8, 6);
    n.Box({80, 42}, {90, 58}, 3, 4);
    n.FillBright({{22, 38}, {36, 38}, {36, 62}, {22, 62}});
    n.FillBright({{40, 38}, {54, 38}, {54, 62}, {40, 62}});
    n.Ink = Hex(0xFFFFFF);
    // The bolt spans about x = 59.7 to 72.3, which keeps it between the second charge cell and the
    // right wall.
    Bolt(n, {66, 50}, 0.9f, 2.5f);
}

void Mace(Neon& n) {
    n.Ink = Hex(0xFF8A3D);
    n.Line({24, 84}, {50, 54}, 8);
    n.Line({18, 78}, {30, 90}, 6);
    Spikes(n, {62, 38}, 17, 13, 8, -22.5f, 3.5f);
    n.Ball({62, 38}, 17, 6);
}

void Ninja(Neon& n) {
    n.Ink = Hex(0xD0D8FF);
    n.Poly(StarShape({50, 50}, 40, 12, 4, -45), 5);
    n.Ring({50, 50}, 7, 4);
}

// The flame comes first so the body overlaps it; the two fins follow the body and lie on top.
void Missile(Neon& n) {
    n.Ink = Hex(0xFF9F45);
    n.Poly({{18, 82}, {24, 66}, {34, 76}}, 3);
    n.Ink = Hex(0xFF5A4D);
    // Body along the diagonal from bottom-left to top-right.
    n.Poly({{30, 62}, {64, 28}, {84, 16}, {72, 36}, {38, 70}}, 5);
    n.Poly({{36, 52}, {24, 52}, {16, 62}, {30, 62}}, 4);
    n.Poly({{48, 64}, {48, 76}, {38, 84}, {38, 70}}, 4);
    n.Dot({66, 32}, 3);
}

void Knife(Neon& n) {
    n.Ink = Hex(0xCFE8FF);
    n.Poly({{20, 80}, {66, 26}, {84, 14}, {74, 36}, {30, 86}}, 5);
    n.Ink = Hex(0xFF9F45);
    n.Line({24, 72}, {36, 86}, 7);
    n.Line({12, 92}, {26, 80}, 9);
}

void Axe(Neon& n) {
    n.Ink = Hex(0xFF9F45);
    n.Line({22, 88}, {64, 18}, 8);
    n.Ink = Hex(0xCFE8FF);
    // The arc runs from 60 down to -60 degrees, from about (79, 52.8) to (79, 11.2), because the
    // two leading points end at the lower side. Walked the other way, the outline would cross
    // itself.
    n.Poly(Join({{56, 24}, {66, 38}}, ArcPoints({68, 32}, 22, 24, 60, -60, 10)), 5);
}

void Elecball(Neon& n) {
    n.Ink = Hex(0x4DC3FF);
    n.Ball({50, 50}, 28, 6);
    n.Arc({50, 50}, 40, 200, 250, 3);
    n.Arc({50, 50}, 40, 20, 70, 3);
    n.Ink = Hex(0xFFF36B);
    Bolt(n, {50, 50}, 1.5f, 3);
}

void Satelite(Neon& n) {
    n.Ink = Hex(0x9FA8FF);
    n.Arc({50, 50}, 38, 0, 360, 2.5f);
    n.Ink = Hex(0x4FE8FF);
    n.Box({10, 40}, {34, 60}, 3, 4);
    n.Box({66, 40}, {90, 60}, 3, 4);
    n.Line({22, 40}, {22, 60}, 2);
    n.Line({78, 40}, {78, 60}, 2);
    n.Ink = Hex(0xE4F4FF);
    // The strut runs straight through the middle; the ball drawn next covers its centre.
    n.Line({34, 50}, {66, 50}, 4);
    n.Ball({50, 50}, 11, 5);
    n.Line({50, 39}, {50, 26}, 3);
    n.Dot({50, 24}, 3);
}

void Laser(Neon& n) {
    n.Ink = Hex(0xFF3FA4);
    // The beam starts at x = 40, inside the housing that ends at 44, so the housing drawn later
    // covers the start and no gap shows.
    n.Line({40, 50}, {92, 50}, 9);
    n.Ring({86, 50}, 7, 2.5f);
    n.Ink = Hex(0xD0D8FF);
    n.Poly({{10, 36}, {34, 36}, {44, 44}, {44, 56}, {34, 64}, {10, 64}}, 5);
    n.Line({18, 44}, {30, 44}, 2.5f);
    n.Line({18, 56}, {30, 56}, 2.5f);
}

void Bomb(Neon& n) {
    n.Ink = Hex(0xFF6B4D);
    n.Ball({44, 58}, 28, 6);
    n.Box({56, 26}, {70, 36}, 2, 4);
    n.Arc({44, 58}, 18, 195, 245, 4);
    n.Ink = Hex(0xFFD84D);
    n.Stroke(ArcPoints({74, 20}, 10, 10, 180, 90, 8), false, 3);
    n.Poly(StarShape({76, 12}, 9, 3.5f, 4, 0), 2);
}

// The outer arc goes from 50 to 310 degrees through the left side and the inner one returns from
// 290 to 70. At mid-height the rims are at x = 14 and x = 36, so the moon is 22 units thick there.
void Crescent(Neon& n) {
    n.Ink = Hex(0xFFE27A);
    // The outer rim round the left, back along a smaller circle shifted right.
    n.Poly(Join(ArcPoints({50, 50}, 36, 36, 50, 310, 30), ArcPoints({66, 50}, 30, 30, 290, 70, 26)), 5);
    n.Dot({72, 72}, 3);
    n.Dot({82, 58}, 2);
}

void Drill(Neon& n) {
    n.Ink = Hex(0x7DF9FF);
    n.Poly({{30, 30}, {70, 30}, {50, 92}}, 5);
    n.Line({34, 42}, {64, 50}, 3);
    n.Line({38, 56}, {60, 62}, 3);
    n.Line({43, 70}, {56, 74}, 3);
    n.Ink = Hex(0xFFC83A);
    // Painted after the cone so the chuck overlaps its flat top edge at y = 30.
    n.Box({26, 10}, {74, 30}, 4, 5);
    n.Line({50, 10}, {50, 4}, 5);
}

void Powerup(Neon& n) {
    n.Ink = Hex(0xFF7A1A);
    n.Poly({{50, 8}, {74, 34}, {88, 62}, {74, 86}, {50, 94}, {26, 86}, {12, 62}, {26, 34}}, 4);
    n.Ink = Hex(0xFFD84D);
    // Two matching chevrons, the second 18 units below the first.
    n.Stroke({{30, 60}, {50, 40}, {70, 60}}, false, 7);
    n.Stroke({{30, 78}, {50, 58}, {70, 78}}, false, 7);
    n.Dot({50, 24}, 4);
}

// ---- Grades: a badge with one to five pips, and a cube with its grade's facets ----

void GradeBadge(Neon& n, int pips) {
    n.Ink = White;
    n.Poly(Regular({50, 50}, 42, 6, -90), 6);
    const float spacing = 15.0f;
    for (int i = 0; i < pips; ++i) {
        // Centres the row on x = 50 for any pip count: one pip sits at 50, five at 20, 35, 50, 65
        // and 80, which still fit in a badge about 73 units wide.
        const float x = 50.0f + (static_cast<float>(i) - static_cast<float>(pips - 1) * 0.5f) * spacing;
        n.Dot({x, 50}, 5);
    }
}

// Grade counts from 0 here, while GradeBadge takes a pip count from 1. The details add up, so
// grade 4 also has those of grades 1 to 3.
void GradeCube(Neon& n, int grade) {
    n.Ink = White;
    const Vec2 c{50, 50};
    const Points hex = Regular(c, 42, 6, -90);
    n.Poly(hex, 5);
    // Joining the centre to every second corner, from the top one on, splits the hexagon into
    // three faces that read as a cube.
    n.Line(c, hex[0], 3.5f);
    n.Line(c, hex[2], 3.5f);
    n.Line(c, hex[4], 3.5f);
    // Higher grades cut more facets into the faces and light the corners.
    if (grade >= 1) n.Dot(c, 5);
    if (grade >= 2) {
        // Each line runs parallel to a cube edge, between the midpoints of a face's diagonal and
        // of one outer side; the first goes from about (68.2, 39.5) to (68.2, 18.5).
        n.Line((c + hex[1]) * 0.5f, (hex[0] + hex[1]) * 0.5f, 2.5f);
        n.Line((c + hex[3]) * 0.5f, (hex[2] + hex[3]) * 0.5f, 2.5f);
        n.Line((c + hex[5]) * 0.5f, (hex[4] + hex[5]) * 0.5f, 2.5f);
    }
    if (grade >= 3) {
        // Odd corners are the ones without an inner edge, so these dots mark the far corner of
        // each face.
        for (int i = 1; i < 6; i += 2) n.Dot(hex[static_cast<std::size_t>(i)], 4);
    }
    if (grade >= 4) n.Poly(StarShape(c, 12, 5, 4, -90), 2);
}

// ---- Abilities ----

void Hourglass(Neon& n) {
    n.Ink = White;
    n.Poly({{28, 18}, {72, 18}, {54, 50}, {72, 82}, {28, 82}, {46, 50}}, 5);
    n.Line({22, 14}, {78, 14}, 6);
    n.Line({22, 86}, {78, 86}, 6);
    // Sand in the lower bulb only; being a bright fill, it is added in the core pass.
    n.FillBright({{38, 78}, {62, 78}, {50, 64}});
}

void HyperShot(Neon& n) {
    n.Ink = White;
    n.Line({22, 78}, {70, 30}, 7);
    n.Poly({{58, 24}, {80, 20}, {76, 42}}, 4);
    n.Ball({22, 78}, 10, 5);
    n.Line({14, 52}, {26, 52}, 3);
    n.Line({46, 88}, {46, 76}, 3);
}

void CoinStack(Neon& n) {
    n.Ink = White;
    for (int i = 0; i < 3; ++i) {
        // Boxes are 16 units high but only 14 apart, at y = 74, 60 and 46, so each overlaps the
        // one below by 2 units.
        const float y = 74.0f - 14.0f * static_cast<float>(i);
        n.Box({18, y - 8}, {66, y + 8}, 8, 4);
    }
    n.Ball({70, 34}, 16, 5);
    n.Line({70, 26}, {70, 42}, 4);
}

void Crosshair(Neon& n) {
    n.Ink = White;
    n.Ring({50, 50}, 30, 5);
    n.Line({50, 8}, {50, 30}, 5);
    n.Line({50, 70}, {50, 92}, 5);
    n.Line({8, 50}, {30, 50}, 5);
    n.Line({70, 50}, {92, 50}, 5);
    n.Dot({50, 50}, 7);
}

void Speed(Neon& n) {
    n.Ink = White;
    n.Stroke({{26, 22}, {50, 50}, {26, 78}}, false, 8);
    n.Stroke({{52, 22}, {76, 50}, {52, 78}}, false, 8);
    n.Line({6, 50}, {20, 50}, 4);
}

// ---- Currencies ----

void Coin(Neon& n, float w) {
    n.Ink = Hex(0xFFC83A);
    n.Ball({50, 50}, 38, w);
    n.Ring({50, 50}, 26, w * 0.5f);
    n.Poly(StarShape({50, 50}, 15, 6.5f, 5, -90), w * 0.5f);
}

// The facet widths are fractions of w. At 9 they come to 4.95 and 4.05, just enough for the
// whitened centre; at 6 they stay below the limit.
void Gem(Neon& n, float w) {
    n.Ink = Hex(0x66E0FF);
    const Points outline{{28, 22}, {72, 22}, {90, 42}, {50, 88}, {10, 42}};
    n.Poly(outline, w);
    n.Line({10, 42}, {90, 42}, w * 0.55f);
    n.Stroke({{28, 22}, {38, 42}, {50, 88}}, false, w * 0.45f);
    n.Stroke({{72, 22}, {62, 42}, {50, 88}}, false, w * 0.45f);
    n.Stroke({{38, 42}, {50, 22}, {62, 42}}, false, w * 0.45f);
}

void AdPlay(Neon& n) {
    n.Ink = Hex(0xFF5FD2);
    n.Box({10, 22}, {90, 78}, 12, 5);
    n.Ink = White;
    n.Poly({{40, 34}, {66, 50}, {40, 66}}, 4);
}

void PlayCount(Neon& n) {
    n.Ink = Hex(0x7DFF6A);
    n.Ball({40, 56}, 24, 6);
    n.Arc({40, 56}, 14, 190, 260, 4);
    n.Ink = White;
    n.Line({76, 14}, {76, 38}, 6);
    n.Line({64, 26}, {88, 26}, 6);
}

void Trophy(Neon& n) {
    n.Ink = Hex(0xFFD84D);
    // The bowl's arc goes from the right rim through (50, 62) to the left one, following on from
    // the top edge, which is listed left to right. The stem starts at that lowest point.
    n.Poly(Join({{24, 14}, {76, 14}}, ArcPoints({50, 36}, 26, 26, 0, 180, 14)), 5);
    n.Arc({24, 32}, 12, 90, 270, 4);
    n.Arc({76, 32}, 12, -90, 90, 4);
    n.Line({50, 62}, {50, 76}, 6);
    n.Box({30, 76}, {70, 88}, 3, 5);
    n.Dot({50, 34}, 5);
}

// The fallback for unknown names. It has no table entry, so Names does not list it and Has does
// not report it.
void Unknown(Neon& n) {
    n.Ink = Color{0.6f, 0.65f, 0.75f, 1.0f};
    n.Ring({50, 50}, 34, 5);
    n.Arc({50, 40}, 12, 180, 405, 5);
    n.Line({50, 52}, {50, 60}, 5);
    n.Dot({50, 72}, 4);
}

// Built once on first use and constant afterwards, so pointers to its entries stay valid. The
// strings are the public names and may differ from the function names, as with "Snail" and Slowen;
// the order here is the order Names returns.
const std::vector<Entry>& Table() {
    static const std::vector<Entry> table = [] {
        std::vector<Entry> t = {
            {"Clock", false, Clock},
            {"Shoe", false, Shoe},
            {"Ingot", false, Ingot},
            {"Magnifier", false, Magnifier},
            {"Wing", false, Wing},
            {"Heart", false, Heart},
            {"Hamburger", false, Hamburger},
            {"Snail", false, Slowen},
            {"Clone", false, Clone},
            {"Thorn", false, Thorn},
            {"Battery", false, Battery},
            {"Mace", false, Mace},
            {"NinjaStar", false, Ninja},
            {"Missile", false, Missile},
            {"Knife", false, Knife},
            {"Axe", false, Axe},
            {"ElecBall", false, Elecball},
            {"Satellite", false, Satelite},
            {"Laser", false, Laser},
            {"Bomb", false, Bomb},
            {"Crescent", false, Crescent},
            {"Drill", false, Drill},
            {"PowerUp", false, Powerup},
            {"Hourglass", true, Hourglass},
            {"HyperShot", true, HyperShot},
            {"CoinStack", true, CoinStack},
            {"Crosshair", true, Crosshair},
            {"Speed", true, Speed},
            {"Coin", false, [](Neon& n) { Coin(n, 6); }},
            {"CoinPrice", false, [](Neon& n) { Coin(n, 9); }},
            {"Gem", false, [](Neon& n) { Gem(n, 6); }},
            {"GemPrice", false, [](Neon& n) { Gem(n, 9); }},
            {"AdPlay", false, AdPlay},
            {"PlayCount", false, PlayCount},
            {"Trophy", false, Trophy},
        };
        // Grade entries are named after the grade: "Grade<Grade>" (badge) and "Cube<Grade>".
        const char* grades[] = {"Normal", "Magic", "Rare", "Unique", "Special"};
        for (int g = 0; g < 5; ++g) {
            // g is captured by value, since the painter runs long after the loop has ended.
            // "GradeRare", at g = 2, gets three pips.
            t.push_back({std::string("Grade") + grades[g], true, [g](Neon& n) { GradeBadge(n, g + 1); }});
            t.push_back({std::string("Cube") + grades[g], true, [g](Neon& n) { GradeCube(n, g); }});
        }
        return t;
    }();
    return table;
}

// An exact, case-sensitive linear search; returns null when nothing matches.
const Entry* Find(std::string_view name) {
    for (const Entry& e : Table()) {
        if (name == e.name) return &e;
    }
    return nullptr;
}

}  // namespace

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Entry& e : Table()) out.push_back(e.name);
        return out;
    }();
    return names;
}

bool Has(std::string_view name) {
    return Find(name) != nullptr;
}

// False for an unknown name too, which suits the question ring, as it is painted in its own grey.
bool IsTintable(std::string_view name) {
    const Entry* e = Find(name);
    return e && e->tintable;
}

PixelCanvas Paint(std::string_view name, int size) {
    PixelCanvas canvas(size, size);
    const Entry* e = Find(name);
    // The whole glow pass must come first, or halos would wash over finished strokes. A fresh pen
    // for each pass also resets the ink to white.
    for (bool glowPass : {true, false}) {
        Neon pen(canvas, glowPass);
        if (e) {
            e->paint(pen);
        } else {
            Unknown(pen);
        }
    }
    return canvas;
}

Engine::UISprite Sprite(std::string_view name) {
    if (!Has(name)) {
        static std::set<std::string, std::less<>> reported;
        // The insert succeeds only the first time a name is seen, so repeated requests for a
        // missing icon do not fill the log.
        if (reported.emplace(name).second) {
            Engine::Log::Warning("Icons", "no icon is named '{}'; a question mark is shown", name);
        }
    }
    const std::string key = "Icon." + std::string(name);
    // The prefix keeps icon keys apart from other entries in the shared cache. The lambda owns a
    // copy of the name, so it does not depend on the caller's view staying alive.
    const Engine::TextureId id = ProceduralTextures::Get(key, [n = std::string(name)] { return Paint(n); });
    if (!id) return Engine::UISprite::Flat();
    // Must match the size Paint used above, which is its default; change one and the other has to
    // follow.
    const float size = static_cast<float>(DefaultSize);
    return Engine::UISprite::FromTexture(id, {size, size});
}

}  // namespace Quorvel::IconPainter
