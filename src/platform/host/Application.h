#pragma once
// One run of the program: creates the Runtime and its systems (input, the
// systems other modules contribute, rendering last), then drives frames until
// the window closes, Runtime::RequestQuit, or the frame budget runs out.
// Headless runs use an offscreen surface and the virtual clock; windowed runs
// use the real clock and pace frames to Time::TargetFrameRate.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/render/RenderSystem.h"

namespace Quorvel::Engine {

struct ApplicationOptions {
    bool headless = false;
    /// Frames to run before exiting; 0 runs until quit.
    int frames = 0;
    /// Written after the last frame (with `frames`) or when the run ends.
    std::string screenshotPath;
    /// Window or surface size in pixels; a window larger than the display is scaled down to fit.
    int width = 720;
    int height = 1480;
    std::string title = "Quorvel";
    std::uint64_t seed = 1;
    bool vsync = true;
    /// Keep the portrait game whole in any window shape, with bars where it does not fill it.
    bool letterbox = false;
    /// Read gamepads through SDL's game-controller layer (windowed runs always do).
    bool gamepads = false;
    /// A window that still runs on the virtual clock (each frame's length set by its driver), for
    /// programs that replay recorded frames; the driver paces them.
    bool virtualClock = false;
    /// Tests: draw on a NullRenderDevice instead of SDL.
    bool nullRenderer = false;
};

class Application {
public:
    explicit Application(ApplicationOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Called at Initialize, in the order added, after input and before rendering,
    /// so modules add their systems (physics, audio, UI, ...) in a fixed place of the frame.
    using SystemFactory = std::function<void(Runtime&)>;
    void AddSystemFactory(SystemFactory factory) { factories.push_back(std::move(factory)); }

    /// Creates the runtime, the device and the systems. False (logged) when no device could be made.
    bool Initialize();
    /// Runs frames; returns the process exit code: 1 when the screenshot failed, else the code given to
    /// Runtime::RequestQuit (0 by default).
    int Run();

    Runtime& GetRuntime() { return *runtime; }
    RenderSystem& Render() { return *render; }
    const ApplicationOptions& Options() const { return options; }
    std::uint64_t FramesRun() const { return framesRun; }

private:
    void PaceFrame();
    /// The screen size and pointer mapping follow the device (window resized, fullscreen, letter-box).
    void SyncScreen();
    void FitWindowToDisplay();

    ApplicationOptions options;
    std::vector<SystemFactory> factories;
    std::unique_ptr<Runtime> runtime;
    RenderSystem* render = nullptr;  // owned by the runtime
    bool sdlStarted = false;
    std::uint64_t framesRun = 0;
    double nextDeadline = 0.0;
    std::chrono::steady_clock::time_point created;  // for the first frame's log line
};

}  // namespace Quorvel::Engine
