#pragma once
// The settings popup's accessibility block: three rows (colour-blind palette,
// reduced motion, larger text), each a heading and an on and an off button.

namespace Quorvel::Engine {
class Image;
class Scene;
}  // namespace Quorvel::Engine

namespace Quorvel {

/// Rows at `top`, `top - RowStep` and `top - 2 RowStep` (panel units from its centre).
void BuildAccessibilityRows(Engine::Scene& scene, Engine::Image& panel, float top);

inline constexpr float AccessibilityRowStep = 190.0f;
/// What the block adds to the popup's height: its rows and the gap above the close button.
inline constexpr float AccessibilityBlockHeight = 3 * AccessibilityRowStep + 130.0f;

}  // namespace Quorvel
