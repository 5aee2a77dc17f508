#pragma once
// An orthographic 2D camera. It looks at its object's world (x, y) along -z;
// its view is `OrthographicSize` world units above and below the centre and
// as wide as the viewport's aspect allows. The viewport is a rectangle in
// normalized screen coordinates with the origin at the bottom-left (0..1),
// so the letter-boxing of other screen ratios is a viewport change.
// Cameras draw in ascending Depth; a disabled camera draws nothing.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/RenderDevice.h"

namespace Quorvel::Engine {

enum class CameraClear { SolidColor, Nothing };

class Camera final : public Component {
public:
    static constexpr float DefaultOrthographicSize = 14.8f;

    float OrthographicSize = DefaultOrthographicSize;
    RectF Viewport{0.0f, 0.0f, 1.0f, 1.0f};
    int Depth = 0;
    CameraClear Clear = CameraClear::SolidColor;
    Color BackgroundColor{0.02f, 0.02f, 0.05f, 1.0f};
    /// Bit i set: objects on layer i are drawn by this camera.
    std::uint32_t CullingMask = 0xFFFFFFFFu;

    /// The viewport in pixels (top-left origin, y down) on a screen of this size.
    RectF PixelRect(Vec2 screenSize) const;
    /// Width over height of the pixel viewport.
    float Aspect(Vec2 screenSize) const;
    /// World units per half of the view's width.
    float HalfWidth(Vec2 screenSize) const { return OrthographicSize * Aspect(screenSize); }
    float PixelsPerUnit(Vec2 screenSize) const;

    /// World point to screen pixels (top-left origin, y down); z is ignored.
    Vec2 WorldToScreen(Vec3 world, Vec2 screenSize) const;
    /// Screen pixels to the world point on the z = 0 plane.
    Vec3 ScreenToWorld(Vec2 screen, Vec2 screenSize) const;
    // The same on the screen of this camera's Runtime.
    Vec2 WorldToScreen(Vec3 world) const { return WorldToScreen(world, ScreenSize()); }
    Vec3 ScreenToWorld(Vec2 screen) const { return ScreenToWorld(screen, ScreenSize()); }
    /// Screen size of the Runtime this camera lives in.
    Vec2 ScreenSize() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 Center() const;
};

}  // namespace Quorvel::Engine
