#pragma once
// A device that draws nothing. It counts what would have been drawn in the
// current frame (reset by BeginFrame) and keeps a short record of each draw
// call, so tests can check what a scene submits and in which order. Text is
// measured by an approximation of the real fonts' proportions.
// Without recording (headless runs of the whole game) it asks for no drawing
// at all: cameras and overlays are skipped and nothing is tessellated.

#include <vector>

#include "platform/render/RenderDevice.h"

namespace Quorvel::Engine {

class NullRenderDevice final : public RenderDevice {
public:
    struct DrawRecord {
        int vertices = 0;
        TextureId texture = 0;
        BlendMode blend = BlendMode::Alpha;
        Color firstColor;  // colour of the first vertex: identifies who drew in tests
    };

    explicit NullRenderDevice(int width = 720, int height = 1480, bool record = true)
        : width(width), height(height), record(record) {}

    int Width() const override { return width; }
    int Height() const override { return height; }
    void Resize(int w, int h) {
        width = w;
        height = h;
    }

    void BeginFrame(Color clearColor) override;
    void EndFrame() override { ++framesPresented; }

    TextureId CreateTexture(int width, int height, const std::uint8_t* rgbaPixels, bool linearFilter = true) override;
    void DestroyTexture(TextureId id) override;

    void DrawGeometry(std::span<const Vertex> vertices, std::span<const int> indices, TextureId texture,
                      BlendMode blend) override;
    void SetClipRect(const RectF* rect) override;

    TextRun RenderTextRun(std::string_view utf8, const TextRunStyle& style) override;
    Vec2 MeasureTextRun(std::string_view utf8, const TextRunStyle& style) override;
    float LineHeight(const TextRunStyle& style) override { return style.pixelSize * 1.17f; }

    bool SavePng(const std::string& path) override;
    const RenderStats& Stats() const override { return stats; }
    bool WantsDrawing() const override { return record; }

    const std::vector<DrawRecord>& Draws() const { return draws; }
    int LiveTextures() const { return liveTextures; }
    int FramesPresented() const { return framesPresented; }
    Color LastClearColor() const { return clearColor; }
    bool ClipActive() const { return clipActive; }

private:
    int width;
    int height;
    bool record;
    RenderStats stats;
    std::vector<DrawRecord> draws;
    TextureId nextTexture = 1;
    int liveTextures = 0;
    int framesPresented = 0;
    Color clearColor;
    bool clipActive = false;
};

}  // namespace Quorvel::Engine
