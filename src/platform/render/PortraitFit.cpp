/*
 * Narrows at most one side to meet the ratio limits, then centres the result.
 */
#include "platform/render/PortraitFit.h"

#include <cmath>

namespace Quorvel::Engine::PortraitFit {

RectF Content(int width, int height, float widest, float tallest) {
    if (width <= 0 || height <= 0) return {};
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    float cw = w, ch = h;
    // At 1920x1080 and 9:16, cw is round(607.5) = 608 and x is 656.
    if (w / h > widest) cw = std::max(std::round(h * widest), 1.0f);
    if (w / h < tallest) ch = std::max(std::round(w / tallest), 1.0f);
    return {std::floor((w - cw) * 0.5f), std::floor((h - ch) * 0.5f), cw, ch};
}

}  // namespace Quorvel::Engine::PortraitFit
