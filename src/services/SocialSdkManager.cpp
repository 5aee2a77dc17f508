/*
 * Initializes the social SDK from the single surviving manager and sends it the activation and app
 * events. The SDK is looked up for each use, so without a services system the calls do nothing.
 * Each report checks the stored setting first.
 */
#include "services/SocialSdkManager.h"

#include <string>

#include "data/GameSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/ServicesSystem.h"

namespace Quorvel {

namespace {
Engine::SocialSdk* Sdk() {
    Engine::ServicesSystem* services = Engine::ServicesSystem::Find();
    return services ? &services->Social() : nullptr;
}
}  // namespace

void SocialSdkManager::Awake() {
    if (!ClaimInstance(this)) return;
    Owner().DontDestroyOnLoad();
    Engine::SocialSdk* sdk = Sdk();
    if (!sdk) return;
    // An SDK that is already running is not initialized again, but the launch is still reported.
    if (sdk->IsInitialized()) {
        ActivateApp();
        return;
    }
    // The answer may come after this manager is destroyed; the Ref then reads null and no
    // activation is sent.
    Engine::Ref<SocialSdkManager> self(this);
    sdk->Init([self](bool success) {
        if (!success) {
            Engine::Log::Warning("Services", "the social SDK failed to initialize; no app events are reported");
            return;
        }
        if (SocialSdkManager* manager = self.Get()) manager->ActivateApp();
    });
}

void SocialSdkManager::ActivateApp() {
    // Checked when the report is due, so switching events off while Init is pending still stops
    // it.
    if (!AppEventsAllowed()) return;
    if (Engine::SocialSdk* sdk = Sdk()) sdk->ActivateApp();
}

void SocialSdkManager::ReportAppEvent(std::string_view name) {
    if (!AppEventsAllowed()) return;
    if (Engine::SocialSdk* sdk = Sdk()) sdk->LogAppEvent(std::string(name), 1.0);
}

bool SocialSdkManager::AppEventsAllowed() {
    return GameSettings::Get(GameSettings::AppEventLog) != 0;
}

void SocialSdkManager::SetAppEventsAllowed(bool allowed) {
    GameSettings::Set(GameSettings::AppEventLog, allowed ? 1 : 0);
}

}  // namespace Quorvel
