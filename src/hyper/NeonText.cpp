/*
 * Draws short texts as glowing strokes, one child object per polyline, from a built-in glyph
 * table. SetText throws away the old strokes, lays the characters out centred on the owner and
 * builds new ones, then lets SetColor tint them. SetColor alone recolours the existing strokes
 * without a rebuild. Height, StrokeWidth and SortingOrder are read only during a rebuild.
 */
#include "hyper/NeonText.h"

#include <algorithm>
#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Quorvel {

namespace {
using Stroke = std::vector<Engine::Vec2>;

// Glyphs on a 2 x 4 grid (x 0..2, y 0..4), each a list of polylines.
const std::map<char, std::vector<Stroke>>& Glyphs() {
    // Keep new glyphs within x 0 to 2, since the layout leaves just one grid step between
    // neighbours, and give each polyline at least one point, because the layout reads its first.
    // The slash in '0' tells it from 'O'.
    static const std::map<char, std::vector<Stroke>> glyphs = {
        {'0', {{{0, 0}, {2, 0}, {2, 4}, {0, 4}, {0, 0}}, {{0, 0}, {2, 4}}}},
        {'1', {{{0.5f, 3.2f}, {1, 4}, {1, 0}}, {{0.3f, 0}, {1.7f, 0}}}},
        {'2', {{{0, 4}, {2, 4}, {2, 2}, {0, 2}, {0, 0}, {2, 0}}}},
        {'3', {{{0, 4}, {2, 4}, {2, 0}, {0, 0}}, {{0.5f, 2}, {2, 2}}}},
        {'4', {{{0, 4}, {0, 2}, {2, 2}}, {{2, 4}, {2, 0}}}},
        {'5', {{{2, 4}, {0, 4}, {0, 2}, {2, 2}, {2, 0}, {0, 0}}}},
        {'6', {{{2, 4}, {0, 4}, {0, 0}, {2, 0}, {2, 2}, {0, 2}}}},
        {'7', {{{0, 4}, {2, 4}, {0.8f, 0}}}},
        {'8', {{{0, 0}, {2, 0}, {2, 4}, {0, 4}, {0, 0}}, {{0, 2}, {2, 2}}}},
        {'9', {{{2, 2}, {0, 2}, {0, 4}, {2, 4}, {2, 0}, {0, 0}}}},
        {'+', {{{0, 2}, {2, 2}}, {{1, 1}, {1, 3}}}},
        {'x', {{{0.3f, 0.6f}, {1.7f, 2.6f}}, {{0.3f, 2.6f}, {1.7f, 0.6f}}}},
        {'/', {{{0, 0}, {2, 4}}}},
        {'A', {{{0, 0}, {0, 3}, {1, 4}, {2, 3}, {2, 0}}, {{0, 2}, {2, 2}}}},
        {'C', {{{2, 4}, {0, 4}, {0, 0}, {2, 0}}}},
        {'E', {{{2, 4}, {0, 4}, {0, 0}, {2, 0}}, {{0, 2}, {1.5f, 2}}}},
        {'F', {{{2, 4}, {0, 4}, {0, 0}}, {{0, 2}, {1.5f, 2}}}},
        {'G', {{{2, 4}, {0, 4}, {0, 0}, {2, 0}, {2, 2}, {1, 2}}}},
        {'H', {{{0, 0}, {0, 4}}, {{2, 0}, {2, 4}}, {{0, 2}, {2, 2}}}},
        {'I', {{{1, 0}, {1, 4}}, {{0.4f, 0}, {1.6f, 0}}, {{0.4f, 4}, {1.6f, 4}}}},
        {'L', {{{0, 4}, {0, 0}, {2, 0}}}},
        {'M', {{{0, 0}, {0, 4}, {1, 2}, {2, 4}, {2, 0}}}},
        {'O', {{{0, 0}, {2, 0}, {2, 4}, {0, 4}, {0, 0}}}},
        {'P', {{{0, 0}, {0, 4}, {2, 4}, {2, 2}, {0, 2}}}},
        {'R', {{{0, 0}, {0, 4}, {2, 4}, {2, 2}, {0, 2}, {2, 0}}}},
        {'S', {{{2, 4}, {0, 4}, {0, 2}, {2, 2}, {2, 0}, {0, 0}}}},
        {'U', {{{0, 4}, {0, 0}, {2, 0}, {2, 4}}}},
        {'X', {{{0, 0}, {2, 4}}, {{0, 4}, {2, 0}}}},
        {'Y', {{{0, 4}, {1, 2}, {2, 4}}, {{1, 2}, {1, 0}}}},
    };
    return glyphs;
}
}  // namespace

void NeonText::SetText(const std::string& text) {
    // Repeating the same text costs nothing, but a changed Height is not picked up until the text
    // differs. The flag lets the first call through even when the text equals the starting value.
    if (built && text == value) return;
    value = text;
    built = true;
    for (auto& ref : strokes) {
        if (Engine::GameObject* o = ref.Get()) o->Destroy();
    }
    strokes.clear();

    const float unit = Height / 4.0f;  // one grid step
    const float advance = 3.0f * unit;
    // Each character takes 3 steps, 2 for the glyph and 1 for the gap, and the last gap is
    // dropped. At Height 4, two characters span 6 - 1 = 5, so they start at x -2.5 and 0.5.
    const float total = value.empty() ? 0.0f : advance * static_cast<float>(value.size()) - unit;
    const Engine::Vec2 origin{-total / 2.0f, -Height / 2.0f};
    Engine::Scene& scene = Owner().GetScene();
    for (std::size_t i = 0; i < value.size(); ++i) {
        auto it = Glyphs().find(value[i]);
        // A character without a glyph, such as a space, still uses up its cell and leaves a blank.
        if (it == Glyphs().end()) continue;
        const Engine::Vec2 at = origin + Engine::Vec2{advance * static_cast<float>(i), 0.0f};
        for (const Stroke& stroke : it->second) {
            // Each stroke sits on its own object centred on it: sprite glows are centred on their object.
            Engine::Vec2 lo = at + stroke.front() * unit, hi = lo;
            for (Engine::Vec2 p : stroke) {
                const Engine::Vec2 q = at + p * unit;
                lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
                hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
            }
            // For the first stroke of '1' the box runs from (0.5, 0) to (1, 4) in grid steps, so
            // its centre is (0.75, 2).
            const Engine::Vec2 centre = (lo + hi) * 0.5f;
            std::vector<Engine::Vec2> points;
            for (Engine::Vec2 p : stroke) points.push_back(at + p * unit - centre);
            Engine::GameObject& o = scene.CreateObject("Stroke", &GetTransform());
            o.GetTransform().SetLocalPosition({centre.x, centre.y, 0.0f});
            auto& line = o.AddComponent<Engine::SpriteRenderer>();
            line.Shape = Engine::Sprite::Line(std::move(points), StrokeWidth);
            line.Glow = true;
            line.GlowSize = StrokeWidth * 2.0f;
            line.GlowIntensity = 0.5f;
            line.SortingOrder = SortingOrder;
            strokes.emplace_back(&o);
        }
    }
    // The new strokes have no tint yet, so this must follow the loop.
    SetColor(Color);
}

void NeonText::SetColor(Engine::Color color) {
    Color = color;
    for (auto& ref : strokes) {
        if (Engine::GameObject* o = ref.Get()) {
            if (auto* line = o->GetComponent<Engine::SpriteRenderer>()) {
                line->Tint = color;
                line->GlowColor = color;
            }
        }
    }
}

}  // namespace Quorvel
