/*
 * Gives enemy parts a shape mark and a distinct colour per kind, so they can be told apart without
 * relying on hue. Build and BuildSpot create the mark as a hidden child and attach a PartPattern
 * that remembers the mark and the kind. Apply then reads the accessibility setting, shows or hides
 * the mark and recolours the part's own sprite. Nothing is visible until Apply runs, and it has to
 * run again after the setting changes.
 */
#include "enemies/PartPattern.h"

#include <cmath>

#include "data/Accessibility.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

namespace Quorvel {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;

/// Dark enough to read on every colour of the palette.
constexpr Color Ink{0.05f, 0.05f, 0.12f, 0.85f};

GameObject& MarkObject(GameObject& parent, const char* name) {
    GameObject& mark = parent.GetScene().CreateObject(name, &parent.GetTransform());
    mark.GetTransform().SetLocalPosition({});
    return mark;
}

void Draw(GameObject& o, Engine::Sprite shape, Color tint, int sortingOrder) {
    auto& sprite = o.AddComponent<Engine::SpriteRenderer>();
    sprite.Shape = std::move(shape);
    sprite.Tint = tint;
    sprite.Glow = false;
    sprite.SortingOrder = sortingOrder;
}

std::vector<Vec2> Scaled(const std::vector<Vec2>& outline, float k) {
    std::vector<Vec2> out;
    out.reserve(outline.size());
    for (const Vec2 p : outline) out.push_back(p * k);
    return out;
}

/// The largest circle inside a regular outline (its apothem).
float InnerRadius(const std::vector<Vec2>& outline) {
    // Fewer than three points enclose no area, so marks sized from this radius shrink to nothing.
    if (outline.size() < 3) return 0.0f;
    // The middle of a side is the point nearest the centre, provided the outline is regular and
    // centred on the origin. For corners (1,1) and (-1,1) it is (0,1), giving a radius of 1.
    const Vec2 mid = (outline[0] + outline[1]) * 0.5f;
    return mid.Length();
}

/// Diagonal stripes as one zig-zag line whose corners lie on a circle of `r`: every segment is a chord, so
/// the stripes stay inside the part.
Engine::Sprite Stripes(float r) {
    std::vector<Vec2> points;
    constexpr int Count = 7;
    const float tilt = 0.785398f;  // 45 degrees
    for (int i = 0; i < Count; ++i) {
        // Rows run from -0.8r to 0.8r, with the fourth of the seven at 0. With r = 1 the first row
        // has h = -0.8 and half = 0.6, so both its ends lie on the circle.
        const float h = r * (-0.8f + 1.6f * static_cast<float>(i) / (Count - 1));
        const float half = std::sqrt(std::max(r * r - h * h, 0.0f));
        // Alternates the direction of the rows: even ones run left to right, odd ones right to
        // left. Each row thus starts on the side where the previous one ended, and the joining
        // lines stay short.
        const float side = (i % 2 == 0) ? -1.0f : 1.0f;
        for (const float s : {side, -side}) {
            const Vec2 p{s * half, h};
            points.push_back(
                {p.x * std::cos(tilt) - p.y * std::sin(tilt), p.x * std::sin(tilt) + p.y * std::cos(tilt)});
        }
    }
    return Engine::Sprite::Line(std::move(points), r * 0.09f);
}

}  // namespace

Color PartPattern::PaletteColor(EEnemyPart part, bool spot) {
    // Okabe and Ito's palette: told apart with protanopia, deuteranopia and tritanopia alike.
    if (spot) return {0.835f, 0.369f, 0.0f, 1.0f};  // vermillion
    switch (part) {
        case EEnemyPart::Core:
            return {0.902f, 0.624f, 0.0f, 1.0f};  // orange
        case EEnemyPart::Layer:
            return {0.337f, 0.706f, 0.914f, 1.0f};  // sky blue
        case EEnemyPart::Armor:
            return {0.941f, 0.894f, 0.259f, 1.0f};  // yellow
        case EEnemyPart::Weakpoint:
            return {0.8f, 0.475f, 0.655f, 1.0f};  // reddish purple
    }
    return Color::White();
}

PartPattern& PartPattern::Build(GameObject& part, EEnemyPart kind, const std::vector<Vec2>& outline, float bandWidth,
                                int sortingOrder) {
    GameObject& mark = MarkObject(part, "PartPattern");
    const float inner = InnerRadius(outline);
    switch (kind) {
        case EEnemyPart::Core: {
            Engine::Sprite ring = Engine::Sprite::Polygon(Scaled(outline, 0.62f));
            ring.Outline = true;
            ring.Thickness = inner * 0.14f;
            Draw(mark, std::move(ring), Ink, sortingOrder + 1);
            break;
        }
        case EEnemyPart::Layer:
            Draw(mark, Stripes(inner * 0.92f), Ink.WithAlpha(0.6f), sortingOrder + 1);
            break;
        case EEnemyPart::Armor: {
            // A dot at every corner and every side's middle of the band.
            for (std::size_t i = 0; i < outline.size(); ++i) {
                // The modulo joins the last corner to the first; a square gets eight dots, four on
                // corners and four on side middles.
                for (const Vec2 at : {outline[i], (outline[i] + outline[(i + 1) % outline.size()]) * 0.5f}) {
                    GameObject& dot = MarkObject(mark, "Dot");
                    dot.GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
                    Draw(dot, Engine::Sprite::Circle(bandWidth * 0.28f), Ink, sortingOrder + 1);
                }
            }
            break;
        }
        case EEnemyPart::Weakpoint: {
            const float d = inner * 0.55f;
            // Drawn one order higher than the other marks, which use sortingOrder + 1.
            Draw(mark, Engine::Sprite::Polygon({{0, d}, {-d, 0}, {0, -d}, {d, 0}}), Ink, sortingOrder + 2);
            break;
        }
    }
    mark.SetActive(false);
    // Attached to the part, not to the mark, because Apply looks for the sprite to recolour on its
    // own object.
    auto& pattern = part.AddComponent<PartPattern>();
    pattern.Mark = Engine::Ref<GameObject>(&mark);
    pattern.Part = kind;
    return pattern;
}

PartPattern& PartPattern::BuildSpot(GameObject& spot, float radius, int sortingOrder) {
    GameObject& mark = MarkObject(spot, "PartPattern");
    Draw(mark, Engine::Sprite::Ring(radius * 1.25f, radius * 0.3f), Color::White(), sortingOrder + 1);
    mark.SetActive(false);
    auto& pattern = spot.AddComponent<PartPattern>();
    pattern.Mark = Engine::Ref<GameObject>(&mark);
    pattern.Part = EEnemyPart::Weakpoint;
    // Makes Apply pick the spot colour instead of the one for Part.
    pattern.Spot = true;
    return pattern;
}

void PartPattern::Apply() {
    const bool on = Accessibility::ColorBlindPalette();
    if (GameObject* mark = Mark.Get()) mark->SetActive(on);
    // With the palette off, only the mark changes; the sprite's colours are left as they are.
    if (!on) return;
    if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) {
        const Color c = PaletteColor(Part, Spot);
        // Keeps the current transparency: a tint with alpha 0.5 stays at 0.5, while the glow takes
        // the palette colour at full alpha.
        sprite->Tint = c.WithAlpha(sprite->Tint.a);
        sprite->GlowColor = c;
    }
}

}  // namespace Quorvel
