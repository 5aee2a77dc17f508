/*
 * Fits the camera on this object to FixedRatio by narrowing its viewport or enlarging its
 * orthographic size. Start does the first fit, and LateUpdate repeats it only when the screen size
 * differs from the last one applied.
 */
#include "camera/CameraRescaler.h"

#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"

namespace Quorvel {

void CameraRescaler::Start() {
    Engine::Runtime& rt = Engine::Runtime::Current();
    if (rt.ScreenWidth() <= 0 || rt.ScreenHeight() <= 0) return;
    Apply({static_cast<float>(rt.ScreenWidth()), static_cast<float>(rt.ScreenHeight())});
}

void CameraRescaler::LateUpdate() {
    Engine::Runtime& rt = Owner().GetScene().GetRuntime();
    const Engine::Vec2 screen{static_cast<float>(rt.ScreenWidth()), static_cast<float>(rt.ScreenHeight())};
    if (!(screen == appliedTo) && screen.x > 0.0f && screen.y > 0.0f) Apply(screen);
}

void CameraRescaler::Apply(Engine::Vec2 screen) {
    // Stored before the early returns, so LateUpdate does not retry the same size every frame.
    appliedTo = screen;
    if (!ApplyWhenHeightOver && !ApplyWhenWidthOver) return;
    Engine::Camera* cam = GetComponent<Engine::Camera>();
    if (!cam || screen.x <= 0.0f || screen.y <= 0.0f || FixedRatio.x <= 0.0f || FixedRatio.y <= 0.0f) return;
    // Each fit starts from the authored camera, so a screen that changes shape never stacks two fits.
    if (authoredSize <= 0.0f) authoredSize = cam->OrthographicSize;
    cam->Viewport = {0.0f, 0.0f, 1.0f, 1.0f};
    cam->OrthographicSize = authoredSize;
    // Above 1 the screen is wider than FixedRatio, below 1 taller.
    const float a = (screen.x / screen.y) / (FixedRatio.x / FixedRatio.y);
    if (a == 1.0f) return;
    if (a > 1.0f) {
        // For a fixed 1440 x 2960 on a 1080 x 1920 screen, a is about 1.156, so the view takes
        // 0.865 of the width, centred.
        const float width = 1.0f / a;
        cam->Viewport = {(1.0f - width) / 2.0f, 0.0f, width, 1.0f};
    } else if (ApplyWhenHeightOver) {
        cam->Viewport = {0.0f, (1.0f - a) / 2.0f, 1.0f, a};
    } else {
        cam->OrthographicSize =
            (screen.y / screen.x) / (FixedRatio.y / FixedRatio.x) * Engine::Camera::DefaultOrthographicSize;
    }
}

}  // namespace Quorvel
