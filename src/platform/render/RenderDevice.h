#pragma once
// The drawing surface every renderer (world sprites, particles, UI) draws on.
// Coordinates are output pixels with the origin at the top-left, y down.
// Backends: an SDL window, an offscreen software surface (screenshots) and a
// null device that draws nothing but records statistics (tests).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace Quorvel::Engine {

struct Vertex {
    Vec2 position;  // pixels
    Color color;
    Vec2 uv;  // texture coordinates in [0, 1]; ignored without a texture
};

enum class BlendMode { Alpha, Additive, Multiply, None };

/// 0 means "no texture" (flat colour).
using TextureId = std::uint32_t;

struct RectF {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

/// One run of text in one font and size; colour is applied by modulation when drawn.
struct TextRunStyle {
    float pixelSize = 32.0f;
    bool bold = false;
};

struct TextRun {
    TextureId texture = 0;  // white glyphs on transparent; owned by the device's text cache
    int width = 0;
    int height = 0;
};

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int textRuns = 0;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// The size the game draws at (inside the bars of a letter-boxed window).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// Where Width x Height sits on the output, in output pixels (the whole output unless letter-boxed).
    virtual RectF ContentRect() const {
        return {0.0f, 0.0f, static_cast<float>(Width()), static_cast<float>(Height())};
    }
    /// Output pixels per window point: above 1 on a high-DPI screen, where pointer positions come in points.
    virtual float PixelsPerPoint() const { return 1.0f; }

    // The window, on devices that have one (false: nothing changed).
    virtual bool SetFullscreen(bool on) {
        (void)on;
        return false;
    }
    virtual bool IsFullscreen() const { return false; }
    /// Presents in step with the display's refresh.
    virtual bool SetVSync(bool on) {
        (void)on;
        return false;
    }

    virtual void BeginFrame(Color clearColor) = 0;
    /// Presents the frame (a window) or keeps it for ReadPixels/SavePng (offscreen).
    virtual void EndFrame() = 0;

    /// Pixels are RGBA, 8 bits per channel, row-major, `width * height` of them.
    virtual TextureId CreateTexture(int width, int height, const std::uint8_t* rgbaPixels,
                                    bool linearFilter = true) = 0;
    virtual void DestroyTexture(TextureId id) = 0;

    /// Triangles: `indices` in groups of three (empty: vertices are consecutive triangles).
    virtual void DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices, TextureId texture,
                              BlendMode blend) = 0;
    /// Null switches clipping off.
    virtual void SetClipRect(const RectF* rect) = 0;
    /// A rectangle of one colour (a camera's clear). Devices that have a cheaper way than two triangles
    /// override this; the pixels are the same.
    virtual void FillRect(const RectF& rect, Color color, BlendMode blend);

    /// Rasterises (and caches) a single-line UTF-8 run; glyphs missing from the
    /// main font come from the fallback font (Hangul and other scripts).
    virtual TextRun RenderTextRun(std::string_view utf8, const TextRunStyle& style) = 0;
    /// Width and height in pixels of a run without drawing it.
    virtual Vec2 MeasureTextRun(std::string_view utf8, const TextRunStyle& style) = 0;
    /// Distance between baselines for this size.
    virtual float LineHeight(const TextRunStyle& style) = 0;

    /// Starts a picture: an opaque texture of `width` x `height` pixels cleared to `clear`. Until EndPicture,
    /// draw calls (and Width/Height) are the picture's instead of the frame's; EndPicture draws them into it at
    /// once. The texture is the caller's (DestroyTexture). 0, with nothing started, on a device that keeps no
    /// pictures (the caller then draws into the frame as usual).
    virtual TextureId BeginPicture(int width, int height, Color clear) {
        (void)width;
        (void)height;
        (void)clear;
        return 0;
    }
    virtual void EndPicture() {}

    /// Writes the last finished frame as PNG; false (with a log line) on failure.
    virtual bool SavePng(const std::string& path) = 0;
    /// A presenting device (a window) loses its frame at present: this asks it to
    /// keep a copy of the next finished frame for SavePng. Offscreen devices always keep it.
    virtual void RetainNextFrame() {}

    virtual const RenderStats& Stats() const = 0;

    /// False for a device that keeps nothing it is given (a null device that does not even record):
    /// the render system then builds no geometry for it.
    virtual bool WantsDrawing() const { return true; }
};

}  // namespace Quorvel::Engine
