#pragma once
// The shared look of the game's screens, popups, result screens and run signs:
// the neon-on-dark palette and small builders for elements, labels, glowing
// panels, buttons, badges and currency icons. Every builder creates its object
// under `parent` with fixed anchoring (anchor and pivot as given, position and
// size in canvas units) and returns the main component so the caller can keep
// a reference to it; the objects belong to the scene.

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Quorvel::ViewBuilderKit {

namespace Palette {
inline constexpr Engine::Color Night{0.016f, 0.016f, 0.05f, 1.0f};
inline constexpr Engine::Color Panel{0.055f, 0.06f, 0.13f, 0.97f};
inline constexpr Engine::Color PanelLight{0.09f, 0.1f, 0.2f, 1.0f};
inline constexpr Engine::Color Cyan{0.3f, 0.93f, 1.0f, 1.0f};
inline constexpr Engine::Color Magenta{1.0f, 0.32f, 0.78f, 1.0f};
inline constexpr Engine::Color Gold{1.0f, 0.8f, 0.28f, 1.0f};
inline constexpr Engine::Color Gem{0.55f, 0.6f, 1.0f, 1.0f};
inline constexpr Engine::Color Lime{0.5f, 1.0f, 0.45f, 1.0f};
inline constexpr Engine::Color Text{0.95f, 0.97f, 1.0f, 1.0f};
inline constexpr Engine::Color TextDim{0.62f, 0.68f, 0.82f, 1.0f};
inline constexpr Engine::Color Warning{1.0f, 0.42f, 0.35f, 1.0f};
}  // namespace Palette

inline constexpr Engine::Vec2 Center{0.5f, 0.5f};
inline constexpr Engine::Vec2 Top{0.5f, 1.0f};
inline constexpr Engine::Vec2 Bottom{0.5f, 0.0f};

/// Colour `c` with opacity `a`.
constexpr Engine::Color WithAlpha(Engine::Color c, float a) {
    return {c.r, c.g, c.b, a};
}

Engine::RectTransform& Element(Engine::Scene& scene, std::string name, Engine::RectTransform* parent,
                               Engine::Vec2 anchor, Engine::Vec2 position, Engine::Vec2 size);
/// An element stretched over its parent.
Engine::RectTransform& Stretch(Engine::Scene& scene, std::string name, Engine::RectTransform* parent);

Engine::Image& Box(Engine::Scene& scene, std::string name, Engine::RectTransform* parent, Engine::Vec2 anchor,
                   Engine::Vec2 position, Engine::Vec2 size, Engine::UISprite sprite, Engine::Color color);

/// A rounded panel with a neon border and a soft halo; returns the inner fill (children go on it).
Engine::Image& NeonPanel(Engine::Scene& scene, std::string name, Engine::RectTransform* parent, Engine::Vec2 anchor,
                         Engine::Vec2 position, Engine::Vec2 size, Engine::Color accent, float radius = 44.0f);

/// A label showing the translation of `term` (kept up to date on language changes).
Engine::Text& Term(Engine::Scene& scene, std::string name, Engine::RectTransform* parent, Engine::Vec2 anchor,
                   Engine::Vec2 position, Engine::Vec2 size, std::string term, float fontSize,
                   Engine::Color color = Palette::Text, bool bold = false);
/// A label with a fixed text (numbers, names).
Engine::Text& Label(Engine::Scene& scene, std::string name, Engine::RectTransform* parent, Engine::Vec2 anchor,
                    Engine::Vec2 position, Engine::Vec2 size, std::string text, float fontSize,
                    Engine::Color color = Palette::Text, bool bold = false);

/// A pill-shaped button with a translated caption (none for an empty term). `filled` draws a bright face with dark
/// text.
Engine::Button& NeonButton(Engine::Scene& scene, std::string name, Engine::RectTransform* parent, Engine::Vec2 anchor,
                           Engine::Vec2 position, Engine::Vec2 size, std::string term, Engine::Color accent,
                           bool filled, float fontSize = 64.0f);

/// The small "!" dot on a menu button; starts hidden.
Engine::GameObject& Badge(Engine::Scene& scene, Engine::RectTransform* parent, Engine::Vec2 position);

// The builders of the result screens and the run's signs. They centre their element on the parent's centre.

/// A one-line label with a fixed text: never wrapped, aligned as given.
Engine::Text& LineLabel(Engine::Scene& scene, std::string name, Engine::RectTransform* parent, Engine::Vec2 position,
                        Engine::Vec2 size, std::string value, float fontSize, Engine::Color color,
                        Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter, bool bold = false);

/// A soft additive glow (the render system's radial texture; a faint disc without one).
Engine::Image& Glow(Engine::Scene& scene, std::string name, Engine::RectTransform* parent, Engine::Vec2 position,
                    Engine::Vec2 size, Engine::Color color);

/// A rounded panel whose element is its bright rim, with a faint haze over the rim and a dark fill inside it;
/// returns the fill.
Engine::Image& RimPanel(Engine::Scene& scene, std::string name, Engine::RectTransform* parent, Engine::Vec2 position,
                        Engine::Vec2 size, Engine::Color fill, Engine::Color edge, float radius = 36.0f);

/// A rim-panel button with a fixed caption; the button's target graphic is its panel fill.
Engine::Button& CaptionButton(Engine::Scene& scene, std::string name, Engine::RectTransform* parent,
                              Engine::Vec2 position, Engine::Vec2 size, std::string caption, Engine::Color color,
                              float fontSize = 72.0f);

/// A diamond (a square turned 45 degrees) with a glow: the gem icon.
Engine::GameObject& GemIcon(Engine::Scene& scene, Engine::RectTransform* parent, Engine::Vec2 position, float size,
                            Engine::Color color);
/// A coin with a glow: the gold icon.
Engine::GameObject& GoldIcon(Engine::Scene& scene, Engine::RectTransform* parent, Engine::Vec2 position, float size,
                             Engine::Color color);

}  // namespace Quorvel::ViewBuilderKit
