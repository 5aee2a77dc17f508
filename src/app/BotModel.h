#pragma once
// How the bot's hands and eyes behave. The exact model sees the ball as it is
// and acts on the frame it decides; it stands for a very skilled player and
// is what `quorvel autoplay --model exact` plays. The human model stands for
// a fair player on a phone: it sees the ball a reaction time late and
// extrapolates its flight from there (a bounce in that time surprises it),
// misses some flips outright, drags at a person's speed and aims with a
// spread of a few degrees. Every value is a setting of the autoplay command.

#include <optional>
#include <string>
#include <string_view>

namespace Quorvel::App {

enum class EBotModel { Exact, Human };

struct BotModel {
    EBotModel Kind = EBotModel::Exact;
    /// Seconds of real time between what happens on the field and the hands acting on it (flips, catch
    /// shots, hyper shots, launches, cannon taps).
    float ReactionSeconds = 0.0f;
    /// The spread of an aimed shot in degrees: the widest error either way for the exact model (uniform),
    /// the standard deviation for the human one (most shots land within twice this).
    float AimErrorDegrees = 1.5f;
    /// Share of flips the hands should make and do not (a flip missed stays missed until the ball has left
    /// the flippers' reach).
    float MissedFlipRate = 0.0f;
    /// Frames an aiming drag takes from press to release.
    int DragFrames = 4;

    bool IsHuman() const { return Kind == EBotModel::Human; }
    int ReactionFrames() const { return static_cast<int>(ReactionSeconds * 60.0f + 0.5f); }

    static BotModel Exact() { return {}; }
    static BotModel Human() {
        BotModel m;
        m.Kind = EBotModel::Human;
        m.ReactionSeconds = 0.25f;
        m.AimErrorDegrees = 3.0f;
        m.MissedFlipRate = 0.1f;
        m.DragFrames = 12;
        return m;
    }
    /// The model named `name` ("exact" or "human") with its defaults, or none.
    static std::optional<BotModel> Named(std::string_view name) {
        if (name == "exact") return Exact();
        if (name == "human") return Human();
        return std::nullopt;
    }
    std::string Name() const { return IsHuman() ? "human" : "exact"; }
};

}  // namespace Quorvel::App
