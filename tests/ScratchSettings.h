#pragma once
// Points the settings store at a fresh directory for the fixture's life, so
// the choices a test stores never reach the machine's own settings (or the
// next test program).

#include "TempDir.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/SettingsStore.h"

namespace Quorvel::Engine::Testing {

struct ScratchSettings {
    TempDir dir;
    ScratchSettings() {
        DataDirectory::SetOverride(dir.Path());
        SettingsStore::ResetDefault();
    }
    ~ScratchSettings() {
        DataDirectory::ClearOverride();
        SettingsStore::ResetDefault();
    }
    ScratchSettings(const ScratchSettings&) = delete;
    ScratchSettings& operator=(const ScratchSettings&) = delete;
};

}  // namespace Quorvel::Engine::Testing
