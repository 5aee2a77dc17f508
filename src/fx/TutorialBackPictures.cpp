/*
 * Pairs four painter functions with names and canvas sizes in one table. Sprite looks a name up,
 * lets the shared texture cache run the painter when the key is new, and returns a sprite sized at
 * 64 pixels per world unit. The painters work in canvas pixels with y growing downward, and what
 * they draw later lands on top of what they drew before.
 */
#include "fx/TutorialBackPictures.h"

#include <array>
#include <cmath>
#include <string>

#include "fx/ChapterSkinTextures.h"
#include "fx/ProceduralTextures.h"

namespace Quorvel::TutorialBackPictures {
namespace {

using Engine::Color;
using Engine::Vec2;

constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float PixelsPerUnit = 64.0f;

Color Alpha(float a) {
    return {1.0f, 1.0f, 1.0f, a};
}

// The head is a triangle measured in line widths, and it reaches past `to`: for a width of 10 the
// tip lies 16 beyond it, the back corners 14 behind it and 17 to either side. `from` and `to` must
// differ, since the head takes its direction from them.
void Arrow(PixelCanvas& c, Vec2 from, Vec2 to, float width, Color color) {
    c.Line(from, to, width, color);
    const Vec2 d = (to - from).Normalized();
    const Vec2 side{-d.y, d.x};
    c.Polygon({to + d * (width * 1.6f), to - d * (width * 1.4f) + side * (width * 1.7f),
               to - d * (width * 1.4f) - side * (width * 1.7f)},
              color);
}

void Hand(PixelCanvas& c, Vec2 at, float r) {
    c.Ring(at, r, r * 0.18f, White);
    c.Disc(at, r * 0.45f, Alpha(0.8f));
}

// A ball at the catch zone, a finger pulling down from it, and the shot going up.
PixelCanvas Launch() {
    PixelCanvas c(512, 512);
    const Vec2 ball{256, 250};
    // Five dots lead down from the ball and fade on the way: the first is at y 250 + 46 = 296 with
    // alpha 0.78, the last at y 400 with alpha 0.3.
    for (int k = 1; k <= 5; ++k) c.Disc(ball + Vec2{0, 26.0f * k + 20}, 7, Alpha(0.9f - 0.12f * k));
    Hand(c, {256, 430}, 40);
    Arrow(c, {256, 300}, {256, 380}, 12, Alpha(0.75f));
    c.Disc(ball, 44, Alpha(0.35f), 14);
    c.Disc(ball, 30, White);
    Arrow(c, {256, 190}, {256, 50}, 16, White);
    return c;
}

// The two flippers with a finger on each half of the screen that raises them.
PixelCanvas Flipper() {
    PixelCanvas c(768, 320);
    c.Line({384, 20}, {384, 300}, 4, Alpha(0.35f));
    // Mirrors one flipper about the middle line x = 384: s = -1 puts the pivot at x 154 and the
    // tip at 294, s = 1 puts them at 614 and 474.
    for (int s = -1; s <= 1; s += 2) {
        const Vec2 pivot{384 + s * 230.0f, 200};
        const Vec2 tip{384 + s * 90.0f, 150};
        c.Line(pivot, tip, 30, White);
        c.Disc(pivot, 22, White);
        Hand(c, {384 + s * 250.0f, 80}, 38);
        Arrow(c, {384 + s * 250.0f, 130}, {384 + s * 250.0f, 160}, 8, Alpha(0.7f));
    }
    return c;
}

// A core wrapped in armour rings, and the ball breaking the rings before the core.
PixelCanvas Armor() {
    PixelCanvas c(512, 512);
    const Vec2 core{256, 220};
    c.Ring(core, 170, 22, Alpha(0.55f));
    c.Ring(core, 120, 22, Alpha(0.75f));
    c.RoundedBox(core - Vec2{50, 50}, core + Vec2{50, 50}, 16, White);
    for (int i = 0; i < 5; ++i) {
        // Runs from -150 to -30 degrees. As y grows downward, negative angles lie above the core,
        // and i = 2 at -90 is straight up.
        const float a = (-150.0f + i * 30.0f) * Engine::Deg2Rad;
        c.Disc(core + Vec2{std::cos(a), std::sin(a)} * 205.0f, 8, Alpha(0.8f));
    }
    c.Disc({256, 470}, 26, White);
    Arrow(c, {256, 440}, {256, 400}, 12, Alpha(0.8f));
    return c;
}

// The boss: a large body of several cells around one glowing weakpoint.
PixelCanvas Boss() {
    PixelCanvas c(640, 640);
    const Vec2 m{320, 300};
    for (int i = 0; i < 6; ++i) {
        const float a = i * 60.0f * Engine::Deg2Rad;
        const Vec2 p = m + Vec2{std::cos(a), std::sin(a)} * 170.0f;
        c.RoundedBox(p - Vec2{55, 55}, p + Vec2{55, 55}, 18, Alpha(0.7f));
    }
    c.Ring(m, 100, 18, White);
    c.Disc(m, 46, White);
    c.Disc(m + Vec2{0, -150}, 34, Alpha(0.45f), 16);
    c.Disc(m + Vec2{0, -150}, 18, White);
    c.Disc({320, 610}, 22, White);
    Arrow(c, {320, 585}, {320, 520}, 10, Alpha(0.7f));
    return c;
}

// PixelSize repeats the canvas size written in the painter, because the sprite's size is needed
// even when nothing is painted. Change both together, or the picture is stretched.
struct Picture {
    std::string_view Name;
    PixelCanvas (*Paint)();
    Vec2 PixelSize;
};

constexpr std::array Pictures{
    Picture{"Tutorial_Launch", Launch, {512, 512}},
    Picture{"Tutorial_Flipper", Flipper, {768, 320}},
    Picture{"Tutorial_Armor", Armor, {512, 512}},
    Picture{"Tutorial_Boss", Boss, {640, 640}},
};

// Filled by hand, index by index: a picture added to the table needs an entry here too, or its
// name stays empty in this list.
constexpr std::array<std::string_view, Pictures.size()> PictureNames{Pictures[0].Name, Pictures[1].Name,
                                                                     Pictures[2].Name, Pictures[3].Name};

}  // namespace

std::span<const std::string_view> Names() {
    return PictureNames;
}

std::optional<Engine::Sprite> Sprite(std::string_view name) {
    for (const Picture& picture : Pictures) {
        if (picture.Name != name) continue;
        // For example, the 768 by 320 flipper picture becomes 12 by 5 world units.
        const Vec2 size = picture.PixelSize * (1.0f / PixelsPerUnit);
        // The prefix keeps these keys apart from those of other users of the shared cache.
        const Engine::TextureId id = ProceduralTextures::Get("TutorialBack." + std::string(name), picture.Paint);
        if (!id) return Engine::Sprite::Rect(size);
        return Engine::Sprite::FromTexture(id, size);
    }
    return std::nullopt;
}

}  // namespace Quorvel::TutorialBackPictures
