/*
 * Starts the games service and its sign-in from the one manager that holds the instance, and tells
 * callers whether a player is signed in.
 */
#include "services/GameServiceManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/ServicesSystem.h"

namespace Quorvel {

void GameServiceManager::Awake() {
    if (!ClaimInstance(this)) return;
    Owner().DontDestroyOnLoad();
}

void GameServiceManager::Start() {
    // A manager that failed to claim the instance in Awake stops here, so it cannot start a second
    // sign-in.
    if (Instance() != this) return;
    Engine::ServicesSystem* services = Engine::ServicesSystem::Find();
    if (!services) {
        Engine::Log::Warning("Services", "no games service on this platform; the player is not signed in");
        return;
    }
    Engine::GamesService& games = services->Games();
    games.Initialize();
    games.Authenticate([](bool success) {
        if (success)
            Engine::Log::Info("Services", "{}", LoginSucceeded);
        else
            Engine::Log::Info("Services", "{}", LoginFailed);
    });
}

bool GameServiceManager::IsAuthenticated() {
    Engine::ServicesSystem* services = Engine::ServicesSystem::Find();
    // Without a services system the answer is false.
    return services && services->Games().IsAuthenticated();
}

}  // namespace Quorvel
