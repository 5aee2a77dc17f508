#include "app/BotSight.h"

#include <algorithm>
#include <cmath>

namespace Quorvel::App {

namespace {
/// About two seconds of frames: more than any reaction the bot is given.
constexpr std::size_t KeptFrames = 120;
/// The bend of a path is read over this many frames; a kick in them is not a bend a player would follow.
constexpr std::size_t BendFrames = 3;
constexpr float MostBend = 60.0f;
}  // namespace

void BotSight::Record(const BallSighting& now) {
    if (!history.empty() && history.back().Frame >= now.Frame) history.pop_back();
    history.push_back(now);
    while (history.size() > KeptFrames) history.pop_front();
}

BallSighting BotSight::Perceived(std::uint64_t nowFrame, double nowGameTime, int delayFrames, float leadScale) const {
    if (history.empty()) return {};
    if (delayFrames <= 0) return history.back();
    const std::uint64_t wanted = nowFrame > static_cast<std::uint64_t>(delayFrames) ? nowFrame - delayFrames : 0;
    // The newest sighting at least `delayFrames` old.
    auto it = std::find_if(history.rbegin(), history.rend(), [&](const BallSighting& s) { return s.Frame <= wanted; });
    if (it == history.rend()) return {};
    BallSighting seen = *it;
    if (!seen.Seen) return seen;
    // The bend of the path just before it: gravity while the ball flies, the slope while it rolls.
    Engine::Vec2 bend{};
    const auto earlier = it + static_cast<std::ptrdiff_t>(std::min<std::size_t>(BendFrames, history.rend() - it - 1));
    if (earlier != it && earlier->Seen && seen.GameTime > earlier->GameTime) {
        bend = (seen.Velocity - earlier->Velocity) * static_cast<float>(1.0 / (seen.GameTime - earlier->GameTime));
        if (bend.Length() > MostBend) bend = bend.Normalized() * MostBend;
    }
    const float lead = static_cast<float>(std::max(0.0, nowGameTime - seen.GameTime)) * leadScale;
    seen.Position = seen.Position + seen.Velocity * lead + bend * (0.5f * lead * lead);
    seen.Velocity = seen.Velocity + bend * lead;
    return seen;
}

}  // namespace Quorvel::App
