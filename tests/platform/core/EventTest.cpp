/*
 * Raises typed events and compares a journal of calls with an exact expected order. Listeners are
 * bound to an owning component or are free functions. The tests raise one event from inside
 * another, change the listener list during a raise, and destroy an owner between raises.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Runtime.h"

using namespace Quorvel::Engine;

namespace {
// Shared by the handlers of both tests, so each test has to clear it before it raises anything.
std::vector<std::string> calls;

struct Listener : Component {
    std::string name;
    Event<int>* event = nullptr;
    void OnValue(int v) { calls.push_back(name + std::to_string(v)); }
    // Takes OnValue off the list, not itself, so this method's own registration survives the
    // raise.
    void RemoveSelf(int) {
        calls.push_back(name + "-remove");
        event->RemoveListener(this, &Listener::OnValue);
    }
};

void FreeHandler(int v) {
    calls.push_back("free" + std::to_string(v));
}
}  // namespace

TEST(PlatformEvent, RegistrationOrderAndDepthFirstReentrance) {
    Runtime rt;
    calls.clear();
    Event<int> outer;
    Event<int> inner;
    auto& a = rt.GetScene().CreateObject("a").AddComponent<Listener>();
    a.name = "a";
    outer.AddListener(&a, &Listener::OnValue);
    outer.AddListener(&a, [&](int v) {
        calls.push_back("raise-inner");
        inner.Invoke(v + 1);
    });
    outer.AddListener(&FreeHandler);
    inner.AddListener(&a, &Listener::OnValue);
    outer.Invoke(1);
    // The inner raise runs to its end within the second outer listener, which is why a2 comes
    // before free1.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "raise-inner", "a2", "free1"}));
}

TEST(PlatformEvent, DestroyedOwnersAreNeverCalledAndRemovalDuringRaiseIsSafe) {
    Runtime rt;
    calls.clear();
    Event<int> ev;
    auto& a = rt.GetScene().CreateObject("a").AddComponent<Listener>();
    auto& b = rt.GetScene().CreateObject("b").AddComponent<Listener>();
    a.name = "a";
    b.name = "b";
    a.event = &ev;
    ev.AddListener(&a, &Listener::RemoveSelf);
    ev.AddListener(&a, &Listener::OnValue);  // removed by RemoveSelf before its turn
    ev.AddListener(&b, &Listener::OnValue);
    ev.AddListener(&b, [&](int) { ev.AddListener(&FreeHandler); });  // added during the raise
    ev.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a-remove", "b7"}));

    calls.clear();
    b.Owner().Destroy();
    rt.RunFrame();
    ev.RemoveListener(&a, &Listener::RemoveSelf);
    ev.Invoke(8);
    // The listeners of b went with their owner and RemoveSelf was taken off by hand, which leaves
    // the FreeHandler added during the first raise.
    EXPECT_EQ(calls, (std::vector<std::string>{"free8"}));
    EXPECT_EQ(ev.ListenerCount(), 1);
}
