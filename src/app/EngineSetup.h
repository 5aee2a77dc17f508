#pragma once
// The engine systems of a game run, added to an Application in their frame
// order: network polling, platform services, physics, tweens, UI, audio (input comes first and
// rendering last, from the Application itself).

#include <memory>

#include "platform/host/Application.h"
#include "platform/net/HttpClient.h"
#include "platform/services/SimulatedRewardedAdService.h"

namespace Quorvel::App {

struct EngineSetupOptions {
    /// Null audio output: no device is opened (tests, headless runs, --mute).
    bool nullAudio = false;
    /// How the platform's simulated rewarded advertisements behave.
    Engine::SimulatedAdSettings ads;
    /// The HTTP client in place of libcurl's (a harness's answering service); taken by the HTTP system.
    std::shared_ptr<std::unique_ptr<Engine::HttpClient>> httpClient;
};

/// Call before Application::Initialize.
void InstallEngineSystems(Engine::Application& app, const EngineSetupOptions& options);
/// Call before Application::Initialize, after InstallEngineSystems: every new
/// Runtime gets a fresh GameState with every layer's parts.
void InstallGame(Engine::Application& app);
/// Call after Application::Initialize: connects the UI to the renderer.
void AttachEngineSystems(Engine::Application& app);

}  // namespace Quorvel::App
