/*
 * Exercises two ways of reusing spawned objects. EffectPool hands out the effect that has been
 * idle longest, or spawns one from a template when none is idle, and an effect returns to the
 * queue when its object is switched off. SlotPooler keeps a list of rows instead: Prepare grows
 * and hides it, and Get shows a row by index. Both build objects by template name, so the tests
 * register their templates with the runtime first.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CoreTestRuntime.h"
#include "framework/EffectPool.h"
#include "framework/PooledEffect.h"
#include "framework/SlotPooler.h"
#include "platform/core/Runtime.h"

using namespace Quorvel;
using namespace Quorvel::Engine;

namespace {
// Passing its own type to PooledEffect ties the effect to EffectPool<Sparkle>. Nothing in here
// touches the queue: the base returns the effect when its object is deactivated.
struct Sparkle : PooledEffect<Sparkle> {
    int plays = 0;
    void Play() { ++plays; }
    /// The effect has finished: its object switches off and it goes back to the pool.
    void Finish() { Owner().SetActive(false); }
};

// An empty component that gives Get a type to look for on a row.
struct SlotMark : Component {};

// The runtime is a member, so each test starts with a new scene and an empty pool.
class FrameworkEffectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        rt.Templates().Register("Sparkle", [](GameObject& root) { root.AddComponent<Sparkle>(); });
        // Builds an object without a Sparkle, for the case where the template exists but lacks the
        // effect.
        rt.Templates().Register("Plain", [](GameObject&) {});
    }
    CoreTestRuntime rt;
};
}  // namespace

TEST_F(FrameworkEffectPoolTest, GrowsToThePeakAndReusesIdleInstancesOldestFirst) {
    GameObject& anchor = rt.GetScene().CreateObject("anchor");
    Sparkle* a = EffectPool<Sparkle>::Take("Sparkle", &anchor.GetTransform(), {1, 0, 0});
    Sparkle* b = EffectPool<Sparkle>::Take("Sparkle", &anchor.GetTransform(), {2, 0, 0});
    Sparkle* c = EffectPool<Sparkle>::Take("Sparkle", &anchor.GetTransform(), {3, 0, 0});
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(anchor.GetTransform().ChildCount(), 3);

    // b finishes before a, so the queue holds b, then a. The next two takes depend on this order.
    b->Finish();
    a->Finish();
    EXPECT_EQ(EffectPool<Sparkle>::IdleCount(), 2);

    // A reused instance is switched on and takes the new pose, but the null parent does not detach
    // it from its old anchor.
    Sparkle* again = EffectPool<Sparkle>::Take("Sparkle", nullptr, {7, 8, 0}, {0, 0, 90});
    EXPECT_EQ(again, b);  // the first one returned comes out first
    EXPECT_TRUE(again->Owner().ActiveInHierarchy());
    EXPECT_EQ(again->GetTransform().Position(), Vec3(7, 8, 0));
    EXPECT_FLOAT_EQ(again->GetTransform().RotationZ(), 90.0f);
    EXPECT_EQ(again->GetTransform().Parent(), &anchor.GetTransform());  // stays under its anchor

    // This take empties the queue, so the next one has to spawn a fourth instance.
    EXPECT_EQ(EffectPool<Sparkle>::Take("Sparkle", &anchor.GetTransform(), {}), a);
    Sparkle* d = EffectPool<Sparkle>::Take("Sparkle", &anchor.GetTransform(), {});
    EXPECT_TRUE(d != a && d != b && d != c);
    EXPECT_EQ(anchor.GetTransform().ChildCount(), 4);  // four shown at once at most: four instances
    EXPECT_EQ(EffectPool<Sparkle>::IdleCount(), 0);

    // Switching the anchor off queues the running instances; an instance that is
    // deactivated again while still queued is queued once.
    d->Finish();
    // d is already idle, so switching the anchor off adds a, b and c. Switching it on again makes
    // those three active while they are still queued.
    anchor.SetActive(false);
    anchor.SetActive(true);
    // Deactivates a although it is still queued. A second entry would raise the idle count to 5
    // and let two takes return the same effect.
    a->Finish();
    EXPECT_EQ(EffectPool<Sparkle>::IdleCount(), 4);
    // A set drops repeats, so four takes match the four instances only if each came out once.
    std::set<Sparkle*> handedOut;
    for (int i = 0; i < 4; ++i) handedOut.insert(EffectPool<Sparkle>::Take("Sparkle", &anchor.GetTransform(), {}));
    EXPECT_EQ(handedOut, (std::set<Sparkle*>{a, b, c, d}));
}

TEST_F(FrameworkEffectPoolTest, InstancesDestroyedWithTheirAnchorLeaveThePool) {
    GameObject& stage = rt.GetScene().CreateObject("stage");
    Sparkle* old = EffectPool<Sparkle>::Take("Sparkle", &stage.GetTransform(), {});
    old->Finish();
    stage.Destroy();
    // Destruction completes during the frame. The idle effect goes with its parent and must leave
    // the queue too, or the next Take could return a destroyed object.
    rt.RunFrame();
    EXPECT_EQ(EffectPool<Sparkle>::IdleCount(), 0);

    GameObject& next = rt.GetScene().CreateObject("next");
    Sparkle* fresh = EffectPool<Sparkle>::Take("Sparkle", &next.GetTransform(), {});
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->GetTransform().Parent(), &next.GetTransform());
}

TEST_F(FrameworkEffectPoolTest, TemplatesThatCannotBuildTheEffectAreReported) {
    LogCapture logs;
    EXPECT_EQ(EffectPool<Sparkle>::Take("Missing", nullptr, {}), nullptr);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Missing"));
    EXPECT_EQ(EffectPool<Sparkle>::Take("Plain", nullptr, {}), nullptr);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "'Plain' has no component"));
}

TEST(FrameworkSlotPooler, PrepareOnlyGrowsAndHidesEverySlot) {
    CoreTestRuntime rt;
    // Counts template runs, which tells newly built rows from reused ones.
    int built = 0;
    rt.Templates().Register("Row", [&built](GameObject& root) {
        ++built;
        root.AddComponent<SlotMark>();
    });
    GameObject& list = rt.GetScene().CreateObject("list");
    GameObject& content = rt.GetScene().CreateObject("content", &list.GetTransform());
    auto& pooler = list.AddComponent<SlotPooler>();
    pooler.Template = "Row";
    pooler.Parent = Ref<GameObject>(content);

    pooler.Prepare(5);
    SlotMark* second = pooler.Get<SlotMark>(1);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->Owner().ActiveSelf());

    // Asking for fewer rows does not shrink the list: five rows and five template runs remain, and
    // the row that Get had shown is hidden again.
    pooler.Prepare(3);
    EXPECT_EQ(pooler.Count(), 5);
    EXPECT_EQ(built, 5);
    EXPECT_EQ(content.GetTransform().ChildCount(), 5);
    for (const auto& slot : pooler.ListObject) EXPECT_FALSE(slot->ActiveSelf());

    // Index 4 is valid although only 3 rows were asked for, because all five are kept. Get
    // switches on just the row it returns.
    EXPECT_EQ(pooler.Get<SlotMark>(4)->Owner().Name(), "Row");
    EXPECT_TRUE(pooler.ListObject[4]->ActiveSelf());
    EXPECT_FALSE(pooler.ListObject[1]->ActiveSelf());

    // Builds only the one missing row: 6 runs in total, not 5 + 6.
    pooler.Prepare(6);
    EXPECT_EQ(built, 6);
}

// The idle queues belong to the game state: a runtime made while another holds idle instances starts with an
// empty pool and spawns its own, instead of reusing objects of the other runtime's scene.
TEST(FrameworkEffectPoolState, EachRuntimeHasItsOwnIdleQueue) {
    CoreTestRuntime first;
    first.Templates().Register("Sparkle", [](GameObject& root) { root.AddComponent<Sparkle>(); });
    Sparkle* old = EffectPool<Sparkle>::Take("Sparkle", nullptr, {});
    ASSERT_NE(old, nullptr);
    old->Finish();
    ASSERT_EQ(EffectPool<Sparkle>::IdleCount(), 1);

    // From here on the static pool calls work on this runtime, although the first one is still
    // alive with an idle effect.
    CoreTestRuntime second;
    second.Templates().Register("Sparkle", [](GameObject& root) { root.AddComponent<Sparkle>(); });
    EXPECT_EQ(EffectPool<Sparkle>::IdleCount(), 0);
    Sparkle* fresh = EffectPool<Sparkle>::Take("Sparkle", nullptr, {});
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(&fresh->Owner().GetScene(), &second.GetScene());
}
