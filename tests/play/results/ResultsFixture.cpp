/*
 * Builds and removes the small game world the result-screen tests run in: a temporary data
 * directory, a runtime with a fixed device time, fake services, the player-data components and a
 * canvas. SetUp keeps raw pointers to the fakes and scene objects, which are good only while the
 * runtime lives. Tests then fill the score counters, step frames with RunUntil and read the
 * outcome from the fakes, the spies' counters and the UI flow's history.
 */
#include "play/results/ResultsFixture.h"

#include <cstdlib>

#include "GameTestRuntime.h"
#include "SeamFakes.h"
#include "ads/AdsManager.h"
#include "data/PlayDataManager.h"
#include "data/RecordManager.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/core/GameObject.h"
#include "platform/services/FakeGamesService.h"
#include "platform/services/FakeRewardedAdService.h"
#include "platform/services/ServicesSystem.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFlow.h"
#include "platform/ui/UISystem.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "play/ResultHooks.h"
#include "play/ScoreManager.h"
#include "play/ScoreManagerState.h"
#include "time/WorldTimeAPIReciever.h"
#include "ui/StatusViewerController.h"

namespace Quorvel::Testing {

void ResultsFixture::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-results-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer, and `pattern` holds the
    // real directory name afterwards. If it fails, the fatal failure in SetUp keeps the test body
    // from running.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    Engine::DataDirectory::SetOverride(dir);
    Engine::SettingsStore::ResetDefault();
    Engine::RuntimeOptions options;
    options.fixedDeviceTime = true;
    // Read once here, so a derived fixture that wants another device time must set `deviceNow`
    // before calling this SetUp.
    options.deviceUtcNow = deviceNow;
    runtime = std::make_unique<GameTestRuntime>(std::move(options));
    InstallFake<ITrustedClockGate, TrustedClockFlag>(trustedTimeValid);
    auto adService = std::make_unique<Engine::FakeRewardedAdService>();
    auto gamesService = std::make_unique<Engine::FakeGamesService>();
    // Taken before the moves below leave the unique_ptrs empty; the fakes themselves stay at the
    // same address.
    ads = adService.get();
    games = gamesService.get();
    ads->Behaviour().loadSeconds = 0.1;
    ads->Behaviour().watchSeconds = 0.5;
    games->Initialize();
    runtime->AddSystem<Engine::ServicesSystem>(std::move(adService), std::move(gamesService));
    runtime->AddSystem<Engine::UISystem>();
    runtime->SetScreenSize(720, 1480);
    EXPECT_TRUE(Engine::UIFlow::Current().LoadContent());

    Engine::Scene& scene = runtime->GetScene();
    Engine::GameObject& store = scene.CreateObject("PlayData");
    store.AddComponent<StatusViewerController>();
    store.AddComponent<PlayDataManager>();
    store.AddComponent<RecordManager>();
    canvas = &Engine::Canvas::Create(scene, "Canvas");
    spy = &scene.CreateObject("Spy");
    Events().QV.OnEndScoreRoll.AddListener(spy, [this] { ++endScoreRolls; });
    Events().QV.AddPlayCount.AddListener(spy, [this] { ++playCounts; });
    runtime->RunFrame();
    // Starts on the test's first frame, so a test can set how the advertisements load before the first load.
    scene.CreateObject("AdsManager").AddComponent<AdsManager>();
}

void ResultsFixture::TearDown() {
    // The runtime goes first, so nothing it owns is still using the directory when that is
    // deleted.
    runtime.reset();
    Engine::DataDirectory::ClearOverride();
    std::error_code ec;
    // The error_code overload reports a failed removal through `ec` instead of throwing out of
    // TearDown.
    std::filesystem::remove_all(dir, ec);
}

Engine::Transform* ResultsFixture::CanvasTransform() const {
    return &canvas->Rect().GetTransform();
}

void ResultsFixture::SetScore(int attack, int kill, int combo, int weakpoint, int time, int bonusGold, int bonusGem) {
    ScoreManager::State().Attack = attack;
    ScoreManager::State().Kill = kill;
    ScoreManager::State().Combo = combo;
    ScoreManager::State().Weakpoint = weakpoint;
    ScoreManager::State().Time = time;
    ScoreManager::State().BonusGold = bonusGold;
    ScoreManager::State().BonusGem = bonusGem;
}

bool ResultsFixture::RunUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is tested before each frame, so one that already holds costs no frame, and
    // once more after the last frame.
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        runtime->RunFrame();
    }
    return done();
}

int ResultsFixture::Sent(const std::string& message) const {
    int n = 0;
    // Each exact match adds 1, so a message sent twice counts twice.
    for (const std::string& m : Engine::UIFlow::Current().History()) n += m == message;
    return n;
}

}  // namespace Quorvel::Testing
