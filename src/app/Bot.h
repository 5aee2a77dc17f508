#pragma once
// A player for headless runs: it starts a chapter the way the lobby does,
// launches the ball with a drag, works the flippers with the keys when the
// ball comes down near them, and aims hyper shots at living cores with drags,
// all through the harness's input, so every step runs the real game code.
// It watches the hub's events to tell how the run ended. Its Model says how
// exact its eyes and hands are (BotModel.h).

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "app/BotModel.h"
#include "app/BotSight.h"
#include "platform/core/Math.h"
#include "types/EChapter.h"
#include "types/EControlMode.h"

namespace Quorvel::Engine {
class Component;
}

namespace Quorvel::App {

class GameHarness;

struct BotRunResult {
    EChapter Chapter = EChapter::Chapter0;
    std::uint64_t Seed = 0;
    int StagesCleared = 0;
    int HighestStage = 0;
    int Score = 0;
    int Gold = 0;
    int Gems = 0;
    /// "game_over", "time_out", "ending" or "max_frames".
    std::string End = "max_frames";
    int Frames = 0;
    double WallSeconds = 0.0;

    std::string ToJson() const;
};

/// One try of a single stage layout: one ball, from the drop until the clear or the first end.
struct StageTryResult {
    std::string Stage;
    EChapter Chapter = EChapter::Chapter0;
    std::uint64_t Seed = 0;
    /// The last core died before the stage's time ran out.
    bool Cleared = false;
    /// Stage-clock seconds counted until the clear or the end.
    double SecondsUsed = 0.0;
    /// The limit the stage clock was set to.
    double TimeLimit = 0.0;
    /// "cleared", "game_over" (the ball fell), "time_out" or "max_frames".
    std::string End = "max_frames";
    int Frames = 0;
    double WallSeconds = 0.0;
    /// Where the ball was last seen, and for how long it had lain still in play then: a ball lodged in a
    /// pocket of the layout shows here.
    Engine::Vec2 BallAt{};
    double StillSeconds = 0.0;
    /// The longest the ball lay still in play during the try, and how often the game's ball search nudged it
    /// and gave it a hyper charge to free it.
    double LongestStillSeconds = 0.0;
    int Nudges = 0;
    int RescueCharges = 0;

    std::string ToJson() const;
};

class Bot {
public:
    explicit Bot(GameHarness& harness) : harness(harness) {}

    /// With a harness drawing offscreen: during PlayStage, a picture every ShotEvery frames into ShotDirectory
    /// (named after the stage, the seed and the frame), to see how the bot plays a layout.
    std::string ShotDirectory;
    int ShotEvery = 0;
    /// How the bot sees and acts: exact by default (what journeys and tests use), or a person's hand.
    BotModel Model = BotModel::Exact();

    /// Boots to the main scene (once) and plays one run of `chapter` for at most `maxFrames` frames, reading the
    /// guides on the way as a player does. A tutorial run that ends in the lobby goes on there until the lobby's
    /// last guide and the reward that opens Chapter1 are closed; a run stopped before that ends as "max_frames".
    BotRunResult PlayRun(EChapter chapter, std::uint64_t seed, int maxFrames);

    /// Boots to the main scene (once) and plays the layout `stage` (an asset name listed by the chapter library)
    /// through the stage tester's test stage, until it is cleared, the ball is lost, its time runs out or
    /// `maxFrames` frames have run. The run's rules are a fresh save's: one ball, no item, abilities at level 0.
    /// The stage's guide is read through as in PlayRun.
    StageTryResult PlayStage(const std::string& stage, std::uint64_t seed, int maxFrames);

    /// Waits for the main scene and makes sure it has a play view; false when the game never got there.
    bool EnsurePlayView(int maxFrames = 1200);

    /// One frame of play on whatever run is on now: the hands launch, flip, aim hyper shots and fire cannons as
    /// the ball needs, then a frame runs (a drag runs its own frames too). It starts no run and taps no menu,
    /// popup or sign, so a scripted player can hand the ball to the bot between its own taps.
    void PlayFrame();
    /// Lets go of the flipper keys the hands hold.
    void ReleaseKeys();

private:
    enum class Phase { Waiting, Launching, Playing };

    /// Starts a run of `chapter` as the lobby does; false when the play view never set it up.
    bool StartRun(EChapter chapter);
    /// Puts a guide reader in the scene unless one is there: it taps through every guide and reward as it shows.
    void ReadGuides();
    /// Runs frames until the lobby shows with Chapter1 open and neither its last guide nor the tutorial reward up;
    /// false when `maxFrames` ran out first.
    bool FinishTutorialInLobby(int maxFrames);
    /// A direction to send the ball, how good its path is, and whether it meets an enemy before a fixture.
    struct Shot {
        Engine::Vec2 Direction{0.0f, 1.0f};
        float Score = 0.0f;
        bool Clear = false;
    };

    /// A frame of the bot's own runs: the bonus game's start sign, else the hands.
    void Step();
    void Hands();
    /// Looks along the straight lines from `from` (to each living core, and a fan of angles) for the best one
    /// that meets an enemy part before any wall or fixture: a core or an exposed weakpoint first, nearer first.
    Shot ChooseShot(Engine::Vec2 from, bool upwardOnly);
    /// 0 when the ball sent along `d` would meet a fixture first; more for a core or weakpoint, and for nearer.
    /// With `banks`, a path may first glance off that many upright faces (the side walls).
    float ScorePath(Engine::Vec2 from, Engine::Vec2 d, int banks = 1) const;
    /// Uniform in [-amplitude, amplitude], from the bot's own generator (seeded per run).
    float Jitter(float amplitude);
    /// The error of one aimed shot in degrees, as the model spreads it.
    float AimError();
    /// Turns `d` by the model's aim error.
    Engine::Vec2 Spread(Engine::Vec2 d);
    /// Notes what the ball does on this frame and what the hands make of it: the sighting they act on.
    void Look();
    /// Rebuilds the list of hole mouths the aim keeps clear of (a shot into a hole only comes back out).
    void NoteHoles();
    /// The aiming drag that sends the ball along `d`.
    void DragToward(Engine::Vec2 d, float length);
    void FireCannon(EControlMode mode);
    /// Taps the bonus game's start sign while it waits for one; true when it tapped.
    bool TapBonusStart();
    /// Notes where the ball is and how long it has lain still in play.
    void TrackBall(StageTryResult& result);
    void Launch();
    void Flip();
    void ReleaseFlippers();
    void AimHyper();
    void Drag(Engine::Vec2 from, Engine::Vec2 to);
    Engine::Vec2 ScreenSize() const;

    GameHarness& harness;
    int flipHoldLeft = 0;
    int flipHoldRight = 0;
    int hyperCooldown = 0;
    int launchCooldown = 0;
    int catchCooldown = 0;
    int bonusTapCooldown = 0;
    int cannonFrames = 0;
    int stillFrames = 0;
    int stillRun = 0;
    int cannonTapIn = -1;
    bool flipMissed[2] = {false, false};
    EControlMode lastMode = EControlMode::None;
    BotSight sight;
    /// What the hands act on this frame.
    BallSighting seen;
    struct Hole {
        Engine::Vec2 Center;
        float Radius = 0.0f;
    };
    std::vector<Hole> holes;
    std::mt19937 random{1};
};

}  // namespace Quorvel::App
