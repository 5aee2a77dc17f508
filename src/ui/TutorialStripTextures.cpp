/*
 * Strip paints its frames side by side on one canvas and uploads that as a single texture.
 * PaintFrame draws one frame: it shifts x by the frame's left edge, turns the frame number into a
 * progress t from 0 to 1, and picks the drawing by scene. Coordinates are pixels with y growing
 * downward, and shapes are drawn back to front, so the order of calls decides what covers what.
 * Many positions are written for the 300 by 200 frame and do not follow a change of FrameWidth or
 * FrameHeight.
 */
#include "ui/TutorialStripTextures.h"

#include <algorithm>
#include <cmath>

#include "fx/ChapterSkinTextures.h"

namespace Quorvel::TutorialStripTextures {
namespace {

using Engine::Vec2;

constexpr Engine::Color Cyan{0.3f, 0.93f, 1.0f, 1.0f};
constexpr Engine::Color Magenta{1.0f, 0.32f, 0.78f, 1.0f};
constexpr Engine::Color Gold{1.0f, 0.8f, 0.28f, 1.0f};
constexpr Engine::Color Lime{0.5f, 1.0f, 0.45f, 1.0f};
constexpr Engine::Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color Dim{0.35f, 0.4f, 0.6f, 1.0f};

constexpr Engine::Color Panel() {
    return {0.1f, 0.12f, 0.24f, 1.0f};
}

// Scales the colour's own alpha instead of replacing it, so fading a colour twice multiplies the
// two factors.
Engine::Color Fade(Engine::Color c, float a) {
    return {c.r, c.g, c.b, c.a * a};
}

void Ball(PixelCanvas& c, Vec2 at, Engine::Color glow = Cyan) {
    c.Disc(at, 26, Fade(glow, 0.25f), 8);
    c.Disc(at, 13, White);
}

// Two flippers at the bottom; `lift` 0..1 raises the one on `side` (-1 left, 1 right, 0 none).
void Flippers(PixelCanvas& c, float ox, int side, float lift) {
    for (int s = -1; s <= 1; s += 2) {
        // The pivots sit at x 55 and 245 within the frame, and subtracting s in the tip's x makes
        // both flippers point inward.
        const Vec2 pivot{ox + 150 + s * 95.0f, 170};
        const float angle = (s == side ? -25.0f + 50.0f * lift : 25.0f) * Engine::Deg2Rad;
        const Vec2 tip{pivot.x - s * 70 * std::cos(angle), pivot.y - 70 * std::sin(angle) * -1.0f};
        c.Line(pivot, {tip.x, pivot.y + (tip.y - pivot.y)}, 14, Magenta);
        c.Disc(pivot, 9, White);
    }
}

void Finger(PixelCanvas& c, Vec2 at, bool pressed) {
    c.Ring(at, pressed ? 20.0f : 26.0f, 4, Fade(White, pressed ? 1.0f : 0.6f));
    if (pressed) c.Disc(at, 10, Fade(White, 0.8f));
}

// As broken goes from 0 to 1 the body fades and six shards fly outward. At 0.7 the block has alpha
// 0.3 and the shards are 30 + 35 = 65 pixels out with radius 6 * 0.5 = 3.
void Enemy(PixelCanvas& c, Vec2 at, float broken, bool weak) {
    c.Ring(at, 46, 8, Fade(Cyan, 0.4f * (1.0f - broken)));
    c.RoundedBox(at - Vec2{24, 24}, at + Vec2{24, 24}, 8, Fade(Magenta, 1.0f - broken));
    if (weak) c.Disc(at + Vec2{0, -40}, 10, Fade(Gold, 1.0f - broken));
    if (broken > 0.0f) {
        for (int i = 0; i < 6; ++i) {
            const float a = static_cast<float>(i) * 60.0f * Engine::Deg2Rad;
            c.Disc(at + Vec2{std::cos(a), std::sin(a)} * (30 + 50 * broken), 6 * (1.2f - broken), Gold);
        }
    }
}

void PaintFrame(PixelCanvas& c, ETutorialScene scene, int i, int n) {
    const float ox = static_cast<float>(i * FrameWidth);
    // Four frames give t = 0, 1/3, 2/3 and 1. A single frame takes 1, which avoids dividing by
    // zero and shows the scene's end state.
    const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
    // The 4 pixel margin leaves an 8 pixel gap between neighbouring frames.
    c.RoundedBox({ox + 4, 4}, {ox + FrameWidth - 4, FrameHeight - 4}, 18, Engine::Color{0.06f, 0.07f, 0.15f, 1.0f});
    c.RoundedBox({ox + 4, 4}, {ox + FrameWidth - 4, 8}, 2, Fade(Cyan, 0.5f));
    switch (scene) {
        case ETutorialScene::Flip: {
            const int side = i % 2 == 0 ? -1 : 1;
            Flippers(c, ox, i >= 1 ? side : 0, i >= 1 ? 1.0f : 0.0f);
            Ball(c, {ox + 150 + side * 40.0f, 150 - 90 * t});
            Finger(c, {ox + (side < 0 ? 50.0f : 250.0f), 60}, i >= 1);
            break;
        }
        case ETutorialScene::Launch: {
            // Pull down from the ball (a dotted band stretches), then let go: the ball flies up.
            const bool released = i == n - 1;
            // This reduces to i / (n - 2), so the pull is full on the frame before the release:
            // five frames give 0, 1/3, 2/3, 1, then the release. The floor of 0.01 covers two
            // frames, where n - 2 is 0; a single frame counts as released and skips the division.
            const float pull = released ? 0.0f : t / std::max(0.01f, static_cast<float>(n - 2) / (n - 1));
            const Vec2 rest{ox + 150, 120};
            if (!released) {
                const Vec2 finger = rest + Vec2{0, 55 * pull};
                for (int k = 1; k <= 4; ++k) c.Disc(rest + (finger - rest) * (k / 5.0f), 4, Fade(Dim, 1.0f));
                // Dots above the ball point the way it will fly and brighten with the pull, the
                // nearest one strongest: 0.85, 0.6 and 0.35 at full pull.
                for (int k = 1; k <= 3; ++k)
                    c.Disc(rest - Vec2{0, 26.0f * k}, 5, Fade(Gold, pull * (1.1f - k * 0.25f)));
                Ball(c, rest);
                Finger(c, finger, true);
            } else {
                Ball(c, {ox + 150, 40});
                c.Line({ox + 150, 70}, {ox + 150, 130}, 6, Fade(Cyan, 0.35f));
                Finger(c, rest + Vec2{0, 55}, false);
            }
            break;
        }
        case ETutorialScene::Pause: {
            // The round pause button in the field's top corner, pressed on the second frame.
            const Vec2 at{ox + 60, 55};
            c.Ring(at, 30, 5, Cyan);
            c.RoundedBox(at - Vec2{12, 15}, at + Vec2{-4, 15}, 3, Cyan);
            c.RoundedBox(at + Vec2{4, -15}, at + Vec2{12, 15}, 3, Cyan);
            Flippers(c, ox, 0, 0.0f);
            Ball(c, {ox + 170, 110});
            if (i >= 1) Finger(c, at + Vec2{8, 8}, true);
            // The menu panel must come after the flippers and ball to cover them.
            if (i >= 2) c.RoundedBox({ox + 90, 70}, {ox + 250, 150}, 14, Fade(Panel(), 0.95f));
            if (i >= 2) {
                c.RoundedBox({ox + 110, 86}, {ox + 230, 106}, 8, Cyan);
                c.RoundedBox({ox + 110, 116}, {ox + 230, 136}, 8, Magenta);
            }
            break;
        }
        case ETutorialScene::CatchZone: {
            c.RoundedBox({ox + 70, 140}, {ox + 230, 185}, 12, Fade(Lime, 0.35f));
            Ball(c, {ox + 150, 60 + 100 * t}, Lime);
            // One more marker lights per frame: none on the first, all three from the fourth on.
            for (int k = 0; k < 3; ++k) c.Disc({ox + 40, 50.0f + k * 40}, 10, k < i ? Gold : Dim);
            break;
        }
        case ETutorialScene::Aim: {
            const Vec2 from{ox + 150, 135};
            // Zero degrees is straight up, since y grows downward; the aim swings from 30 degrees
            // left to 30 degrees right. The finger goes on the opposite side of the ball, as in a
            // pull back.
            const Vec2 dir{std::sin((-30.0f + 60.0f * t) * Engine::Deg2Rad),
                           -std::cos((-30.0f + 60.0f * t) * Engine::Deg2Rad)};
            for (int k = 1; k <= 6; ++k) c.Disc(from + dir * (22.0f * k), 5, Fade(Gold, 1.0f - k * 0.12f));
            Ball(c, from, Gold);
            Finger(c, from - dir * 40.0f, true);
            break;
        }
        case ETutorialScene::Core:
            Enemy(c, {ox + 150, 80}, i == n - 1 ? 0.7f : 0.0f, false);
            // The factor 1.3 brings the ball in early and the cap holds it there. With six frames
            // the fifth has t = 0.8, and 1.04 is capped to 1, so the ball is already at y 90
            // before the block breaks on the last frame.
            Ball(c, {ox + 150, 180 - 90 * std::min(t * 1.3f, 1.0f)});
            break;
        case ETutorialScene::Weakpoint:
            Enemy(c, {ox + 150, 90}, i == n - 1 ? 0.7f : 0.0f, true);
            Ball(c, {ox + 150 + 0 * t, 190 - 60 * std::min(t * 1.3f, 1.0f)}, Gold);
            break;
        case ETutorialScene::Cannon: {
            // The barrel swings on its own; a tap fires the ball along it.
            const Vec2 base{ox + 150, 150};
            const float angle = (-40.0f + 80.0f * t) * Engine::Deg2Rad;
            const Vec2 dir{std::sin(angle), -std::cos(angle)};
            c.Disc(base, 28, Fade(Magenta, 0.85f));
            c.Line(base, base + dir * 62.0f, 22, Magenta);
            // The shot comes on the last frame, when the barrel has reached 40 degrees to the
            // right; the sparks fill the space between the muzzle at 62 and the ball at 120.
            const bool fired = i == n - 1;
            if (fired) {
                Ball(c, base + dir * 120.0f);
                for (int k = 1; k <= 3; ++k) c.Disc(base + dir * (62.0f + 14.0f * k), 4, Fade(Gold, 0.9f - 0.2f * k));
                Finger(c, {ox + 250, 60}, true);
            } else {
                Ball(c, base);
                Finger(c, {ox + 250, 60}, false);
            }
            break;
        }
        case ETutorialScene::Chapters:
            for (int k = 0; k < 3; ++k) {
                const float x = ox + 60 + k * 90.0f;
                const bool open = k <= i;
                c.RoundedBox({x - 36, 50}, {x + 36, 150}, 12, open ? Fade(Cyan, 0.85f) : Fade(Dim, 0.6f));
                if (!open) c.Ring({x, 90}, 14, 5, White);
            }
            break;
        case ETutorialScene::Upgrade:
            for (int k = 0; k < 4; ++k) {
                // A reached bar grows by one 25 pixel step: bar 1 goes from 55 to 80 on the second
                // frame. The bottoms stay at y 170, so bars grow upward.
                const float h = 30.0f + 25.0f * static_cast<float>(k + (k <= i ? 1 : 0));
                c.RoundedBox({ox + 60 + k * 50.0f, 170 - h}, {ox + 95 + k * 50.0f, 170}, 8,
                             k <= i ? Lime : Fade(Dim, 0.7f));
            }
            c.Disc({ox + 250, 50}, 16, Gold);
            break;
        case ETutorialScene::Clock: {
            const Vec2 m{ox + 150, 100};
            c.Ring(m, 62, 8, Magenta);
            // Starting at -90 degrees puts the hand at twelve; it turns clockwise and is back
            // there at t = 1, so the last frame matches the first.
            const float a = (-90.0f + 360.0f * t) * Engine::Deg2Rad;
            c.Line(m, m + Vec2{std::cos(a), std::sin(a)} * 48.0f, 7, White);
            c.Disc(m, 8, White);
            break;
        }
        case ETutorialScene::Record:
            // The card's top edge rises from y 80 to 60 while its alpha goes from 0.4 to 1.
            c.RoundedBox({ox + 80, 60 + 20 * (1 - t)}, {ox + 220, 150}, 14, Fade(Gold, 0.4f + 0.6f * t));
            c.Disc({ox + 150, 40 + 10 * (1 - t)}, 14 + 6 * t, White);
            break;
    }
}

}  // namespace

Engine::UISprite Strip(ETutorialScene scene, int frames) {
    // A count below one still yields one frame, so the canvas has a width.
    if (frames < 1) frames = 1;
    PixelCanvas canvas(FrameWidth * frames, FrameHeight);
    for (int i = 0; i < frames; ++i) PaintFrame(canvas, scene, i, frames);
    const Engine::TextureId id = ChapterSkinTextures::Upload(canvas);
    if (!id) return Engine::UISprite::Flat();
    // The size is that of the whole strip, 1500 by 200 for five frames. TutorialPopup cuts it into
    // SlideCount equal slices, so a page using it needs SlideCount equal to frames.
    return Engine::UISprite::FromTexture(id,
                                         {static_cast<float>(FrameWidth * frames), static_cast<float>(FrameHeight)});
}

}  // namespace Quorvel::TutorialStripTextures
