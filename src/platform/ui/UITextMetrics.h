#pragma once
// Text measurement used by layout: the render device when one is attached,
// otherwise an estimate (half the size per character) so layout still works
// in headless runs without a device.

#include <string_view>

#include "platform/render/RenderDevice.h"

namespace Quorvel::Engine {

class UITextMetrics {
public:
    explicit UITextMetrics(RenderDevice* device = nullptr) : device(device) {}

    Vec2 Measure(std::string_view utf8, const TextRunStyle& style) const {
        if (device) return device->MeasureTextRun(utf8, style);
        return {0.5f * style.pixelSize * static_cast<float>(CodePointCount(utf8)), style.pixelSize};
    }
    float LineHeight(const TextRunStyle& style) const {
        return device ? device->LineHeight(style) : style.pixelSize * 1.2f;
    }
    RenderDevice* Device() const { return device; }

    static int CodePointCount(std::string_view utf8) {
        int n = 0;
        for (unsigned char c : utf8) {
            if ((c & 0xC0) != 0x80) ++n;
        }
        return n;
    }

private:
    RenderDevice* device;  // not owned; outlives the metrics
};

}  // namespace Quorvel::Engine
