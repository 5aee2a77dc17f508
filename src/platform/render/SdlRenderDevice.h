#pragma once
// The SDL backend: a window with an SDL_Renderer (SDL's accelerated back end
// when there is one), or an offscreen software surface (headless runs and
// screenshots). Shapes go through SDL_RenderGeometry; text is rasterised with
// SDL_ttf (main font plus a fallback for missing glyphs) and cached as
// textures, least recently used first out. A frame's draw calls are recorded
// and drawn when it ends; on a target that keeps its pixels (offscreen, the
// software renderer) only the parts that differ from the previous frame are
// drawn again, with the same picture as a full redraw (SdlFrameRecord.h).
// SDL types stay inside the implementation.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/RenderDevice.h"

namespace Quorvel::Engine {

struct SdlDeviceOptions {
    bool offscreen = false;
    int width = 720;
    int height = 1480;
    std::string title = "Quorvel";
    bool vsync = true;
    std::string fontPath;          // main font (DejaVu Sans)
    std::string fallbackFontPath;  // glyphs the main font lacks (Nanum Gothic)
    /// Text textures kept before the least recently used are destroyed.
    int textCacheSize = 256;
    /// Keep the portrait game whole in a window of any shape, with bars where it does not fill it (PortraitFit).
    bool letterbox = false;
    /// Off: every frame is drawn whole (to compare against, or to measure).
    bool redrawOnlyChanges = true;
};

class SdlRenderDevice final : public RenderDevice {
public:
    /// Null (with a log line naming the SDL error) when the window or surface cannot be made.
    static std::unique_ptr<SdlRenderDevice> Create(const SdlDeviceOptions& options);
    ~SdlRenderDevice() override;

    int Width() const override;
    int Height() const override;
    RectF ContentRect() const override;
    float PixelsPerPoint() const override;
    bool SetFullscreen(bool on) override;
    bool IsFullscreen() const override;
    bool SetVSync(bool on) override;
    void BeginFrame(Color clearColor) override;
    void EndFrame() override;

    TextureId CreateTexture(int width, int height, const std::uint8_t* rgbaPixels, bool linearFilter = true) override;
    void DestroyTexture(TextureId id) override;
    void DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices, TextureId texture,
                      BlendMode blend) override;
    void SetClipRect(const RectF* rect) override;
    /// Whole-pixel rectangles are filled as rectangles; others go through geometry.
    void FillRect(const RectF& rect, Color color, BlendMode blend) override;
    TextureId BeginPicture(int width, int height, Color clear) override;
    void EndPicture() override;

    TextRun RenderTextRun(std::string_view utf8, const TextRunStyle& style) override;
    Vec2 MeasureTextRun(std::string_view utf8, const TextRunStyle& style) override;
    float LineHeight(const TextRunStyle& style) override;

    bool SavePng(const std::string& path) override;
    void RetainNextFrame() override { retainNext = true; }
    const RenderStats& Stats() const override { return stats; }

    bool IsOffscreen() const;
    /// Name of the SDL renderer in use ("software", "opengl", ...).
    std::string RendererName() const;
    int CachedTextRuns() const;
    /// Share of the target's pixels the last frame drew (1: the whole frame).
    double LastRedrawShare() const { return lastRedrawShare; }
    /// The last finished frame's pixels, ARGB8888 row by row (offscreen devices; empty otherwise).
    std::vector<std::uint32_t> CopyPixels() const;

private:
    struct Impl;
    explicit SdlRenderDevice(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl;
    RenderStats stats;
    bool retainNext = false;
    double lastRedrawShare = 1.0;
};

}  // namespace Quorvel::Engine
