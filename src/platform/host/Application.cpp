/*
 * Sets up the renderer, input and Runtime from the options, then drives the frame loop. Initialize
 * must succeed before Run, since it creates the runtime and render pointers that the other methods
 * use. Each pass of the loop syncs the screen size, runs one frame and then sleeps until the next
 * deadline. The runtime owns the systems, so it has to be torn down before SDL.
 */
#include "platform/host/Application.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/host/ContentPaths.h"
#include "platform/input/InputSystem.h"
#include "platform/input/SdlGamepadBackend.h"
#include "platform/input/SdlInputBackend.h"
#include "platform/render/NullRenderDevice.h"
#include "platform/render/SdlRenderDevice.h"

namespace Quorvel::Engine {

Application::Application(ApplicationOptions o) : options(std::move(o)), created(std::chrono::steady_clock::now()) {}

Application::~Application() {
    runtime.reset();  // components and systems (the window among them) go before SDL stops
    if (sdlStarted) SDL_Quit();
}

// Needs SDL video running and must come before the device is created, as it shrinks the size in
// options. With 1920x1040 usable, 720x1480 is limited by height (956.8 / 1480, about 0.646) and
// becomes 465x956. If the display cannot be queried, the size is kept.
void Application::FitWindowToDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // Leave room for the title bar; keep the aspect so the design canvas is not distorted.
    const double maxW = usable.w * 0.95, maxH = usable.h * 0.92;
    const double scale = std::min({1.0, maxW / options.width, maxH / options.height});
    if (scale < 1.0) {
        options.width = std::max(1, static_cast<int>(options.width * scale));
        options.height = std::max(1, static_cast<int>(options.height * scale));
    }
}

bool Application::Initialize() {
    RuntimeOptions ro;
    ro.seed = options.seed;
    // Otherwise the clock is left unset, and the run uses the virtual clock.
    if (!options.headless && !options.virtualClock) ro.clock = std::make_unique<RealClock>();

    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<InputBackend> input;
    if (options.nullRenderer) {
        // Nothing reads what a null device draws in a whole-program run: it records nothing.
        device = std::make_unique<NullRenderDevice>(options.width, options.height, false);
    } else {
        SdlDeviceOptions d;
        d.offscreen = options.headless;
        d.title = options.title;
        d.vsync = options.vsync;
        d.letterbox = options.letterbox;
        d.fontPath = ContentPath("fonts/DejaVuSans.ttf").string();
        d.fallbackFontPath = ContentPath("fonts/NanumGothic.ttf").string();
        if (!options.headless) {
            if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
                Log::Error("Host", "cannot start SDL: {}", SDL_GetError());
                return false;
            }
            // Set right after SDL starts, so the destructor shuts it down even if creating the
            // device fails below.
            sdlStarted = true;
            FitWindowToDisplay();
            input = std::make_unique<SdlInputBackend>();
        }
        // Copied only now because FitWindowToDisplay may have changed the size.
        d.width = options.width;
        d.height = options.height;
        device = SdlRenderDevice::Create(d);
        if (!device) return false;
    }

    runtime = std::make_unique<Runtime>(std::move(ro));
    InputSystem& inputSystem = runtime->AddSystem<InputSystem>(std::move(input));
    if (options.gamepads || !options.headless) inputSystem.SetGamepadBackend(SdlGamepadBackend::Create());
    for (auto& f : factories) f(*runtime);
    render = &runtime->AddSystem<RenderSystem>(std::move(device));
    // Uses the size the device reports, not the requested one. With the null renderer Run skips
    // SyncScreen, so this is where the size gets set.
    runtime->SetScreenSize(render->Device().Width(), render->Device().Height());
    return true;
}

void Application::SyncScreen() {
    const RenderDevice& device = render->Device();
    const RectF content = device.ContentRect();
    runtime->SetScreenSize(device.Width(), device.Height());
    if (InputSystem* input = InputSystem::Of(*runtime))
        input->SetPointerMapping(device.PixelsPerPoint(), {content.x, content.y});
}

void Application::PaceFrame() {
    if (runtime->Clock().IsVirtual()) return;
    const int cap = render->FrameCap;
    if (cap == 0) return;  // the display's vsync paces the frames
    // A positive cap sets the rate itself, and a negative one falls back to the target frame rate.
    // The minimum of 1 prevents a division by zero.
    const int fps = std::max(cap > 0 ? cap : Time::TargetFrameRate(), 1);
    const double period = 1.0 / fps;
    const double now = runtime->Clock().Now();
    if (nextDeadline <= 0.0 || now - nextDeadline > period) nextDeadline = now;  // first frame, or fell behind
    // Deadlines advance by whole periods, so small delays do not add up. At 50 fps with deadline
    // 1.000, arriving at 1.005 sleeps 0.015 s until 1.020. Arriving at 1.030 is more than one
    // period late, so the schedule restarts there and sleeps the full 0.020 s.
    nextDeadline += period;
    const double wait = nextDeadline - now;
    if (wait > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

int Application::Run() {
    if (!runtime) {
        Log::Error("Host", "Application::Run called before a successful Initialize");
        return 1;
    }
    while (!runtime->QuitRequested()) {
        // framesRun counts finished frames, so with frames = 3 the pass that starts at 2 is the
        // last.
        const bool last = options.frames > 0 && framesRun + 1 >= static_cast<std::uint64_t>(options.frames);
        // Must be requested before RunFrame draws the frame that the screenshot needs.
        if (last && !options.screenshotPath.empty()) render->Device().RetainNextFrame();
        if (!options.nullRenderer) SyncScreen();
        runtime->RunFrame();
        ++framesRun;
        if (framesRun == 1) {
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - created).count();
            Log::Info("Host", "first frame drawn {:.0f} ms after the application was created", ms);
        }
        // Leaves before pacing, so the run does not sleep after its final frame.
        if (last) break;
        PaceFrame();
    }
    if (!options.screenshotPath.empty()) {
        if (!render->Device().SavePng(options.screenshotPath)) return 1;
        Log::Info("Host", "screenshot written to \"{}\"", options.screenshotPath);
    }
    return runtime->ExitCode();
}

}  // namespace Quorvel::Engine
