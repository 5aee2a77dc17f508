/*
 * Picks a rectangle by its centre in one linear pass, either by direction or by distance; ties
 * keep the lower index.
 */
#include "platform/ui/FocusOrder.h"

#include <cmath>

namespace Quorvel::Engine::FocusOrder {

std::optional<std::size_t> Next(std::span<const UIRect> rects, std::size_t from, Vec2 direction) {
    // A zero direction has no unit vector to measure along.
    if (from >= rects.size() || direction.SqrLength() <= 0.0f) return std::nullopt;
    const Vec2 dir = direction.Normalized();
    const Vec2 origin = rects[from].Center();
    std::optional<std::size_t> best;
    float bestScore = 0.0f;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (i == from) continue;
        const Vec2 d = rects[i].Center() - origin;
        const float ahead = d.x * dir.x + d.y * dir.y;
        // Half a pixel ahead is still level: controls in one row must not count as above each other.
        if (ahead <= 0.5f) continue;
        // With dir of length one, the cross product is the sideways distance in pixels.
        const float aside = std::fabs(d.x * dir.y - d.y * dir.x);
        // A centre 100 ahead and level scores 100 and beats one 60 ahead but 30 aside, which
        // scores 120.
        const float score = ahead + 2.0f * aside;
        if (!best || score < bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

std::optional<std::size_t> Nearest(std::span<const UIRect> rects, Vec2 point) {
    std::optional<std::size_t> best;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // Squared distance gives the same order without a square root.
        const float d = (rects[i].Center() - point).SqrLength();
        if (!best || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace Quorvel::Engine::FocusOrder
