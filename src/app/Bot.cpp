/*
 * Plays whole runs or single stage layouts through a GameHarness and measures how they went.
 * EnsurePlayView comes first: it waits for the main scene, adds a play field if there is none and
 * creates the RunObserver, which takes notes from the game's events. PlayRun and PlayStage then
 * reset the observer, seed the bot, call StartRun and alternate Step with a frame of the game
 * until the observer has noted an end or the frames run out. Last they release the keys and copy
 * the notes into the result.
 */
#include "app/Bot.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/GameHarness.h"
#include "app/GuideReader.h"
#include "ball/BallMover.h"
#include "ball/MainBall.h"
#include "controls/TouchInputManager.h"
#include "data/RecordManager.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/QVEvent.h"
#include "events/TimerEvent.h"
#include "events/UIFlowMessage.h"
#include "framework/LoadingManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputTypes.h"
#include "platform/ui/UIFlow.h"
#include "play/BallSearch.h"
#include "play/EarningsManager.h"
#include "play/PlayField.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "play/ScoreManager.h"
#include "play/StageManager.h"
#include "play/TimerController.h"
#include "stage/TestManager.h"
#include "types/EnumNames.h"

namespace Quorvel::App {

namespace {

/// Watches the hub for what a run did and how it ended. While the ready-go
/// signs and the game-over sign are not part of the main scene, it stands in
/// for them: it raises the events those signs raise when they finish.
class RunObserver : public Engine::Component {
public:
    int StagesCleared = 0;
    int HighestStage = 0;
    // Remembers a time-out until the game-over sign ends, where it chooses between "time_out" and
    // "game_over". Each stage start clears it.
    bool TimedOut = false;
    bool Finished = false;
    // Stays at this value when no end is noted before the frame limit.
    std::string End = "max_frames";
    /// The first end of the current stage ("cleared", "game_over", "time_out"), empty while it goes on, with the
    /// stage clock's limit and the seconds it had counted then.
    std::string StageEnd;
    double StageLimit = 0.0;
    double StageUsed = 0.0;

    void Awake() override {
        // Two sets of notes are kept: EndStage records how the current stage ended, for stage
        // tries, and Finish how the whole run ended. OnTimerEnd therefore has two listeners here,
        // one for each.
        Events().Timer.SetTimer.AddListener(this,
                                            [this](Engine::TimeSpan limit) { StageLimit = limit.TotalSeconds(); });
        Events().QV.OnEnemyDeath.AddListener(this, [this](int alive, Engine::Ref<Engine::GameObject>) {
            // The event carries the number of enemies left: with 3 the stage goes on, with 0 it is
            // cleared.
            if (alive == 0) EndStage("cleared");
        });
        // A fall is noted at once, well before the game-over sign has ended, so a stage try does
        // not wait for the sign.
        Events().Ball.OnFallDown.AddListener(this, [this] { EndStage("game_over"); });
        Events().Timer.OnTimerEnd.AddListener(this, [this] { EndStage("time_out"); });
        Events().QV.OnChapterStageClear.AddListener(this, [this](StageForm) { ++StagesCleared; });
        Events().Node.OnStartPlayingStage.AddListener(this, [this] {
            TimedOut = false;
            HighestStage = std::max(HighestStage, StageManager::StageNumber());
        });
        Events().Timer.OnTimerEnd.AddListener(this, [this] { TimedOut = true; });
        Events().Node.OnStartGameEnding.AddListener(this, [this] { Finish("ending"); });
        // The ending raises the same end of sign before its own handlers here run: after the last
        // stage of the last chapter the progression stands at stage 0.
        Events().Node.OnEndGameOverSign.AddListener(this, [this] {
            if (StageManager::StageNumber() == 0)
                Finish("ending");
            else
                Finish(TimedOut ? "time_out" : "game_over");
        });
        // The tutorial's end takes the player back to the lobby.
        Events().Node.OnAbandon.AddListener(this, [this] { Finish("ending"); });
        Events().Node.OnReadyToStartFirstStage.AddListener(this, [] {
            // This handler is itself one listener, so a count of 1 means no ready-go sign is there
            // and the observer must stand in. With a sign present, acting here too would create
            // and drop the ball twice. The ball has to exist before it can be dropped.
            if (Events().Node.OnReadyToStartFirstStage.ListenerCount() > 1) return;
            Events().Node.OnCreateMainBall.Invoke();
            Events().Node.OnReadyToDropBall.Invoke();
        });
        Events().Node.OnStartGameOverSign.AddListener(this, [] {
            if (Events().Node.OnStartGameOverSign.ListenerCount() > 1) return;
            Events().Node.OnEndGameOverSign.Invoke();
        });
    }

    // One observer can serve several runs. If Finished stayed true, the next run's loop would end
    // before its first step.
    void Reset() {
        StagesCleared = 0;
        HighestStage = 0;
        TimedOut = false;
        Finished = false;
        End = "max_frames";
        StageEnd.clear();
        StageLimit = 0.0;
        StageUsed = 0.0;
    }

    /// Seconds the stage clock has counted so far.
    double ClockUsed() const {
        // The clock counts down, so a limit of 90 seconds with 62.5 left gives 27.5. It is 0 while
        // there is no play manager or timer.
        const PlayManager* play = PlayManager::Instance();
        const TimerController* timer = play ? play->Timer_.Get() : nullptr;
        return timer ? (timer->MaxTime - timer->RestTime).TotalSeconds() : 0.0;
    }

private:
    void EndStage(const char* end) {
        // The first end wins: a ball that falls after the last enemy has died must not turn
        // "cleared" into "game_over". The clock is read here, at the moment of the end, because it
        // may change before the result is built.
        if (!StageEnd.empty()) return;
        StageEnd = end;
        StageUsed = ClockUsed();
    }

    void Finish(const char* end) {
        // Later ends of the same run are ignored, so the abandon that may follow an ending does
        // not replace it.
        if (Finished) return;
        Finished = true;
        End = end;
    }
};

// Kept for the file and not per Bot, so a second Bot on the same game finds the observer instead
// of adding another. With two of them each listener count would be 2, and neither would stand in
// for a missing sign.
Engine::Ref<RunObserver> observerRef;

}  // namespace

std::string BotRunResult::ToJson() const {
    // Doubled braces are fmt's way of writing a literal brace. The result is one line, as the
    // command prints one object per line.
    return fmt::format(
        "{{\"chapter\": {}, \"seed\": {}, \"stages_cleared\": {}, \"highest_stage\": {}, \"score\": {}, \"gold\": {}, "
        "\"gems\": {}, \"end\": \"{}\", \"frames\": {}, \"wall_seconds\": {:.3f}}}",
        static_cast<int>(Chapter), Seed, StagesCleared, HighestStage, Score, Gold, Gems, End, Frames, WallSeconds);
}

std::string StageTryResult::ToJson() const {
    return fmt::format(
        "{{\"stage\": \"{}\", \"chapter\": {}, \"seed\": {}, \"cleared\": {}, \"seconds_used\": {:.3f}, "
        "\"time_limit\": {:.3f}, \"end\": \"{}\", \"frames\": {}, \"wall_seconds\": {:.3f}, "
        "\"ball_at\": [{:.2f}, {:.2f}], \"ball_still_seconds\": {:.2f}, \"longest_still_seconds\": {:.2f}, "
        "\"nudges\": {}, \"rescue_charges\": {}}}",
        Stage, static_cast<int>(Chapter), Seed, Cleared ? "true" : "false", SecondsUsed, TimeLimit, End, Frames,
        WallSeconds, BallAt.x, BallAt.y, StillSeconds, LongestStillSeconds, Nudges, RescueCharges);
}

bool Bot::EnsurePlayView(int maxFrames) {
    Engine::Runtime& rt = harness.Runtime();
    const bool inGame =
        rt.RunUntil([&] { return rt.Scenes().ActiveSceneName() == LoadingManager::MainSceneName; }, maxFrames);
    if (!inGame) {
        Engine::Log::Error("Bot", "the main scene did not open within {} frames", maxFrames);
        return false;
    }
    // A frame in the open scene gives it the chance to bring up its own PlayManager before one is
    // built for it.
    rt.RunFrames(1);
    if (!PlayManager::HasInstance()) {
        // The main scene has no play view of its own yet: add it, as the scene assembly will.
        Engine::Scene::ConstructionScope scope(rt.GetScene());
        BuildPlayField(rt.GetScene());
    }
    if (!observerRef) {
        Engine::Scene::ConstructionScope scope(rt.GetScene());
        observerRef = Engine::Ref<RunObserver>(&rt.GetScene().CreateObject("BotObserver").AddComponent<RunObserver>());
    }
    // Lets the objects just added start up before the last check, and before the caller sends
    // anything to them.
    rt.RunFrames(2);
    return PlayManager::HasInstance();
}

Engine::Vec2 Bot::ScreenSize() const {
    Engine::Runtime& rt = harness.Runtime();
    return {static_cast<float>(rt.ScreenWidth()), static_cast<float>(rt.ScreenHeight())};
}

// When the play view is not ready the playing is skipped, but a result is still returned, with the
// chapter, seed and time filled in.
BotRunResult Bot::PlayRun(EChapter chapter, std::uint64_t seed, int maxFrames) {
    BotRunResult result;
    result.Chapter = chapter;
    result.Seed = seed;
    const auto wallStart = std::chrono::steady_clock::now();
    Engine::Runtime& rt = harness.Runtime();
    const bool ready = EnsurePlayView() && observerRef;
    if (ready) ReadGuides();
    // Frames are counted from the run's start; booting to the main scene is not part of it.
    const std::uint64_t firstFrame = rt.GetTime().frameCount;
    auto framesUsed = [&] { return static_cast<int>(rt.GetTime().frameCount - firstFrame); };

    if (ready) {
        RunObserver* observer = observerRef.Get();
        observer->Reset();
        // Seeding at each start makes the bot's own choices repeatable. mt19937 uses only the low
        // 32 bits, so seeds 1 and 4294967297 give the same sequence.
        random.seed(static_cast<std::mt19937::result_type>(seed));
        StartRun(chapter);
        // Step acts first and the frame after it carries the input into the game. The end is
        // tested before each step, so the bot does nothing more once the run is over.
        while (!observer->Finished && framesUsed() < maxFrames) {
            Step();
            rt.RunFrames(1);
        }
        if (!observer->Finished) {
            const TouchInputManager* modes = TouchInputManager::Instance();
            Engine::Log::Warning("Bot",
                                 "run stopped at the frame limit: stage {}, stage live {}, control mode {}, ball {}, "
                                 "clock meant to run {}, runs set up {}",
                                 StageManager::StageNumber(), PlayManager::Instance()->DuringStage,
                                 EnumName(modes ? modes->CurrentMode : EControlMode::None),
                                 MainBall::Live() ? "present" : "none", PlayManager::State().TimeCalculating,
                                 PlayManager::State().SetupCount);
        }
        // The loop can stop while Step holds a key down, and a held key would carry over into the
        // lobby part or the next run.
        harness.Key(Engine::Key::Left, false);
        harness.Key(Engine::Key::Right, false);
        result.StagesCleared = observer->StagesCleared;
        result.HighestStage = observer->HighestStage;
        result.End = observer->End;
        // The tutorial's end is the lobby's last guide and its reward, not the boss: the run goes on until both
        // are closed and Chapter1 is open, so the saves hold what a player's first session leaves.
        if (chapter == EChapter::Chapter0 && result.End == "ending" &&
            !FinishTutorialInLobby(maxFrames - framesUsed())) {
            Engine::Log::Warning("Bot",
                                 "run stopped at the frame limit in the lobby, before the tutorial's last "
                                 "guide and reward were closed");
            result.End = "max_frames";
        }
    }
    // The totals and the frame count are taken after the lobby part, so they cover it too.
    result.Score = ScoreManager::TotalScore();
    if (EarningsManager* earnings = EarningsManager::Instance()) {
        result.Gold = earnings->Gold.Show();
        result.Gems = earnings->Gem.Show();
    }
    result.Frames = framesUsed();
    result.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

bool Bot::StartRun(EChapter chapter) {
    // The chapter is set before the message goes out, since both ways of setting up the run come
    // after it.
    StageManager::UpdateStartChapter(chapter);
    // Comparing the count before and after shows whether the message led to a setup. If it did
    // not, Setup() is called directly; setting up in both ways would start the run twice.
    const int setups = PlayManager::State().SetupCount;
    harness.Send(std::string(UIFlowMessage::StartGameFromLobby));
    harness.RunFrames(2);
    // The UI flow graph opens the play view and sets the run up; without it, set up directly.
    if (PlayManager::State().SetupCount == setups) PlayManager::Instance()->Setup();
    // Holds, cooldowns and missed flips left from the last run must not act in this one. The keys
    // themselves are released by the callers at the end of their loops.
    flipHoldLeft = flipHoldRight = hyperCooldown = launchCooldown = catchCooldown = cannonFrames = stillFrames = 0;
    cannonTapIn = -1;
    flipMissed[0] = flipMissed[1] = false;
    lastMode = EControlMode::None;
    sight.Clear();
    return PlayManager::State().SetupCount != setups;
}

void Bot::ReadGuides() {
    Engine::Scene& scene = harness.Runtime().GetScene();
    // One reader per scene is enough, so repeated runs in the same game reuse it.
    if (scene.FindObjectOfType<GuideReader>()) return;
    scene.CreateObject("GuideReader").AddComponent<GuideReader>();
}

// Waits until all four conditions hold in the same frame; an open Chapter1 alone is not enough
// while a popup still covers the lobby. The frames left over can come in below zero, because
// StartRun runs frames without checking the limit, and are then taken as 0.
bool Bot::FinishTutorialInLobby(int maxFrames) {
    return harness.RunUntil(
        [] {
            const Engine::UIFlow& flow = Engine::UIFlow::Current();
            return RecordManager::IsChapterOpen(EChapter::Chapter1) && flow.IsViewShown("Lobby") &&
                   !flow.IsPopupShown("Tuto4Popup") && !flow.IsPopupShown("TutorialCompletePopup");
        },
        std::max(maxFrames, 0));
}

// Unlike PlayRun, this stops at the first end of the stage and does not wait for the run to
// finish. It adds the stage clock, the ball's whereabouts and the BallSearch counts to the result.
StageTryResult Bot::PlayStage(const std::string& stage, std::uint64_t seed, int maxFrames) {
    StageTryResult result;
    result.Stage = stage;
    result.Seed = seed;
    const auto wallStart = std::chrono::steady_clock::now();
    Engine::Runtime& rt = harness.Runtime();
    const bool ready = EnsurePlayView() && observerRef;
    if (ready) ReadGuides();
    const std::uint64_t firstFrame = rt.GetTime().frameCount;
    auto framesUsed = [&] { return static_cast<int>(rt.GetTime().frameCount - firstFrame); };

    const ChapterStageDataLibrary* library = StageManager::ChapterLibrary();
    const std::optional<TestStagePlace> place = library ? TestManager::FindStage(*library, stage) : std::nullopt;
    if (ready && place) {
        result.Chapter = place->Chapter->Chapter;
        // Must come before StartRun, so that the layout is already chosen when the run is set up.
        TestManager::Ensure(rt.GetScene()).UseTestStage(place->Layout);
        RunObserver* observer = observerRef.Get();
        observer->Reset();
        random.seed(static_cast<std::mt19937::result_type>(seed));
        StartRun(place->Chapter->Chapter);
        stillRun = 0;
        while (observer->StageEnd.empty() && framesUsed() < maxFrames) {
            Step();
            TrackBall(result);
            // A ShotEvery of 0 or less turns pictures off and keeps the remainder from dividing by
            // zero; 60 takes them at frames 60, 120 and so on. The loop relies on Screenshot to
            // run a frame itself, or framesUsed() would stay on the same multiple.
            if (ShotEvery > 0 && framesUsed() % ShotEvery == 0)
                harness.Screenshot(fmt::format("{}/{}-s{}-f{:05}.png", ShotDirectory, stage, seed, framesUsed()));
            else
                rt.RunFrames(1);
        }
        harness.Key(Engine::Key::Left, false);
        harness.Key(Engine::Key::Right, false);
        result.TimeLimit = observer->StageLimit;
        if (observer->StageEnd.empty()) {
            // The stage is still open, so the clock is read now; otherwise the value saved at the
            // end is used.
            result.SecondsUsed = observer->ClockUsed();
            Engine::Log::Warning("Bot", "stage {} stopped at the frame limit: stage live {}, control mode {}, ball {}",
                                 stage, PlayManager::Instance()->DuringStage,
                                 EnumName(TouchInputManager::Instance() ? TouchInputManager::Instance()->CurrentMode
                                                                        : EControlMode::None),
                                 MainBall::Live() ? "present" : "none");
        } else {
            result.End = observer->StageEnd;
            result.SecondsUsed = observer->StageUsed;
        }
        result.Cleared = result.End == "cleared";
        if (const BallSearch* search = rt.GetScene().FindObjectOfType<BallSearch>()) {
            result.Nudges = search->Nudges();
            result.RescueCharges = search->Charges();
        }
    } else if (ready) {
        Engine::Log::Error("Bot", "stage {} is not listed by any chapter", stage);
    }
    result.Frames = framesUsed();
    result.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    return result;
}

// Called once per step. Without an active ball it returns early and leaves the result alone, so
// BallAt keeps the place where the ball was last seen.
void Bot::TrackBall(StageTryResult& result) {
    const MainBall* ball = MainBall::Live();
    if (!ball || !ball->Owner().ActiveInHierarchy()) return;
    const Engine::Vec3 p = ball->GetTransform().Position();
    result.BallAt = {p.x, p.y};
    const BallMover* mover = ball->Mover.Get();
    const TouchInputManager* modes = TouchInputManager::Instance();
    const bool inPlay = modes && modes->CurrentMode == EControlMode::Hyper;
    // Counts frames in a row with a speed below 0.6. A faster frame, or any control mode but
    // Hyper, sets it back to 0, so a ball waiting to be launched does not count as stuck.
    stillRun = inPlay && mover && mover->Velocity().Length() < 0.6f ? stillRun + 1 : 0;
    // At 60 frames a second, 90 still frames make 1.5 seconds. StillSeconds is the current rest,
    // and the longest one is kept beside it.
    result.StillSeconds = stillRun / 60.0;
    result.LongestStillSeconds = std::max(result.LongestStillSeconds, result.StillSeconds);
}

}  // namespace Quorvel::App
