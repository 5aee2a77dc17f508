/*
 * Builds the hyper gauge on a canvas and checks how its pips are spent and recharged. The gauge is
 * read as a string with one letter per pip, lowest first, and reading it also checks that the
 * shown objects agree with the state. Prepare has to come first, since it sets how many pips the
 * run owns; shots then spend from the top, and charges, called directly or sent as events, refill
 * from the bottom.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestRuntime.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "hyper/HyperCounterController.h"
#include "hyper/HyperTemplates.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"

namespace Quorvel {
namespace {

// The built gauge (five pips by default) on a canvas.
struct GaugeScene {
    // Members are built in the order they are declared, and each needs the one before: the canvas
    // needs the scene, the gauge needs the canvas as its parent.
    GameTestRuntime runtime;
    Engine::Canvas& canvas = Engine::Canvas::Create(runtime.GetScene(), "Canvas");
    HyperCounterController& gauge =
        *BuildHyperGauge(runtime.GetScene(), &canvas.Owner().GetTransform()).GetComponent<HyperCounterController>();

    /// One letter per pip: C charged, S spent, E empty slot.
    std::string States() const {
        std::string out;
        for (const auto& ref : gauge.Points) {
            const HyperPointElement& pip = *ref;
            // Charged is asked first, so S means owned but not charged, and E is left for pips
            // that are neither.
            const char state = pip.IsAvailable() ? 'C' : pip.IsRefillable() ? 'S' : 'E';
            EXPECT_EQ(pip.Owner().ActiveSelf(), state != 'E') << "a pip is shown exactly when the run owns it";
            EXPECT_EQ(pip.Dot->ActiveSelf(), state == 'C');
            out += state;
        }
        return out;
    }
};

TEST(HyperHyperCounterController, SpendsFromTheTopAndRechargesFromTheBottom) {
    GaugeScene s;
    ASSERT_EQ(s.gauge.Points.size(), 5u);
    s.gauge.Prepare(3);
    EXPECT_EQ(s.States(), "CCCEE");
    EXPECT_EQ(s.gauge.HyperCount(), 3);
    EXPECT_EQ(s.gauge.Points[0]->Gauge->Tint, s.gauge.OnColor);

    // The fourth shot finds nothing charged: the string repeats and the count stays at 0 instead
    // of going below it.
    const char* afterEachShot[] = {"CCSEE", "CSSEE", "SSSEE", "SSSEE"};
    for (const char* expected : afterEachShot) {
        s.gauge.UseHyper();
        EXPECT_EQ(s.States(), expected);
    }
    EXPECT_EQ(s.gauge.HyperCount(), 0);
    EXPECT_EQ(s.gauge.Points[2]->Gauge->Tint, s.gauge.OffColor);

    Events().QV.ChargeHyperCount.Invoke(1);
    EXPECT_EQ(s.States(), "CSSEE") << "a charge takes the lowest spent pip";
    s.gauge.Charge(5);
    EXPECT_EQ(s.States(), "CCCEE") << "a charge never fills empty slots";
    s.gauge.UseHyper();
    s.gauge.Charge(5);
    EXPECT_EQ(s.States(), "CCCEE") << "five asked, one spent: exactly one recharged";

    s.gauge.UseHyper();
    s.gauge.UseHyper();
    // Two of three pips are spent at this point; the event takes no amount and must fill both.
    Events().QV.RecoverHyperShots.Invoke();
    EXPECT_EQ(s.States(), "CCCEE") << "a refill recharges every pip of the run";
}

TEST(HyperHyperCounterController, PrepareCutsAnOversizedCountToThePips) {
    GaugeScene s;
    Engine::LogCapture log;
    s.gauge.Prepare(7);
    EXPECT_EQ(s.States(), "CCCCC");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "the hyper gauge has 5 pips but the run asks for 7"));
    // Going from five pips to one shows that Prepare also takes pips away.
    s.gauge.Prepare(1);
    EXPECT_EQ(s.States(), "CEEEE") << "a new run's count replaces the old one";
}

}  // namespace
}  // namespace Quorvel
