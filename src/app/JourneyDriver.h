#pragma once
// Plays the real game through its visible controls, as a player would: taps
// on controls found by the label they show, drags, holds, keys, frames, the
// bot's hands for stretches of play, pictures, and a quit and boot again on
// the same data directory. Everything goes through the input system's pointer
// and key injection and runs on the virtual clock.
//
//     JourneyDriver driver({.DataDir = dir});
//     JourneyResult r = driver.Run("tap SettingsButton\nuntil English 60");
//     ASSERT_TRUE(r) << r.Describe();
//
// The driver boots when it is made and waits until the main scene is up and
// its views have settled; a boot that never gets there is reported by the
// first Run. The script language is described in JourneyScript.h.

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/JourneyScreen.h"
#include "app/JourneyScript.h"
#include "platform/core/DateTime.h"
#include "platform/core/Math.h"
#include "platform/services/SimulatedRewardedAdService.h"

namespace Quorvel::App {

class Bot;
class GameHarness;

struct JourneyOptions {
    /// The saves and settings the game uses; empty: a fresh temporary directory, removed with the driver.
    std::filesystem::path DataDir;
    /// "en" or "ko" before the boot, as `play --lang`; a language picked in the settings wins. Empty: default.
    std::string Language;
    std::uint64_t Seed = 1;
    /// Draw into an offscreen surface, which `shot` needs (slower than the null device).
    bool Offscreen = false;
    int Width = 720;
    int Height = 1480;
    /// The trusted clock's UTC time at every boot (the world-time service answers it at once and the device
    /// clock starts there, in a zero-offset zone); unset: offline, the trusted time stays unavailable.
    std::optional<Engine::DateTime> WorldTime;
    /// Receives one line per step and what `list` prints; null: quiet.
    std::ostream* Out = nullptr;
    /// The device's clock (UTC and the zone's offset) at every boot; unset: the machine's.
    std::optional<Engine::DateTime> DeviceUtc;
    Engine::TimeSpan DeviceUtcOffset;
    /// The world-time service's answer (a UTC instant) at every boot, so the trusted clock is valid; unset:
    /// no service, the trusted clock stays unavailable.
    std::optional<Engine::DateTime> TimeServiceUtc;
    /// How the simulated rewarded advertisements behave.
    Engine::SimulatedAdSettings Ads;
    /// Read gamepads (an Engine::VirtualGamepad the test plugs in) as a windowed game does.
    bool Gamepads = false;
};

struct JourneyResult {
    bool Passed = true;
    /// The failing step's line in its script (0: the boot, or a restart's boot, before any step).
    int Line = 0;
    /// The failing step as written.
    std::string Step;
    /// What failed and why.
    std::string Message;
    /// Steps that ran to their end.
    int StepsRun = 0;

    explicit operator bool() const { return Passed; }
    /// "passed, 4 steps" or "line 3: tap Start: no visible control ...".
    std::string Describe() const;
};

class JourneyDriver {
public:
    explicit JourneyDriver(JourneyOptions options = {});
    ~JourneyDriver();
    JourneyDriver(const JourneyDriver&) = delete;
    JourneyDriver& operator=(const JourneyDriver&) = delete;

    /// Reads and runs script text, one step or many lines; stops at the first failing step. A script with a
    /// malformed line runs nothing and reports that line.
    JourneyResult Run(std::string_view script);
    JourneyResult Run(const JourneyScript& script);

    /// The game now; replaced by `restart`, so do not keep it across steps.
    GameHarness& Harness() { return *harness; }
    const std::filesystem::path& DataDir() const { return dataDir; }
    /// What the player sees now (after a boot that succeeded: a Run that passed its first step says so).
    JourneyScreen Screen();

private:
    /// Boots the game on the data directory and waits for the main scene; empty, or what went wrong.
    std::string Boot();
    /// Quits as a player does (every save written as the game writes it on quitting) and boots again.
    std::string Restart();
    /// Runs one step; empty, or why it failed.
    std::string RunStep(const JourneyStep& step);
    std::string Tap(const JourneyStep& step);
    std::string TapAt(Engine::Vec2 point);
    std::string Drag(const JourneyStep& step);
    std::string Hold(const JourneyStep& step);
    std::string Until(const JourneyStep& step);
    std::string PlayBot(const JourneyStep& step);
    std::string List();
    std::string Shot(const JourneyStep& step);
    /// Empty when `point` lies on the screen.
    std::string CheckOnScreen(Engine::Vec2 point) const;
    void Print(const std::string& line);

    JourneyOptions options;
    std::filesystem::path dataDir;
    bool ownsDataDir = false;
    std::unique_ptr<GameHarness> harness;
    std::unique_ptr<Bot> bot;  // made on the first `bot` step, for the harness of the time
    std::string bootError;
    /// What `list` found, printed under its step's line.
    std::vector<std::string> pendingLines;
    /// Said after a passing step's "ok": how many frames it ran, for steps that wait.
    std::string note;
};

}  // namespace Quorvel::App
