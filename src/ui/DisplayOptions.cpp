/*
 * Reads and writes the display choices through GameSettings and pushes them to the render system.
 * Each setter stores first and then applies, so the choice is kept even when there is no renderer;
 * Start applies the stored values together. No copy is held here, so the getters reflect the
 * store.
 */
#include "ui/DisplayOptions.h"

#include <cstdlib>

#include "data/GameSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"

namespace Quorvel {

namespace {
// Null when there is no runtime or it has no render system; callers must check.
Engine::RenderSystem* Render() {
    Engine::Runtime* rt = Engine::Runtime::CurrentOrNull();
    return rt ? Engine::RenderSystem::Of(*rt) : nullptr;
}
}  // namespace

void DisplayOptions::Start() {
    Apply();
}

void DisplayOptions::Update() {
    Engine::InputSystem* input = Engine::InputSystem::Of(Owner().GetScene().GetRuntime());
    if (input && input->GetKeyDown(Engine::Key::F11)) SetFullscreen(!Fullscreen());
}

bool DisplayOptions::Fullscreen() {
    return GameSettings::Get(GameSettings::Fullscreen) != 0;
}
bool DisplayOptions::VSync() {
    return GameSettings::Get(GameSettings::VSync) != 0;
}
int DisplayOptions::FrameCap() {
    return NearestFrameCap(GameSettings::Get(GameSettings::FrameCap));
}

int DisplayOptions::NearestFrameCap(int fps) {
    int best = FrameCaps[0];
    for (int cap : FrameCaps) {
        // The strict comparison keeps the earlier cap on a tie: 90 is 30 away from both 60 and 120
        // and becomes 60, while 30 becomes 0.
        if (std::abs(cap - fps) < std::abs(best - fps)) best = cap;
    }
    return best;
}

void DisplayOptions::SetFullscreen(bool on) {
    GameSettings::Set(GameSettings::Fullscreen, on ? 1 : 0);
    if (Engine::RenderSystem* render = Render()) render->Device().SetFullscreen(on);
}

void DisplayOptions::SetVSync(bool on) {
    GameSettings::Set(GameSettings::VSync, on ? 1 : 0);
    if (Engine::RenderSystem* render = Render()) render->Device().SetVSync(on);
}

void DisplayOptions::SetFrameCap(int fps) {
    // Rounded before storing, so the store and the renderer get the same value.
    const int cap = NearestFrameCap(fps);
    GameSettings::Set(GameSettings::FrameCap, cap);
    if (Engine::RenderSystem* render = Render()) render->FrameCap = cap;
}

void DisplayOptions::Apply() {
    Engine::RenderSystem* render = Render();
    if (!render) return;
    render->Device().SetFullscreen(Fullscreen());
    render->Device().SetVSync(VSync());
    render->FrameCap = FrameCap();
}

}  // namespace Quorvel
