#pragma once
// Boots the whole game headless for tests and the bot: the virtual clock, a
// data directory of its own (a fresh temporary one unless given), a fixed
// seed, null audio and a null or offscreen renderer. Tests drive it by frames,
// pointer events, keys and UI flow messages, and read state through the
// runtime and the managers' public operations.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/core/Math.h"
#include "platform/input/InputTypes.h"
#include "platform/services/SimulatedRewardedAdService.h"

namespace Quorvel::Engine {
class Application;
class Runtime;
}  // namespace Quorvel::Engine

namespace Quorvel::App {

struct GameHarnessOptions {
    std::uint64_t seed = 1;
    /// Empty: a fresh temporary directory, removed when the harness ends.
    std::filesystem::path dataDir;
    /// Draw into an offscreen surface so Screenshot works (slower than the null device).
    bool offscreen = false;
    int width = 720;
    int height = 1480;
    /// Register the game's scenes and start the loading scene.
    bool boot = true;
    /// Off: the network reads as unreachable, so nothing leaves the machine
    /// (the trusted clock then waits and the loading screen ends at its limit).
    bool network = false;
    /// Set: the world-time service answers this UTC instant at once (from a stand-in client; still nothing
    /// leaves the machine) and the device clock starts there in a zero-offset time zone, so daily quests,
    /// chests and the day change run on a known trusted day. Unset: the trusted time stays unavailable.
    std::optional<Engine::DateTime> worldTimeUtc;
    /// Switches the texts to this language ("en", "ko") before the boot, as `play --lang` does; a language
    /// the player picked in the settings still wins when the main scene is built. Empty: the default.
    std::string language;
    /// The device's clock at boot, as UTC and the zone's offset; the frames move it on. Unset: the machine's.
    std::optional<Engine::DateTime> deviceUtc;
    Engine::TimeSpan deviceUtcOffset;
    /// The world-time service answers that it is this UTC instant (the zone is the device's), without a
    /// network: the trusted clock becomes valid at boot. Every fetch gets the same answer. Unset: no service.
    std::optional<Engine::DateTime> timeServiceUtc;
    /// Read gamepads (real ones and Engine::VirtualGamepad) as a windowed run does.
    bool gamepads = false;
    /// How the simulated rewarded advertisements behave: load times, no-fill and failure rates, length.
    Engine::SimulatedAdSettings ads;
};

class GameHarness {
public:
    explicit GameHarness(GameHarnessOptions options = {});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    /// A new empty directory under the system's temporary directory; the caller removes it.
    static std::filesystem::path FreshDataDirectory();

    /// False when the engine could not start (no offscreen device); nothing else may be called then.
    bool Started() const { return started; }
    Engine::Runtime& Runtime();
    const std::filesystem::path& DataDir() const { return dataDir; }
    /// True when the harness draws offscreen, so Screenshot can write pictures.
    bool DrawsOffscreen() const { return offscreen; }

    void RunFrames(int count);
    /// Runs frames until `done` holds; false when `maxFrames` ran out first.
    bool RunUntil(const std::function<bool()>& done, int maxFrames);
    void RunSeconds(double gameSeconds);

    // Input, in window pixels (origin top-left).
    void PointerDown(Engine::Vec2 position, int pointerId = 0);
    void PointerMove(Engine::Vec2 position, int pointerId = 0);
    void PointerUp(Engine::Vec2 position, int pointerId = 0);
    /// Down, one frame, up, one frame.
    void Tap(Engine::Vec2 position);
    void Key(Engine::Key key, bool down);
    /// Sends a UI flow message as the game's own code would.
    void Send(const std::string& message);

    /// Writes what a player would see now (needs `offscreen`).
    bool Screenshot(const std::string& path);

private:
    std::unique_ptr<Engine::Application> app;
    std::filesystem::path dataDir;
    bool ownsDataDir = false;
    bool offscreen = false;
    bool started = false;
};

}  // namespace Quorvel::App
