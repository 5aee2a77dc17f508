/*
 * Exercises the rules for who is called when an event is raised: listeners run in the order they
 * were added, an event raised inside a handler finishes first, and handlers of destroyed owners
 * drop out. The handlers write to one shared list, which the tests compare with the expected order
 * after each raise. The last test instead compares the UI flow messages with a fixed set of texts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CoreTestRuntime.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "events/ScoreEvent.h"
#include "events/UIFlowMessage.h"
#include "platform/core/Runtime.h"

using namespace Quorvel;
using namespace Quorvel::Engine;

namespace {
// Shared by the tests and longer-lived than their runtimes, so a test clears it at its start and
// again before each further raise it wants to see alone.
std::vector<std::string> calls;

// A stage-lived listener: registers when created, removes itself when disabled.
struct WeakpointScorer : Component {
    std::string name;
    // Runs while the component is being added, before the test has set its name. That is harmless,
    // because the name is read only when the event fires.
    void OnEnable() override { Events().Score.AddScoreOnWeakpointHit.AddListener(this, &WeakpointScorer::OnScore); }
    // Passes the same owner and method as OnEnable, which is what identifies the handler to
    // remove.
    void OnDisable() override { Events().Score.AddScoreOnWeakpointHit.RemoveListener(this, &WeakpointScorer::OnScore); }
    void OnScore() { calls.push_back(name + ":score"); }
};

struct DeathWatcher : Component {
    std::string name;
    // A null reference is written as "none": a raise with 2 and no core gives "first:death2:none".
    void OnDeath(int alive, Ref<GameObject> core) {
        calls.push_back(name + ":death" + std::to_string(alive) + (core ? ":" + core->Name() : ":none"));
    }
};
}  // namespace

TEST(FrameworkEventHub, HandlersRunInOrderAndNestedRaisesCompleteFirst) {
    CoreTestRuntime rt;
    calls.clear();
    auto& first = rt.GetScene().CreateObject("first").AddComponent<DeathWatcher>();
    first.name = "first";
    auto& scorer = rt.GetScene().CreateObject("scorer").AddComponent<WeakpointScorer>();
    scorer.name = "scorer";
    auto& last = rt.GetScene().CreateObject("last").AddComponent<DeathWatcher>();
    last.name = "last";
    GameObject& core = rt.GetScene().CreateObject("core");

    // One owner may hold several handlers on the same event; "first" gets this one and the lambda
    // below.
    Events().QV.OnEnemyDeath.AddListener(&first, &DeathWatcher::OnDeath);
    // The middle handler raises another event, whose handlers finish before "last" runs.
    Events().QV.OnEnemyDeath.AddListener(&first, [](int, Ref<GameObject>) {
        calls.push_back("raise");
        // The scorer subscribed when it was created, so its entry lands between "raise" and the
        // last watcher's.
        Events().Score.AddScoreOnWeakpointHit.Invoke();
    });
    Events().QV.OnEnemyDeath.AddListener(&last, &DeathWatcher::OnDeath);

    Events().QV.OnEnemyDeath.Invoke(0, Ref<GameObject>(core));
    EXPECT_EQ(calls, (std::vector<std::string>{"first:death0:core", "raise", "scorer:score", "last:death0:core"}));

    // The payload reference reads null once the core is gone.
    calls.clear();
    core.Destroy();
    rt.RunFrame();
    // This raise carries an empty reference, so both watchers write "none" and neither reads the
    // destroyed core's name.
    Events().QV.OnEnemyDeath.Invoke(2, Ref<GameObject>());
    EXPECT_EQ(calls, (std::vector<std::string>{"first:death2:none", "raise", "scorer:score", "last:death2:none"}));
}

TEST(FrameworkEventHub, DestroyedOrDisabledOwnersAreNeverCalled) {
    CoreTestRuntime rt;
    calls.clear();
    auto& kept = rt.GetScene().CreateObject("kept").AddComponent<WeakpointScorer>();
    kept.name = "kept";
    auto& disabled = rt.GetScene().CreateObject("disabled").AddComponent<WeakpointScorer>();
    disabled.name = "disabled";
    auto& gone = rt.GetScene().CreateObject("gone").AddComponent<DeathWatcher>();
    gone.name = "gone";
    // A destroyed owner is dropped even though it never removed its handler.
    Events().Score.AddScoreOnWeakpointHit.AddListener(&gone, [] { calls.push_back("gone:score"); });

    // Deactivating the object calls OnDisable at once, so the handler is already removed for the
    // raise on the next line, with no frame in between.
    disabled.Owner().SetActive(false);
    Events().Score.AddScoreOnWeakpointHit.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"kept:score", "gone:score"}));

    calls.clear();
    gone.Owner().Destroy();
    rt.RunFrame();  // destruction happens at the end of the frame
    Events().Score.AddScoreOnWeakpointHit.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"kept:score"}));
    // The destroyed owner's handler has left the list and is not merely skipped; only the one of
    // "kept" remains.
    EXPECT_EQ(Events().Score.AddScoreOnWeakpointHit.ListenerCount(), 1);
}

TEST(FrameworkEventHub, RemovingAndAddingDuringARaiseIsSafe) {
    CoreTestRuntime rt;
    calls.clear();
    GameObject& host = rt.GetScene().CreateObject("host");
    // Registered first: while the event is being raised it disables b (which
    // removes b's handler) and adds a handler that runs from the next raise on.
    WeakpointScorer* b = nullptr;
    // The lambda captures b by reference while it is still null. That works because b is set
    // before the first raise; raising the event earlier would dereference null.
    Events().Score.AddScoreOnWeakpointHit.AddListener(&host, [&] {
        calls.push_back("host");
        // True only on the first raise. Without this test, each raise would add one more "late"
        // handler.
        if (b->Owner().ActiveSelf()) {
            b->Owner().SetActive(false);
            Events().Score.AddScoreOnWeakpointHit.AddListener(&host, [] { calls.push_back("late"); });
        }
    });
    // The order of creation fixes the order of calls: host, then a, then b. So b is still waiting
    // its turn when host disables it.
    auto& a = rt.GetScene().CreateObject("a").AddComponent<WeakpointScorer>();
    a.name = "a";
    b = &rt.GetScene().CreateObject("b").AddComponent<WeakpointScorer>();
    b->name = "b";

    Events().Score.AddScoreOnWeakpointHit.Invoke();
    // b is skipped although it was listed when the raise began, and the handler added meanwhile
    // has to wait.
    EXPECT_EQ(calls, (std::vector<std::string>{"host", "a:score"}));
    calls.clear();
    Events().Score.AddScoreOnWeakpointHit.Invoke();
    // The new handler was added at the end, so it runs after a.
    EXPECT_EQ(calls, (std::vector<std::string>{"host", "a:score", "late"}));

    calls.clear();
    // host owns two handlers, its first one and "late", and both go with it. Together with a's,
    // that takes the count from 3 to 0; b's was removed when it was disabled.
    host.Destroy();
    a.Owner().Destroy();
    rt.RunFrame();
    Events().Score.AddScoreOnWeakpointHit.Invoke();  // every owner is gone: nothing runs
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Events().Score.AddScoreOnWeakpointHit.ListenerCount(), 0);
}

TEST(FrameworkEventHub, UIFlowMessagesAreTheGraphTexts) {
    const std::set<std::string_view> expected = {"START_GAME_FROM_LOBBY",
                                                 "SHOW_POPUP_PAUSE",
                                                 "BONUS_GAME",
                                                 "BONUS_GAME_END",
                                                 "CUT_SCENE",
                                                 "END_CUT_SCENE",
                                                 "GAME_OVER",
                                                 "TIMEATTACKRESULT",
                                                 "FORCE_TO_LOBBY",
                                                 "END_RESULT",
                                                 "TO_HYPER",
                                                 "TO_SHOP",
                                                 "CLOSE_QUESTDETAIL",
                                                 "CLOSE_RANKPASSDETAIL"};
    // Comparing as sets ignores order and repeats, but a missing, extra or misspelt text fails.
    EXPECT_EQ(std::set<std::string_view>(UIFlowMessage::All.begin(), UIFlowMessage::All.end()), expected);
    // The set cannot tell which constant holds which text, so two of them are checked by name.
    EXPECT_EQ(UIFlowMessage::StartGameFromLobby, "START_GAME_FROM_LOBBY");
    EXPECT_EQ(UIFlowMessage::EndResult, "END_RESULT");
}
