// Plays chapter 1 headless, clears its first stage and writes PNGs of the
// stage-move cut scene as it runs: a look at the progress column and the
// stage headers (not a test).
//   cutscene_shot OUT_DIR [LANGUAGE]

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ShotFiles.h"
#include "app/Bot.h"
#include "app/GameHarness.h"
#include "ball/MainBall.h"
#include "enemies/DissolveController.h"
#include "enemies/EnemyCore.h"
#include "enemies/EnemyCoreState.h"
#include "events/UIFlowMessage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIFlow.h"
#include "play/PlayManager.h"
#include "play/RunSeams.h"
#include "play/StageManager.h"

using namespace Quorvel;

// Runs the game offscreen to the end of its first stage and saves pictures of the real cut scene
// at fixed frames, then stages two more cut scenes by hand: one late in the chapter and one across
// chapters. The staged ones skip the stage warp, so the code itself fills in the location, shows
// the view and switches the column and headers on or off. Each step waits for the state it needs,
// and one that is not reached ends the program with code 1; a missing argument gives code 2. The
// path of each picture written goes to standard output.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: cutscene_shot OUT_DIR [LANGUAGE]\n");
        return 2;
    }
    // The dummy drivers are chosen before the harness is built, since the harness boots the game
    // in its constructor.
    Testing::UseDummyDrivers();
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);

    App::GameHarnessOptions options;
    options.offscreen = true;
    App::GameHarness game(options);
    App::Bot bot(game);
    if (!bot.EnsurePlayView()) {
        std::fprintf(stderr, "the play view did not open\n");
        return 1;
    }
    // The language goes into the file names unless it is English: "ko" gives cutscene_ko_12.png,
    // "en" gives cutscene_12.png. It is set before the run starts, so the headers are already made
    // in that language.
    const std::string language = argc > 2 ? argv[2] : "en";
    if (!Engine::Localization::Current().SetLanguage(language)) return 1;
    const std::string prefix = "cutscene_" + (language == "en" ? std::string() : language + "_");
    StageManager::UpdateStartChapter(EChapter::Chapter1);
    game.Send(std::string(UIFlowMessage::StartGameFromLobby));
    game.RunFrames(2);
    if (!game.RunUntil([] { return PlayManager::Instance() && PlayManager::Instance()->DuringStage; }, 600)) {
        std::fprintf(stderr, "the first stage did not start\n");
        return 1;
    }
    game.RunFrames(30);
    MainBall* ball = MainBall::Live();
    // With no live ball nothing is hit, and the wait for the cut scene below then reports the
    // failure.
    while (ball && !EnemyCore::State().ListAliveEnemies.empty()) {
        EnemyCore* core = EnemyCore::State().ListAliveEnemies.front().Get();
        // An empty handle at the front would never leave the list through a hit, so the loop stops
        // here instead of running forever.
        if (!core) break;
        core->OnHitCore(&ball->GetTransform());
    }
    if (!game.RunUntil([] { return Engine::UIFlow::Current().IsViewShown("CutScene"); }, 600)) {
        std::fprintf(stderr, "the cut scene did not show\n");
        return 1;
    }
    // These are frame counts from the moment the view is seen, not gaps. The loop runs only the
    // difference to the last picture: 12, then 18, 15, 15 and 35 frames. The list must therefore
    // stay in ascending order.
    const int frames[] = {12, 30, 45, 60, 95};
    int at = 0;
    for (int frame : frames) {
        game.RunFrames(frame - at);
        at = frame;
        const std::filesystem::path path = out / (prefix + std::to_string(frame) + ".png");
        if (!game.Screenshot(path.string())) {
            std::fprintf(stderr, "could not write %s\n", path.string().c_str());
            return 1;
        }
        std::printf("%s\n", path.string().c_str());
    }

    // Later in the chapter: the second block's boss cleared, the path scrolled, two boss markers lit.
    Engine::UIFlow& flow = Engine::UIFlow::Current();
    // A view that is no longer shown may still be playing its hide transition, so both must be
    // over before the same view is set up and shown again.
    if (!game.RunUntil([&] { return !flow.IsViewShown("CutScene") && !flow.IsTransitioning("CutScene"); }, 600)) {
        std::fprintf(stderr, "the cut scene did not end\n");
        return 1;
    }
    // The location is set before the view is shown, because showing it starts the slide. The
    // target lies in block 2, so the boss markers with index 0 and 1 count as passed and marker 2
    // does not.
    StageLocation().SetupLocation({{EChapter::Chapter1, 1, 20, true},
                                   {EChapter::Chapter1, 2, 21, false},
                                   "20",
                                   "21",
                                   "STAGE 20",
                                   "STAGE 21",
                                   ECutsceneUIState::ShowAll});
    flow.ShowView("CutScene");
    // No stage warp runs for this staged scene, so the column and the headers are switched on
    // here.
    if (auto* dissolve = game.Runtime().GetScene().FindObjectOfType<DissolveController>(true)) {
        dissolve->CutSceneUIViewColumn->SetActive(true);
        dissolve->CutSceneUIViewText->SetActive(true);
    }
    // At normal speed the slide takes about 90 frames, so after 100 the picture shows the marker
    // at its goal.
    game.RunFrames(100);
    const std::filesystem::path later = out / (prefix + "block3.png");
    if (!game.Screenshot(later.string())) return 1;
    std::printf("%s\n", later.string().c_str());

    // A chapter change shows the headers alone.
    flow.HideView("CutScene");
    // Waiting for the hide to finish makes the next ShowView a fresh showing, which starts a new
    // slide.
    if (!game.RunUntil([&] { return !flow.IsTransitioning("CutScene"); }, 120)) return 1;
    StageLocation().SetupLocation({{EChapter::Chapter1, 2, 30, true},
                                   {EChapter::Chapter2, 0, 1, false},
                                   "30",
                                   "1",
                                   "CHAPTER 1",
                                   "CHAPTER 2",
                                   ECutsceneUIState::TextOnly});
    flow.ShowView("CutScene");
    // The column was switched on for the picture before, so it has to be switched off explicitly
    // here; the TextOnly state in the location is matched by hand.
    if (auto* dissolve = game.Runtime().GetScene().FindObjectOfType<DissolveController>(true)) {
        dissolve->CutSceneUIViewColumn->SetActive(false);
        dissolve->CutSceneUIViewText->SetActive(true);
    }
    game.RunFrames(100);
    const std::filesystem::path chapter = out / (prefix + "chapter.png");
    if (!game.Screenshot(chapter.string())) return 1;
    std::printf("%s\n", chapter.string().c_str());
    return 0;
}
