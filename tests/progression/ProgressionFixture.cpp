/*
 * Gives each progression test its own data directory, freshly installed libraries and a running
 * game with a player store. SetUp prepares the directory and the content and then calls Boot,
 * which creates the runtime and the store. Restart repeats only Boot, so saved data survives as it
 * would between two launches, and TearDown removes everything.
 */
#include "ProgressionFixture.h"

#include <cstdlib>
#include <string>

#include "GameTestRuntime.h"
#include "SeamFakes.h"
#include "balance/BalanceDataFormat.h"
#include "ball/BallSkinLibrary.h"
#include "content/ContentDirectory.h"
#include "content/Library.h"
#include "data/PlayDataManager.h"
#include "data/RecordManager.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/SettingsStore.h"
#include "progression/ItemGradeSkinLibrary.h"
#include "progression/QuestData.h"
#include "progression/RandomBoxBalanceData.h"
#include "progression/RankPassTables.h"
#include "time/WorldTimeAPIReciever.h"
#include "ui/StatusViewerController.h"

namespace Quorvel {

void ProgressionFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-progression-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so it needs a writable buffer and the final
    // path is read back from pattern.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    Engine::DataDirectory::SetOverride(dir);
    BallSkinLibrary::Install();
    QuestDataLibrary::Install();
    RandomBoxBalanceData::Install();
    ItemGradeSkinLibrary::Install();
    // Clears tables that an earlier test in the same process may have set.
    RankPassTables::SetCurrent(nullptr);
    ContentErrors errors;
    Library::Set<ItemDataLibrary>(std::make_shared<const ItemDataLibrary>(
        LoadItemDataLibrary(ContentDirectory::PathOf("balance/items.json"), "balance/items.json", errors)));
    Library::Set<AbilityDataLibrary>(std::make_shared<const AbilityDataLibrary>(
        LoadAbilityDataLibrary(ContentDirectory::PathOf("balance/abilities.json"), "balance/abilities.json", errors)));
    Boot();
}

void ProgressionFixture::TearDown() {
    // The pointer refers to an object inside the runtime's scene, so it is dropped before the
    // runtime goes.
    store = nullptr;
    runtime.reset();
    Engine::DataDirectory::ClearOverride();
    std::error_code ec;
    // The overload with an error code does not throw, so a directory that cannot be removed does
    // not fail the test.
    std::filesystem::remove_all(dir, ec);
}

void ProgressionFixture::Boot() {
    // Settings held in memory from the previous boot must not leak into the next one.
    Engine::SettingsStore::ResetDefault();
    Engine::RuntimeOptions options;
    options.fixedDeviceTime = true;
    options.deviceUtcNow = deviceNow;
    runtime = std::make_unique<GameTestRuntime>(std::move(options));
    InstallFake<ITrustedClockGate, TrustedClockFlag>(trustedTimeValid);
    store = &runtime->GetScene().CreateObject("PlayData");
    store->AddComponent<StatusViewerController>();
    store->AddComponent<PlayDataManager>();
    store->AddComponent<RecordManager>();
    // Lets the components start, so tests can use PlayDataManager at once.
    runtime->RunFrame();
}

void ProgressionFixture::Restart() {
    store = nullptr;
    runtime.reset();
    Boot();
}

bool ProgressionFixture::PopupRequested(std::string_view name) const {
    // A popup request is recognised by a warning that quotes its name. Earlier requests stay in
    // the log, so clear it before checking the same name again.
    return log.Contains(Engine::LogLevel::Warning, "\"" + std::string(name) + "\"");
}

}  // namespace Quorvel
