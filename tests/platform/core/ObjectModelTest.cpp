/*
 * Pins down when component hooks run and how long objects, lookups and scene contents live. The
 * tests build objects in a runtime's scene, attach components that append to a journal, step whole
 * frames and compare the journal with an exact sequence. Outside a construction scope, Awake,
 * OnEnable and OnDisable run inside the call that causes them, while Start and the update hooks
 * wait for RunFrame. Destroy takes effect in two steps: the object is inactive from the call on
 * and is removed by the next frame. The journal is cleared between steps so that a comparison
 * covers one step alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/core/Singleton.h"

using namespace Quorvel::Engine;

namespace {
// Records every hook it receives into a shared journal.
struct Recorder : Component {
    // Not owned. Log dereferences it unconditionally, so it must be valid for the component's
    // whole life, OnDestroy included.
    std::vector<std::string>* journal = nullptr;
    std::string tag;
    explicit Recorder(std::vector<std::string>* j, std::string t) : journal(j), tag(std::move(t)) {}
    void Log(const char* hook) { journal->push_back(tag + ":" + hook); }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
};
}  // namespace

TEST(PlatformObjectModel, HooksRunInFrameOrder) {
    std::vector<std::string> j;  // outlives the runtime, whose teardown runs hooks
    Runtime rt;
    GameObject& go = rt.GetScene().CreateObject("a");
    go.AddComponent<Recorder>(&j, "a");
    // No frame has run yet, so both hooks came from inside AddComponent. Start is still
    // outstanding.
    EXPECT_EQ(j, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    j.clear();
    // Virtual clock: 1/60 s per frame, so the first physics step (0.02 s) is due in frame 2.
    rt.RunFrame();
    EXPECT_EQ(j, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate"}));
    j.clear();
    rt.RunFrame();
    // After two frames 2/60 = 0.0333 s have built up, enough for one 0.02 s step, and that step
    // runs before Update. Start is absent because it already ran in frame 1.
    EXPECT_EQ(j, (std::vector<std::string>{"a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST(PlatformObjectModel, InactiveObjectAwakesOnFirstActivation) {
    std::vector<std::string> j;  // outlives the runtime, whose teardown runs hooks
    Runtime rt;
    GameObject& parent = rt.GetScene().CreateObject("p");
    parent.SetActive(false);
    // The child's own switch stays on, so its parent alone keeps it inactive.
    GameObject& child = rt.GetScene().CreateObject("c", &parent.GetTransform());
    child.AddComponent<Recorder>(&j, "c");
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    rt.RunFrame();
    EXPECT_TRUE(j.empty()) << "no hooks while an ancestor is inactive";
    parent.SetActive(true);
    // Activating the parent reaches down to the child and runs its hooks within the call, without
    // waiting for a frame.
    EXPECT_EQ(j, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    j.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"c:OnDisable", "c:OnEnable"})) << "Awake runs only once";
}

// A hook that switches another object on or off runs that object's hooks inside its own; the object whose
// hook it is still gets the rest of its hooks, once each.
TEST(PlatformObjectModel, HooksThatSwitchOtherObjectsNest) {
    struct Switcher : Component {
        GameObject* target;
        std::vector<std::string>* journal;
        Switcher(GameObject* t, std::vector<std::string>* j) : target(t), journal(j) {}
        void OnEnable() override {
            journal->push_back("s:OnEnable");
            target->SetActive(true);
        }
        void OnDisable() override {
            journal->push_back("s:OnDisable");
            target->SetActive(false);
        }
    };
    std::vector<std::string> j;  // outlives the runtime, whose teardown runs hooks
    Runtime rt;
    GameObject& other = rt.GetScene().CreateObject("other");
    other.SetActive(false);
    other.AddComponent<Recorder>(&j, "o");
    rt.GetScene().CreateObject("child", &other.GetTransform()).AddComponent<Recorder>(&j, "oc");
    GameObject& host = rt.GetScene().CreateObject("host");
    host.SetActive(false);
    // The Switcher has to be added before the Recorder: the nested hooks then fall between those
    // of two components on the same host.
    host.AddComponent<Switcher>(&other, &j);
    host.AddComponent<Recorder>(&j, "h");
    ASSERT_TRUE(j.empty());

    // Switcher's OnEnable turns on the other object, whose Recorder and then its child's get Awake
    // and OnEnable; only then does control return to host for h. Components are woken and enabled
    // one at a time, so h:Awake comes after s:OnEnable.
    host.SetActive(true);
    EXPECT_EQ(j, (std::vector<std::string>{"s:OnEnable", "o:Awake", "o:OnEnable", "oc:Awake", "oc:OnEnable", "h:Awake",
                                           "h:OnEnable"}));
    j.clear();
    host.SetActive(false);
    EXPECT_EQ(j, (std::vector<std::string>{"s:OnDisable", "o:OnDisable", "oc:OnDisable", "h:OnDisable"}));
}

TEST(PlatformObjectModel, DisabledComponentGetsNoFrameHooksAndStartsWhenEnabled) {
    std::vector<std::string> j;  // outlives the runtime, whose teardown runs hooks
    Runtime rt;
    GameObject& go = rt.GetScene().CreateObject("a");
    Recorder& r = go.AddComponent<Recorder>(&j, "a");
    r.SetEnabled(false);
    // Drops Awake, OnEnable and the OnDisable caused by SetEnabled, so that only hooks run by the
    // frames could show up.
    j.clear();
    rt.RunFrames(3);
    EXPECT_TRUE(j.empty());
    r.SetEnabled(true);
    rt.RunFrame();
    // OnEnable comes from the SetEnabled call and Start from the frame. This is frame 4, at 4/60 =
    // 0.0667 s, where the third 0.02 s step falls due, so Start has to come before FixedUpdate as
    // well as Update.
    EXPECT_EQ(j.front(), "a:OnEnable");
    EXPECT_EQ(j[1], "a:Start");
}

TEST(PlatformObjectModel, ConstructionScopeDefersHooksUntilBuilt) {
    std::vector<std::string> j;  // outlives the runtime, whose teardown runs hooks
    Runtime rt;
    {
        // Holds hooks back while it lives and releases them when it is destroyed at the closing
        // brace, so the check for an empty journal must sit inside the block.
        Scene::ConstructionScope scope(rt.GetScene());
        GameObject& go = rt.GetScene().CreateObject("t");
        go.AddComponent<Recorder>(&j, "t");
        GameObject& child = rt.GetScene().CreateObject("u", &go.GetTransform());
        child.AddComponent<Recorder>(&j, "u");
        EXPECT_TRUE(j.empty());
    }
    // The release goes object by object, parent first, with Awake and OnEnable paired rather than
    // all Awakes first.
    EXPECT_EQ(j, (std::vector<std::string>{"t:Awake", "t:OnEnable", "u:Awake", "u:OnEnable"}));
}

TEST(PlatformObjectModel, DestroyIsDeferredAndRefsGoNull) {
    std::vector<std::string> j;  // outlives the runtime, whose teardown runs hooks
    Runtime rt;
    GameObject& parent = rt.GetScene().CreateObject("p");
    GameObject& child = rt.GetScene().CreateObject("c", &parent.GetTransform());
    Recorder& rec = child.AddComponent<Recorder>(&j, "c");
    Ref<GameObject> parentRef(parent);
    Ref<Recorder> recRef(rec);
    rt.RunFrame();
    j.clear();

    // The child and its component go down with the parent, though neither is destroyed by name.
    parent.Destroy();
    EXPECT_EQ(j, (std::vector<std::string>{"c:OnDisable"})) << "inactive from the call on";
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(parentRef) << "still alive until the end of the frame";
    rt.RunFrame();
    EXPECT_EQ(j.back(), "c:OnDestroy");
    // From here on parent, child and rec are dangling C++ references; the Ref handles turn null
    // instead and may still be tested.
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(rt.GetScene().ObjectCount(), 0u);
}

TEST(PlatformObjectModel, ComponentLookupsAndTransforms) {
    std::vector<std::string> j;  // outlives the runtime, whose teardown runs hooks
    Runtime rt;
    GameObject& root = rt.GetScene().CreateObject("root");
    root.GetTransform().SetPosition({10, 0, 0});
    root.GetTransform().SetLocalEulerAngles({0, 0, 90});
    GameObject& child = rt.GetScene().CreateObject("child", &root.GetTransform());
    child.GetTransform().SetLocalPosition({1, 0, 0});
    child.AddComponent<Recorder>(&j, "x");

    Vec3 world = child.GetTransform().Position();
    // The root's 90 degree turn about z takes local (1, 0, 0) to (0, 1, 0); adding the root's
    // position gives (10, 1, 0).
    EXPECT_NEAR(world.x, 10.0f, 1e-5f);
    EXPECT_NEAR(world.y, 1.0f, 1e-5f);
    EXPECT_NE(root.GetComponentInChildren<Recorder>(), nullptr);
    // The plain lookup looks at its own object alone, so it misses the child's Recorder. The
    // InParent form below starts at the object itself, so it finds the same one.
    EXPECT_EQ(root.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(child.GetComponentInParent<Recorder>(), child.GetComponent<Recorder>());
    EXPECT_EQ(root.GetTransform().Find("child"), &child.GetTransform());

    // Re-parenting keeps the world position.
    child.GetTransform().SetParent(nullptr);
    EXPECT_NEAR(child.GetTransform().Position().y, 1.0f, 1e-5f);
    EXPECT_EQ(rt.GetScene().Roots().size(), 2u);
}

TEST(PlatformObjectModel, TemplatesBuildUnderParentAndUnknownNamesLogAnError) {
    std::vector<std::string> j;  // outlives the runtime, whose teardown runs hooks
    Runtime rt;
    // The builder runs inside Instantiate on the new root object. Hooks of what it adds run after
    // it returns but before Instantiate does, as the journal check below shows.
    rt.Templates().Register("Thing", [&j](GameObject& root) {
        root.AddComponent<Recorder>(&j, "thing");
        EXPECT_TRUE(j.empty()) << "hooks wait for the builder";
    });
    GameObject& holder = rt.GetScene().CreateObject("holder");
    GameObject* made = Instantiate("Thing", &holder.GetTransform(), {2, 3, 0});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTransform().Parent(), &holder.GetTransform());
    EXPECT_NEAR(made->GetTransform().Position().y, 3.0f, 1e-5f);
    EXPECT_EQ(j, (std::vector<std::string>{"thing:Awake", "thing:OnEnable"}));

    LogCapture logs;
    // An unknown name yields nullptr, so a caller must test the result before using it.
    EXPECT_EQ(Instantiate("Nope"), nullptr);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Nope"));
}

TEST(PlatformObjectModel, SceneLoadKeepsPersistentRootsAndWaitsForActivation) {
    Runtime rt;
    int built = 0;
    rt.Scenes().Register("Game", [&](Scene& s) {
        ++built;
        s.CreateObject("fromGame");
    });
    GameObject& keeper = rt.GetScene().CreateObject("keeper");
    keeper.DontDestroyOnLoad();
    rt.GetScene().CreateObject("loadingOnly");

    // With false the load halts at 0.9 and leaves the builder uncalled, however many frames pass.
    // Setting AllowActivation lets the next frame build the scene and drop the old objects.
    auto load = rt.Scenes().LoadSceneAsync("Game", false);
    rt.RunFrames(5);
    EXPECT_EQ(built, 0);
    EXPECT_FLOAT_EQ(load->Progress(), 0.9f);
    load->AllowActivation = true;
    rt.RunFrame();
    EXPECT_TRUE(load->IsDone());
    EXPECT_EQ(built, 1);
    EXPECT_NE(rt.GetScene().Find("keeper"), nullptr);
    EXPECT_NE(rt.GetScene().Find("fromGame"), nullptr);
    EXPECT_EQ(rt.GetScene().Find("loadingOnly"), nullptr);
}

namespace {
// Claiming in Awake makes the first Manager the shared instance; a later claim leaves it in place
// and destroys the claimant's whole object, not just the component.
struct Manager : Component, SingleInstance<Manager> {
    void Awake() override { ClaimInstance(this); }
};
}  // namespace

TEST(PlatformObjectModel, SecondSingleInstanceDestroysItsOwnObject) {
    Runtime rt;
    GameObject& a = rt.GetScene().CreateObject("a");
    Manager& first = a.AddComponent<Manager>();
    GameObject& b = rt.GetScene().CreateObject("b");
    b.AddComponent<Manager>();
    // Awake ran inside AddComponent, so the second claim is settled before any frame has run.
    EXPECT_EQ(Manager::Instance(), &first);
    EXPECT_TRUE(b.IsDestroying());
    rt.RunFrame();
    a.Destroy();
    rt.RunFrame();
    EXPECT_EQ(Manager::Instance(), nullptr);
}

namespace {
struct Base : Component {};
// Lets a lookup by Base match a component whose real type is Derived, which a cache keyed on the
// exact type would miss.
struct Derived : Base {};
struct Other : Component {};
}  // namespace

TEST(PlatformObjectModel, RememberedLookupsFollowAddedAndDestroyedComponents) {
    Runtime rt;
    GameObject& go = rt.GetScene().CreateObject("go");
    // This miss has to come before the component is added: the remembered result must be dropped
    // again, or the next lookup would still return null.
    EXPECT_EQ(go.GetComponent<Base>(), nullptr);  // remembered as none
    Derived& d = go.AddComponent<Derived>();
    EXPECT_EQ(go.GetComponent<Base>(), &d) << "an added component is found";
    EXPECT_EQ(go.GetComponent<Derived>(), &d);
    EXPECT_EQ(go.GetComponent<Other>(), nullptr);
    Other& o = go.AddComponent<Other>();
    std::vector<Base*> bases;
    go.GetComponents(bases);
    EXPECT_EQ(bases, std::vector<Base*>{&d});
    d.Destroy();
    EXPECT_EQ(go.GetComponent<Base>(), nullptr) << "a component being destroyed is no longer found";
    EXPECT_EQ(go.GetComponent<Other>(), &o);
    rt.RunFrame();
    EXPECT_EQ(go.GetComponent<Derived>(), nullptr);
    // A plain Base satisfies the Base lookup but not the Derived one, since a match runs from
    // derived to base and not back.
    Base& b = go.AddComponent<Base>();
    EXPECT_EQ(go.GetComponent<Base>(), &b);
    EXPECT_EQ(go.GetComponent<Derived>(), nullptr);
}

TEST(PlatformObjectModel, OnlyComponentsWithAHookAreCalledInItsPhaseAndOrderIsKept) {
    struct Updater : Component {
        std::vector<std::string>* journal;
        std::string tag;
        Updater(std::vector<std::string>* j, std::string t) : journal(j), tag(std::move(t)) {}
        void Update() override { journal->push_back(tag); }
    };
    EXPECT_EQ(ComponentHooksOf<Updater>(), HookUpdate);
    // Recorder also overrides Awake, Start and the enable, disable and destroy hooks, yet they set
    // no bit: the mask covers just the three update phases.
    EXPECT_EQ(ComponentHooksOf<Recorder>(), HookFixedUpdate | HookUpdate | HookLateUpdate);
    EXPECT_EQ(ComponentHooksOf<Other>(), std::uint8_t{0});
    std::vector<std::string> j;
    Runtime rt;
    for (const char* tag : {"a", "b", "c"}) {
        GameObject& go = rt.GetScene().CreateObject(tag);
        // Has no update hook, so the frame must pass over it without disturbing the order of the
        // Updaters around it.
        go.AddComponent<Other>();
        go.AddComponent<Updater>(&j, tag);
    }
    rt.RunFrame();
    EXPECT_EQ(j, (std::vector<std::string>{"a", "b", "c"}));
    rt.GetScene().Find("a")->Destroy();
    // The destroyed object has not been removed yet when d is added, so the frame must skip a,
    // keep b before c and put d last.
    rt.GetScene().CreateObject("d").AddComponent<Updater>(&j, "d");
    j.clear();
    rt.RunFrame();
    EXPECT_EQ(j, (std::vector<std::string>{"b", "c", "d"}));
}

TEST(PlatformObjectModel, AComponentSwitchedOffBeforeItsStartStartsOnceWhenItCanRun) {
    // Each case switches the component or its parent off before the first frame, then back on later.
    struct Case {
        const char* name;
        bool viaParent;
        bool toggleWhileOff;  // switched on and off again while its parent is off
    };
    for (Case c : {Case{"component", false, false}, Case{"parent", true, false}, Case{"both", true, true}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> j;
        Runtime rt;
        GameObject& parent = rt.GetScene().CreateObject("parent");
        GameObject& go = rt.GetScene().CreateObject("go", &parent.GetTransform());
        Recorder& r = go.AddComponent<Recorder>(&j, "r");
        if (c.viaParent) {
            parent.SetActive(false);
        } else {
            r.SetEnabled(false);
        }
        rt.RunFrames(3);
        // The parent is still off, so enabling the component must not start it: Start needs the
        // component and its ancestors on together.
        if (c.toggleWhileOff) {
            r.SetEnabled(false);
            r.SetEnabled(true);
            rt.RunFrames(2);
        }
        EXPECT_EQ(std::count(j.begin(), j.end(), "r:Start"), 0);
        if (c.viaParent) {
            parent.SetActive(true);
        } else {
            r.SetEnabled(true);
        }
        rt.RunFrames(3);
        EXPECT_EQ(std::count(j.begin(), j.end(), "r:Start"), 1);
        // Equals the three frames since the switch back on, so the first Update falls in the same
        // frame as Start.
        EXPECT_EQ(std::count(j.begin(), j.end(), "r:Update"), 3);
    }
}
