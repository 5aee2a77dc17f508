#pragma once
// The root of a UI tree drawn over the screen. Its RectTransform covers the
// whole screen in canvas units: the screen is scaled so that the reference
// resolution fits by width (match 0), by height (match 1) or by a blend of the
// two taken logarithmically, so a blend of 0.5 treats growth of either side alike.
// With Expand the whole reference resolution always fits (the smaller of the
// two scales) and the canvas grows along the screen's longer side, so elements
// anchored to opposite edges never move towards each other.
// Canvases are drawn in SortingOrder, lowest first; equal orders keep the
// order in which they were enabled. A Canvas placed under another canvas's
// tree is a separate screen root: the outer canvas does not draw it.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Quorvel::Engine {

class RectTransform;
class Scene;

class Canvas final : public Component {
public:
    Vec2 ReferenceResolution{1440.0f, 2960.0f};
    /// 0 scales by width, 1 by height.
    float MatchWidthOrHeight = 0.0f;
    /// Fit the whole reference resolution on every screen (MatchWidthOrHeight is then unused).
    bool Expand = false;
    int SortingOrder = 0;

    /// A new root object holding a RectTransform and a Canvas.
    static Canvas& Create(Scene& scene, std::string name, int sortingOrder = 0);

    /// Screen pixels per canvas unit for a screen of this size.
    float ComputeScaleFactor(int screenWidth, int screenHeight) const;
    /// The last factor applied by UpdateScreen.
    float ScaleFactor() const { return scaleFactor; }
    int ScreenHeight() const { return screenHeight; }
    /// Sizes the canvas to the screen; the UI system calls this every frame.
    void UpdateScreen(int screenWidth, int screenHeight);

    Vec2 ScreenToCanvas(Vec2 screenPixels) const {
        return {screenPixels.x / scaleFactor, (static_cast<float>(screenHeight) - screenPixels.y) / scaleFactor};
    }
    Vec2 CanvasToScreen(Vec2 canvas) const {
        return {canvas.x * scaleFactor, static_cast<float>(screenHeight) - canvas.y * scaleFactor};
    }

    RectTransform& Rect() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor = 1.0f;
    int screenHeight = 0;
};

}  // namespace Quorvel::Engine
