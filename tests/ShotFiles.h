#pragma once
// Shared by the picture programs beside the tests (they are not tests): they
// boot scenes offscreen and write PNGs of them for a look at the game.

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/GameHarness.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/host/ContentPaths.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderDevice.h"
#include "platform/ui/Button.h"

namespace Quorvel::Testing {

/// No window and no sound device: the programs run anywhere.
inline void UseDummyDrivers() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

/// The pictures' size: a phone's portrait screen.
inline constexpr int ShotWidth = 720;
inline constexpr int ShotHeight = 1480;

/// An offscreen render system of ShotWidth x ShotHeight with the game's fonts, added to `rt`; null (with a
/// line on standard error) when no offscreen device can be made. The caller sets the screen size.
inline Engine::RenderSystem* AddOffscreenRender(Engine::Runtime& rt) {
    Engine::SdlDeviceOptions options;
    options.offscreen = true;
    options.width = ShotWidth;
    options.height = ShotHeight;
    options.fontPath = Engine::ContentPath("fonts/DejaVuSans.ttf").string();
    options.fallbackFontPath = Engine::ContentPath("fonts/NanumGothic.ttf").string();
    auto device = Engine::SdlRenderDevice::Create(options);
    if (!device) {
        std::fprintf(stderr, "no offscreen render device\n");
        return nullptr;
    }
    return &rt.AddSystem<Engine::RenderSystem>(std::move(device));
}

/// Names the written picture on standard output, or says why it could not be written.
inline bool ReportShot(bool written, const std::filesystem::path& path) {
    if (!written) {
        std::fprintf(stderr, "could not write %s\n", path.string().c_str());
        return false;
    }
    std::printf("%s\n", path.string().c_str());
    return true;
}

/// Renders one more frame and writes it to `path`.
inline bool SaveFrame(Engine::Runtime& rt, Engine::RenderSystem& render, const std::filesystem::path& path) {
    render.Device().RetainNextFrame();
    rt.RunFrame();
    return ReportShot(render.Device().SavePng(path.string()), path);
}

/// The harness's next frame to `path`.
inline bool SaveShot(App::GameHarness& game, const std::filesystem::path& path) {
    return ReportShot(game.Screenshot(path.string()), path);
}

/// Presses the button on the object named `name`, when there is one.
inline void ClickNamed(Engine::Runtime& runtime, const char* name) {
    if (Engine::GameObject* o = runtime.GetScene().Find(name)) {
        if (Engine::Button* b = o->GetComponent<Engine::Button>()) b->OnClick.Invoke();
    }
}

}  // namespace Quorvel::Testing
