#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestRuntime.h"
#include "SeamFakes.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "framework/DoNotDestroyer.h"
#include "framework/FrameworkSeams.h"
#include "framework/LoadingManager.h"
#include "framework/ManagerParent.h"
#include "framework/NIMSingleton.h"
#include "framework/RunManager.h"
#include "framework/TimeScaleManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "state/GameState.h"

using namespace Quorvel;
using namespace Quorvel::Engine;

namespace {
// The trusted clock and the records as a test wants them; each test's runtime takes its fakes with it.
class FrameworkStartup : public ::testing::Test {
protected:
    // Valid from a given second of real time, or ended at one.
    struct ClockAt final : ITrustedClockGate {
        ClockAt(double validFrom, double endedAt) : validFrom(validFrom), endedAt(endedAt) {}
        bool TrustedTimeIsValid() override { return Time::Realtime() >= validFrom; }
        bool TrustedTimeRequestEnded() override { return Time::Realtime() >= endedAt; }
        double validFrom;
        double endedAt;
    };
};
constexpr double Never = 1e9;

/// Runs frames until scene "Game" is active; returns the real time at which it activated (or -1).
double ActivationTime(Runtime& rt, int maxFrames) {
    // A run that uses up its frames yields -1, which lies under the lower bound the callers check,
    // so a scene that never activates fails there. The callers allow 600 frames, ten seconds at 60
    // frames per second and twice the five-second limit.
    const bool done = rt.RunUntil([&] { return rt.Scenes().ActiveSceneName() == "Game"; }, maxFrames);
    return done ? Time::Realtime() : -1.0;
}

// The registered builder keeps a reference to the counter, so the counter has to live for as long
// as the scene can still be built.
void StartLoadingScene(Runtime& rt, int& built) {
    rt.Scenes().Register("Game", [&built](Scene& s) {
        ++built;
        s.CreateObject("GameRoot");
    });
    rt.GetScene().CreateObject("Loading").AddComponent<LoadingManager>();
}
}  // namespace

TEST_F(FrameworkStartup, WithoutATrustedTimeTheMainSceneActivatesAtMaxTime) {
    CoreTestRuntime rt;
    int built = 0;
    StartLoadingScene(rt, built);
    // Slow motion must not stretch the watchdog: it waits in real time.
    rt.RunFrame();
    Time::SetTimeScale(0.1f);
    const double at = ActivationTime(rt, 600);
    EXPECT_GE(at, 5.0);
    EXPECT_LT(at, 5.0 + 3.0 / 60.0);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(rt.GetScene().Find("Loading"), nullptr);  // activation replaced the loading scene
    EXPECT_NE(rt.GetScene().Find("GameRoot"), nullptr);
    Time::SetTimeScale(1.0f);
}

TEST_F(FrameworkStartup, AValidTrustedTimeLetsTheSceneActivateEarlier) {
    struct Case {
        double validFrom;
        double earliest;
        double latest;
    };
    // Valid from the start: as soon as the background load is prepared. Valid
    // later: at the first frame after it became valid.
    const Case cases[] = {{0.0, 0.0, 4.0 / 60.0}, {2.0, 2.0, 2.0 + 3.0 / 60.0}, {9.0, 5.0, 5.0 + 3.0 / 60.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.validFrom);
        CoreTestRuntime rt;
        InstallFake<ITrustedClockGate, ClockAt>(c.validFrom, Never);
        int built = 0;
        StartLoadingScene(rt, built);
        const double at = ActivationTime(rt, 600);
        EXPECT_GE(at, c.earliest);
        EXPECT_LE(at, c.latest);
        EXPECT_EQ(built, 1);
    }
}

TEST_F(FrameworkStartup, AnEndedTrustedTimeRequestLetsTheSceneActivateWithoutAValidTime) {
    // Offline the request fails at once; a slow failure ends the wait when it comes, and the limit still holds.
    struct Case {
        double endedAt;
        double earliest;
        double latest;
    };
    const Case cases[] = {{0.0, 0.0, 4.0 / 60.0}, {1.5, 1.5, 1.5 + 3.0 / 60.0}, {8.0, 5.0, 5.0 + 3.0 / 60.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endedAt);
        CoreTestRuntime rt;
        InstallFake<ITrustedClockGate, ClockAt>(Never, c.endedAt);
        int built = 0;
        StartLoadingScene(rt, built);
        const double at = ActivationTime(rt, 600);
        EXPECT_GE(at, c.earliest);
        EXPECT_LE(at, c.latest);
        EXPECT_EQ(built, 1);
    }
}

TEST_F(FrameworkStartup, ManagerRunInitializesOnceAndSetsUpEveryTime) {
    struct Screen : ManagerParent {
        std::vector<std::string> log;
        void Initialize() override { log.push_back("init"); }
        void Setup() override { log.push_back(IsInitialized() ? "setup" : "setup-uninitialized"); }
    };
    CoreTestRuntime rt;
    auto& screen = rt.GetScene().CreateObject("screen").AddComponent<Screen>();
    screen.OnShowFinish();  // nothing registered: nothing happens
    screen.Run();
    screen.Run();
    screen.Run();
    EXPECT_EQ(screen.log, (std::vector<std::string>{"init", "setup", "setup", "setup"}));
}

namespace {
// Stands in for the lobby: on the tutorial hand-off it adds a one-shot
// show-finished callback that starts the tutorial chapter.
struct Lobby : ManagerParent {
    int tutorialStarts = 0;
    int showFinished = 0;
    void Awake() override {
        Events().Node.PlayTutorialChapterDirectly.AddListener(this, &Lobby::OnPlayTutorialDirectly);
        OnShowFinishAction.AddListener(this, &Lobby::CountShow);
    }
    void OnPlayTutorialDirectly() { OnShowFinishAction.AddListener(this, &Lobby::StartTutorialChapter); }
    void StartTutorialChapter() {
        OnShowFinishAction.RemoveListener(this, &Lobby::StartTutorialChapter);
        ++tutorialStarts;
    }
    void CountShow() { ++showFinished; }
};
}  // namespace

TEST_F(FrameworkStartup, AFirstTimePlayerIsSentToTheTutorialExactlyOnce) {
    struct Case {
        bool chapter1Open;
        bool tutorial4Watched;
        int expectedStarts;
    };
    const Case cases[] = {{false, false, 1}, {true, false, 0}, {false, true, 0}, {true, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "open " << c.chapter1Open << " watched " << c.tutorial4Watched);
        CoreTestRuntime rt;
        std::vector<EChapter> askedChapters;
        std::vector<int> askedTutorials;
        struct Records final : IChapterRecords, ITutorialRecords {
            Records(std::vector<EChapter>& chapters, std::vector<int>& tutorials, bool open, bool watched)
                : chapters(chapters), tutorials(tutorials), open(open), watched(watched) {}
            bool IsChapterOpen(EChapter ch) override {
                chapters.push_back(ch);
                return open;
            }
            bool WatchedTutorial(int index) override {
                tutorials.push_back(index);
                return watched;
            }
            std::vector<EChapter>& chapters;
            std::vector<int>& tutorials;
            bool open;
            bool watched;
        };
        InstallFake<IChapterRecords, Records>(askedChapters, askedTutorials, c.chapter1Open, c.tutorial4Watched);
        InstallFake<ITutorialRecords, Records>(askedChapters, askedTutorials, c.chapter1Open, c.tutorial4Watched);
        Time::SetTargetFrameRate(30);
        auto& lobby = rt.GetScene().CreateObject("Lobby").AddComponent<Lobby>();
        rt.GetScene().CreateObject("Run").AddComponent<RunManager>();
        rt.RunFrame();
        EXPECT_EQ(Time::TargetFrameRate(), 60);
        EXPECT_EQ(askedChapters, std::vector<EChapter>{EChapter::Chapter1});

        lobby.OnShowFinish();
        lobby.OnShowFinish();  // the lobby shown again does not restart the tutorial
        EXPECT_EQ(lobby.tutorialStarts, c.expectedStarts);
        EXPECT_EQ(lobby.showFinished, 2);  // the lobby's own callbacks keep running, in order
        if (!c.chapter1Open) {
            EXPECT_EQ(askedTutorials, std::vector<int>{4});
        }
    }
}

TEST_F(FrameworkStartup, WithoutItsHooksTheGameNeverForcesTheTutorial) {
    CoreTestRuntime rt;
    auto& lobby = rt.GetScene().CreateObject("Lobby").AddComponent<Lobby>();
    rt.GetScene().CreateObject("Run").AddComponent<RunManager>();
    rt.RunFrame();
    lobby.OnShowFinish();
    EXPECT_EQ(lobby.tutorialStarts, 0);
}

TEST_F(FrameworkStartup, RunModesAndTheSingleInstanceConvention) {
    CoreTestRuntime rt;
    EXPECT_TRUE(RunManager::IsPlayMode());  // no RunManager: a normal game
    GameObject& first = rt.GetScene().CreateObject("first");
    auto& run = first.AddComponent<RunManager>();
    run.GameMode = ERunGameMode::TEST;
    GameObject& second = rt.GetScene().CreateObject("second");
    second.AddComponent<RunManager>().GameMode = ERunGameMode::EDIT;
    EXPECT_TRUE(second.IsDestroying());
    EXPECT_EQ(RunManager::Instance(), &run);
    EXPECT_FALSE(RunManager::IsPlayMode());
    EXPECT_TRUE(RunManager::IsTestMode());
    EXPECT_FALSE(RunManager::IsEditMode());
    rt.RunFrame();
    EXPECT_EQ(rt.GetScene().Find("second"), nullptr);
    EXPECT_EQ(RunManager::Instance(), &run);

    // The run manager turns focus changes into the focus factor.
    rt.SetFocus(false);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
    rt.SetFocus(true);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

namespace {
// Passing its own type to the base gives this component an Instance that returns a TimeReceiver.
// The first one to wake claims the place.
struct TimeReceiver : NIMSingleton<TimeReceiver> {
    bool keep = true;
    void Awake() override { SetAsSingleton(this, keep); }
};
}  // namespace

TEST_F(FrameworkStartup, KeptObjectsSurviveTheSwitchToTheMainScene) {
    CoreTestRuntime rt;
    rt.Scenes().Register("Game", [](Scene& s) { s.CreateObject("GameRoot"); });
    GameObject& receiver = rt.GetScene().CreateObject("TimeReceiver");
    auto& time = receiver.AddComponent<TimeReceiver>();
    GameObject& keeperRoot = rt.GetScene().CreateObject("KeeperRoot");
    GameObject& keeper = rt.GetScene().CreateObject("Keeper", &keeperRoot.GetTransform());
    keeper.AddComponent<DoNotDestroyer>();
    rt.GetScene().CreateObject("LoadingOnly");

    // A duplicate receiver destroys its own object.
    GameObject& duplicate = rt.GetScene().CreateObject("Duplicate");
    duplicate.AddComponent<TimeReceiver>();
    EXPECT_TRUE(duplicate.IsDestroying());
    EXPECT_EQ(TimeReceiver::Instance(), &time);

    rt.Scenes().LoadScene("Game");
    rt.RunFrame();
    EXPECT_EQ(rt.Scenes().ActiveSceneName(), "Game");
    EXPECT_NE(rt.GetScene().Find("TimeReceiver"), nullptr);
    EXPECT_NE(rt.GetScene().Find("Keeper"), nullptr);  // kept through its root
    EXPECT_EQ(rt.GetScene().Find("LoadingOnly"), nullptr);
    EXPECT_EQ(TimeReceiver::Instance(), &time);

    GameObject& throwaway = rt.GetScene().CreateObject("Throwaway");
    throwaway.AddComponent<TimeReceiver>().keep = false;  // Awake already ran with keep set: destroyed either way
    EXPECT_TRUE(throwaway.IsDestroying());
}
