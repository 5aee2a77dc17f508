// Renders the result screens and the run's signs and read-outs offscreen at
// the phone's aspect and writes PNGs: a quick look at the neon style without
// the rest of the game.
//   results_shot OUT_DIR

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameTestRuntime.h"
#include "ShotFiles.h"
#include "ads/AdsManager.h"
#include "data/PlayDataManager.h"
#include "data/RecordManager.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/QVEvent.h"
#include "events/UIFlowMessage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/host/ContentPaths.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderDevice.h"
#include "platform/services/ServicesSystem.h"
#include "platform/storage/DataDirectory.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFlow.h"
#include "platform/ui/UISystem.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "play/ResultHud.h"
#include "play/ResultViews.h"
#include "play/RunHud.h"
#include "play/ScoreManager.h"
#include "play/ScoreManagerState.h"
#include "play/StageManager.h"
#include "play/TimeAttackResultManager.h"
#include "stage/ChapterStagesData.h"
#include "ui/StatusViewerController.h"

using namespace Quorvel;

namespace {
// Chapters 1 to 3, one block of four stages and a boss each, played up to the boss of chapter 3.
void ReachChapter3Boss() {
    auto library = std::make_shared<ChapterStageDataLibrary>();
    for (int c = 1; c <= 3; ++c) {
        auto chapter = std::make_unique<ChapterStagesData>();
        chapter->Chapter = static_cast<EChapter>(c);
        StageBlock block;
        for (int i = 1; i <= 4; ++i) {
            auto layout = std::make_shared<StageDesignData>();
            // Chapter 2, stage 3 becomes "ST_2_0_3"; the middle number stays 0 because each
            // chapter has a single block.
            layout->Name = "ST_" + std::to_string(c) + "_0_" + std::to_string(i);
            block.Stages.push_back(layout);
        }
        // Has to match the number of layouts pushed above; the boss is held apart and is not
        // counted.
        block.NormalStageCount = 4;
        block.BossStage = std::make_shared<StageDesignData>();
        chapter->StageBlocks.push_back(std::move(block));
        library->ChapterStages.push_back(std::move(chapter));
    }
    // Links each chapter to the one after it once all three are in the library. The raw pointers
    // refer to chapters the library owns, and the last chapter keeps no successor.
    for (std::size_t i = 0; i + 1 < library->ChapterStages.size(); ++i)
        library->ChapterStages[i]->NextChapter = library->ChapterStages[i + 1].get();
    StageManager::SetChapterLibrary(library);
    StageManager::UpdateStartChapter(EChapter::Chapter1);
    StageManager::StartStage();
    // Chapters 1 and 2 have bosses too, so the chapter is tested as well. With five stages to a
    // chapter, the boss of chapter 3 is the 15th stage, 14 moves from the start. The loop ends
    // only there, so the library above must contain that boss.
    while (!(StageManager::CurrentStageForm().Chapter == EChapter::Chapter3 && StageManager::IsBossStage()))
        StageManager::NextStage();
}

}  // namespace

// Plays one scripted session and saves five pictures along the way. Each picture starts from the
// state the previous one left, so the blocks cannot be reordered freely. The exit code is 2 for a
// missing argument, 1 when the renderer or a picture fails, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: results_shot OUT_DIR\n");
        return 2;
    }
    Testing::UseDummyDrivers();
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    const std::filesystem::path data = out / "data";
    std::filesystem::create_directories(data);
    // Set before the runtime is built, so the session's player data goes under OUT_DIR and not
    // into the usual data directory.
    Engine::DataDirectory::SetOverride(data);

    GameTestRuntime rt;
    Engine::RenderSystem* renderSystem = Testing::AddOffscreenRender(rt);
    if (!renderSystem) return 1;
    Engine::RenderSystem& render = *renderSystem;
    rt.AddSystem<Engine::ServicesSystem>();
    rt.AddSystem<Engine::UISystem>();
    rt.SetScreenSize(Testing::ShotWidth, Testing::ShotHeight);
    Engine::UIFlow::Current().LoadContent();

    Engine::Scene& scene = rt.GetScene();
    scene.CreateObject("Camera").AddComponent<Engine::Camera>();
    Engine::GameObject& store = scene.CreateObject("PlayData");
    store.AddComponent<StatusViewerController>();
    store.AddComponent<PlayDataManager>();
    store.AddComponent<RecordManager>();
    scene.CreateObject("AdsManager").AddComponent<AdsManager>();
    Engine::Canvas& canvas = Engine::Canvas::Create(scene, "Canvas");
    // The play view's read-outs sit under the result views.
    Engine::Transform* hud = &Engine::Canvas::Create(scene, "HudCanvas", -10).Rect().GetTransform();
    BuildBossHPBar(scene, hud);
    BuildHeartCounter(scene, hud);
    BuildTimeAttackClock(scene, hud);
    BuildReadyGoSigns(scene, hud);
    BuildGameOverSign(scene, hud);
    // Both result views sit on the same canvas, so the script has to hide one before it takes a
    // picture of the other.
    Engine::GameObject& result = BuildResultView(scene, &canvas.Rect().GetTransform());
    Engine::GameObject& attack = BuildTimeAttackResultView(scene, &canvas.Rect().GetTransform());
    rt.RunFrames(70);  // the rewarded advertisement loads

    // A run of chapters 1 to 3 that reached the boss of 3-5.
    ScoreManager::State().Attack = 4820;
    ScoreManager::State().Kill = 3600;
    ScoreManager::State().Combo = 1250;
    ScoreManager::State().Weakpoint = 960;
    ScoreManager::State().Time = 2300;
    ScoreManager::State().BonusGold = 14;
    ScoreManager::State().BonusGem = 3;
    PlayManager::State().StartChapter = EChapter::Chapter1;
    PlayManager::State().ClearLeastOneStage = true;
    ReachChapter3Boss();
    // The normal result is reached through the UI flow, as at the end of a run. The first picture
    // is taken 20 frames in, while the counters roll, and the second after 400 more, when they
    // have had time to stop.
    Engine::UIFlow::Current().SendMessage(UIFlowMessage::GameOver);
    rt.RunFrames(20);
    if (!Testing::SaveFrame(rt, render, out / "result_rolling.png")) return 1;
    rt.RunFrames(400);
    if (!Testing::SaveFrame(rt, render, out / "result.png")) return 1;

    // Hidden by hand because the next view is shown directly by name, without a flow message that
    // would leave this one.
    result.SetActive(false);
    Engine::UIFlow::Current().ShowView(TimeAttackResultViewName);
    rt.RunFrame();
    auto* manager = attack.GetComponent<TimeAttackResultManager>();
    // The order matters: choose the chapter, reset the clock, add the time, mark the success, and
    // only then show and roll the result. A reset after the time was added would lose it.
    RunHud::SetTimeAttackTarget(EChapter::Chapter2);
    RunHud::ResetTimeAttack();
    // The arguments are days, hours, minutes, seconds and milliseconds, so this is 3:12.480, added
    // in one event instead of the many small steps of a real stage timer.
    Events().QV.AddTimeOnAttackMode.Invoke(Engine::TimeSpan(0, 0, 3, 12, 480));
    RunHud::SucceedTimeAttack();
    manager->ShowResult();
    manager->RollUIs();
    rt.RunFrames(200);
    if (!Testing::SaveFrame(rt, render, out / "timeattack_result.png")) return 1;

    // The run's signs and read-outs over the play view.
    attack.SetActive(false);
    // The counter is set up with 3 and then decreased once, so the picture shows it after use and
    // not in its fresh state.
    RunHud::SetupHeartCounter(3);
    Events().QV.DecreaseHeartItemRestCount.Invoke();
    RunHud::SetBossHP(0.65f);
    Events().Node.OnReadyToStartFirstStage.Invoke();
    rt.RunFrames(30);
    if (!Testing::SaveFrame(rt, render, out / "hud_ready.png")) return 1;
    // Nothing is reset after the previous picture, so the heart counter and boss bar keep their
    // values under this sign.
    Events().Node.OnStartGameOverSign.Invoke();
    rt.RunFrames(30);
    if (!Testing::SaveFrame(rt, render, out / "hud_gameover.png")) return 1;
    Engine::DataDirectory::ClearOverride();
    return 0;
}
