/*
 * Stands in for the screen so that UI code can be drawn without a window and its output inspected
 * as plain data. Each draw is stored with the clip rectangle in force at that moment, so a test
 * can check both from one record. Texture ids are handed out from a counter that uploads and text
 * share, and text sizes follow a fixed rule, so results do not depend on installed fonts.
 */
#pragma once
// A render device for UI tests: records draw calls and clip changes, measures
// text as half the pixel size per character with a line height of the size.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/RenderDevice.h"

namespace Quorvel::Engine::Testing {

class FakeRenderDevice final : public RenderDevice {
public:
    struct Draw {
        std::vector<Vertex> vertices;
        TextureId texture;
        BlendMode blend;
        std::optional<RectF> clip;
    };
    struct Run {
        std::string text;
        float pixelSize;
    };

    FakeRenderDevice(int width = 720, int height = 1480) : width(width), height(height) {}

    int Width() const override { return width; }
    int Height() const override { return height; }
    void BeginFrame(Color) override {}
    void EndFrame() override {}
    TextureId CreateTexture(int, int, const std::uint8_t*, bool) override { return nextTexture++; }
    void DestroyTexture(TextureId) override {}
    void DrawGeometry(std::span<const Vertex> vertices, std::span<const int>, TextureId texture,
                      BlendMode blend) override {
        // The vertices are copied because a span does not own them. Indices are not recorded, and
        // the triangle count below treats the vertices as a plain list of three per triangle.
        draws.push_back({{vertices.begin(), vertices.end()}, texture, blend, clip});
        stats.drawCalls++;
        stats.triangles += static_cast<int>(vertices.size() / 3);
    }
    void SetClipRect(const RectF* rect) override { clip = rect ? std::optional<RectF>(*rect) : std::nullopt; }
    TextRun RenderTextRun(std::string_view utf8, const TextRunStyle& style) override {
        runs.push_back({std::string(utf8), style.pixelSize});
        const std::string key = std::string(utf8) + "@" + std::to_string(style.pixelSize);
        // The same text at the same size gets the same texture id again, as a text cache would
        // give; other style settings are not part of the key.
        auto [it, added] = textTextures.emplace(key, 0);
        if (added) it->second = nextTexture++;
        const Vec2 size = Size(utf8, style);
        stats.textRuns++;
        return {it->second, static_cast<int>(size.x), static_cast<int>(size.y)};
    }
    Vec2 MeasureTextRun(std::string_view utf8, const TextRunStyle& style) override {
        // Counts only explicit measuring; RenderTextRun calls Size directly and leaves this
        // counter alone.
        ++measureCalls;
        return Size(utf8, style);
    }
    // Skips UTF-8 continuation bytes, which have the form 10xxxxxx, so characters are counted and
    // not bytes. Two three-byte letters followed by " 1500" are 11 bytes but 7 characters, which
    // at size 20 measure 70 x 20.
    static Vec2 Size(std::string_view utf8, const TextRunStyle& style) {
        int chars = 0;
        for (unsigned char c : utf8) chars += (c & 0xC0) != 0x80;
        return {0.5f * style.pixelSize * static_cast<float>(chars), style.pixelSize};
    }
    float LineHeight(const TextRunStyle& style) override { return style.pixelSize; }
    bool SavePng(const std::string&) override { return false; }
    const RenderStats& Stats() const override { return stats; }

    // Clears only the recorded draws and runs; the clip, the statistics, the text textures and the
    // counters carry on.
    void Reset() {
        draws.clear();
        runs.clear();
    }

    int width, height;
    std::vector<Draw> draws;
    std::vector<Run> runs;
    std::optional<RectF> clip;
    RenderStats stats;
    std::map<std::string, TextureId> textTextures;
    TextureId nextTexture = 100;
    int measureCalls = 0;
};

}  // namespace Quorvel::Engine::Testing
