/*
 * Turns a normalized viewport and an orthographic size into pixel geometry and maps points between
 * world and screen. The conversions start from PixelRect, which flips y from bottom-up to
 * top-down; PixelsPerUnit then gives one scale for both axes, and Center is the world point shown
 * mid-viewport. Enabling the component registers it with the runtime's RenderSystem, if there is
 * one, and disabling it undoes that.
 */
#include "platform/render/Camera.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/RenderSystem.h"

namespace Quorvel::Engine {

RectF Camera::PixelRect(Vec2 screen) const {
    const float x = Mathf::Clamp01(Viewport.x), y = Mathf::Clamp01(Viewport.y);
    const float w = Mathf::Clamp(Viewport.width, 0.0f, 1.0f - x), h = Mathf::Clamp(Viewport.height, 0.0f, 1.0f - y);
    // With y = 0 and height = 0.25 on a 2000 px high screen, the top edge lies at 0.75 * 2000 =
    // 1500.
    return {x * screen.x, (1.0f - y - h) * screen.y, w * screen.x, h * screen.y};
}

float Camera::Aspect(Vec2 screen) const {
    RectF r = PixelRect(screen);
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

float Camera::PixelsPerUnit(Vec2 screen) const {
    RectF r = PixelRect(screen);
    // A 1480 px high viewport at size 14.8 gives 1480 / 29.6 = 50.
    return OrthographicSize > 0.0f ? r.height / (2.0f * OrthographicSize) : 0.0f;
}

Vec2 Camera::Center() const {
    Vec3 p = GetTransform().RenderLocalToWorld().GetTranslation();
    return {p.x, p.y};
}

Vec2 Camera::WorldToScreen(Vec3 world, Vec2 screen) const {
    RectF r = PixelRect(screen);
    const float ppu = PixelsPerUnit(screen);
    Vec2 c = Center();
    return {r.x + r.width * 0.5f + (world.x - c.x) * ppu, r.y + r.height * 0.5f - (world.y - c.y) * ppu};
}

Vec3 Camera::ScreenToWorld(Vec2 s, Vec2 screen) const {
    RectF r = PixelRect(screen);
    const float ppu = PixelsPerUnit(screen);
    // A zero scale cannot be inverted, so the result is the world origin.
    if (ppu <= 0.0f) return {};
    Vec2 c = Center();
    return {c.x + (s.x - r.x - r.width * 0.5f) / ppu, c.y - (s.y - r.y - r.height * 0.5f) / ppu, 0.0f};
}

Vec2 Camera::ScreenSize() const {
    Runtime& rt = Owner().GetScene().GetRuntime();
    return {static_cast<float>(rt.ScreenWidth()), static_cast<float>(rt.ScreenHeight())};
}

void Camera::OnEnable() {
    if (RenderSystem* rs = RenderSystem::Of(Owner().GetScene().GetRuntime())) rs->Register(*this);
}

void Camera::OnDisable() {
    if (RenderSystem* rs = RenderSystem::Of(Owner().GetScene().GetRuntime())) rs->Unregister(*this);
}

}  // namespace Quorvel::Engine
