/*
 * Starts and ends a runtime around one store object, so that a test can change player data,
 * restart and see what reached the disk. The directory from the base fixture outlasts each
 * runtime, while the settings store is reset on each boot.
 */
#include "data/PlayDataFixture.h"

#include <filesystem>

#include "GameTestRuntime.h"
#include "SeamFakes.h"
#include "data/PlayDataManager.h"
#include "data/RecordManager.h"
#include "data/SaveManager.h"
#include "platform/storage/SettingsStore.h"
#include "time/WorldTimeAPIReciever.h"
#include "ui/StatusViewerController.h"

namespace Quorvel {

void PlayDataFixture::SetUp() {
    SaveDataDirectoryFixture::SetUp();
    Boot();
}

void PlayDataFixture::TearDown() {
    Shutdown();
    SaveDataDirectoryFixture::TearDown();
}

void PlayDataFixture::Boot() {
    // A new program reads the settings file again.
    Engine::SettingsStore::ResetDefault();
    Engine::RuntimeOptions options;
    options.fixedDeviceTime = true;
    options.deviceUtcNow = deviceNow;
    runtime = std::make_unique<GameTestRuntime>(std::move(options));
    // The clock flag and the test's listeners are in place before the store components are added,
    // so whatever those do on starting already meets them.
    InstallFake<ITrustedClockGate, TrustedClockFlag>(trustedTimeValid);
    Listen();
    store = &runtime->GetScene().CreateObject("PlayData");
    store->AddComponent<StatusViewerController>();
    store->AddComponent<PlayDataManager>();
    store->AddComponent<RecordManager>();
    runtime->RunFrame();
}

void PlayDataFixture::Shutdown() {
    // The scene owns the object, so the pointer is cleared before the runtime goes.
    store = nullptr;
    runtime.reset();
}

void PlayDataFixture::Restart() {
    Shutdown();
    Boot();
}

bool PlayDataFixture::FileExists(const char* name) const {
    return std::filesystem::exists(File(name));
}

std::string PlayDataFixture::Document(const char* name) const {
    const SaveFileText text = SaveManager::LoadPlainText(dir, name);
    return text.Status == ESaveFileRead::Read ? text.Text : std::string();
}

}  // namespace Quorvel
