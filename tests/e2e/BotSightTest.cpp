// The bot's eyes: what a player a reaction time behind the field makes of the
// ball's flight.

#include <gtest/gtest.h>

#include "app/BotModel.h"
#include "app/BotSight.h"

using namespace Quorvel;
using namespace Quorvel::App;

namespace {
/// A ball falling from (0, 10) at 3 units per second sideways under gravity 10, seen every frame.
BallSighting Falling(std::uint64_t frame) {
    const double t = static_cast<double>(frame) / 60.0;
    BallSighting s;
    s.Seen = true;
    s.Frame = frame;
    s.GameTime = t;
    s.Position = {static_cast<float>(3.0 * t), static_cast<float>(10.0 - 5.0 * t * t)};
    s.Velocity = {3.0f, static_cast<float>(-10.0 * t)};
    return s;
}
}  // namespace

TEST(BotSight, ALateEyeLeadsTheFlightItSawAndIsFooledByABounce) {
    BotSight sight;
    for (std::uint64_t f = 0; f <= 60; ++f) sight.Record(Falling(f));
    // No delay: the ball as it is.
    const BallSighting now = sight.Perceived(60, 1.0, 0);
    EXPECT_FLOAT_EQ(now.Position.y, 5.0f);
    // Fifteen frames late, the flight led forward lands close to where the ball really is.
    const BallSighting late = sight.Perceived(60, 1.0, 15);
    ASSERT_TRUE(late.Seen);
    EXPECT_NEAR(late.Position.x, 3.0f, 0.05f);
    EXPECT_NEAR(late.Position.y, 5.0f, 0.1f);

    // A bounce within the reaction time is not seen yet: the eye still thinks the ball is falling.
    BallSighting bounced = Falling(61);
    bounced.Velocity.y = 8.0f;
    sight.Record(bounced);
    EXPECT_LT(sight.Perceived(61, 61.0 / 60.0, 15).Velocity.y, 0.0f);
    EXPECT_GT(sight.Perceived(61, 61.0 / 60.0, 0).Velocity.y, 0.0f);

    // Nothing that old yet: nothing seen.
    BotSight fresh;
    fresh.Record(Falling(100));
    EXPECT_FALSE(fresh.Perceived(105, 105.0 / 60.0, 15).Seen);
}

TEST(BotSight, ModelsAreNamedAndTheHumanOneIsSlowerAndLooser) {
    EXPECT_FALSE(BotModel::Named("robot").has_value());
    const BotModel exact = *BotModel::Named("exact");
    const BotModel human = *BotModel::Named("human");
    EXPECT_EQ(exact.ReactionFrames(), 0);
    EXPECT_EQ(human.ReactionFrames(), 15);
    EXPECT_GT(human.AimErrorDegrees, exact.AimErrorDegrees);
    EXPECT_GT(human.MissedFlipRate, 0.0f);
    EXPECT_EQ(human.Name(), "human");
}
