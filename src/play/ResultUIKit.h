#pragma once
// Small builders for the neon pieces of the result screens and the run's
// signs: glowing panels, labels and buttons on the 1440 x 2960 canvas. Each
// returns the component it made; the objects belong to the scene.

#include <string>

#include "platform/core/Math.h"
#include "platform/ui/UIRect.h"

namespace Quorvel::Engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel::ResultUIKit {

/// A fixed-size element centred at `position` of its parent's centre.
Engine::RectTransform& Place(Engine::Scene& scene, const std::string& name, Engine::RectTransform* parent,
                             Engine::Vec2 position, Engine::Vec2 size);
/// An element stretched over its parent.
Engine::RectTransform& Stretch(Engine::Scene& scene, const std::string& name, Engine::RectTransform* parent);

Engine::Text& Label(Engine::Scene& scene, const std::string& name, Engine::RectTransform* parent, Engine::Vec2 position,
                    Engine::Vec2 size, const std::string& value, float fontSize, Engine::Color color,
                    Engine::TextAnchor alignment = Engine::TextAnchor::MiddleCenter, bool bold = false);

/// A soft additive glow (the render system's radial texture; a faint disc without one).
Engine::Image& Glow(Engine::Scene& scene, const std::string& name, Engine::RectTransform* parent, Engine::Vec2 position,
                    Engine::Vec2 size, Engine::Color color);

/// A rounded panel: a faint outer glow, a bright edge and a dark fill.
Engine::Image& Panel(Engine::Scene& scene, const std::string& name, Engine::RectTransform* parent,
                     Engine::Vec2 position, Engine::Vec2 size, Engine::Color fill, Engine::Color edge,
                     float radius = 36.0f);

/// A neon button with a caption; the button's target graphic is its panel fill.
Engine::Button& Button(Engine::Scene& scene, const std::string& name, Engine::RectTransform* parent,
                       Engine::Vec2 position, Engine::Vec2 size, const std::string& caption, Engine::Color color,
                       float fontSize = 72.0f);

/// A diamond (a square turned 45 degrees) with a glow: the gem icon.
Engine::GameObject& GemIcon(Engine::Scene& scene, Engine::RectTransform* parent, Engine::Vec2 position, float size,
                            Engine::Color color);
/// A coin with a glow: the gold icon.
Engine::GameObject& GoldIcon(Engine::Scene& scene, Engine::RectTransform* parent, Engine::Vec2 position, float size,
                             Engine::Color color);

}  // namespace Quorvel::ResultUIKit
