// Boots the whole game offscreen as a returning player with every chapter
// open and an item equipped, and writes PNGs of the lobby with each chapter
// selected, of the upgrade screen's abilities, item grid and skin floor, and
// of a run's result.
//   game_looks_shot OUT_DIR

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ShotFiles.h"
#include "app/GameHarness.h"
#include "data/PlayDataManager.h"
#include "data/RecordManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIFlow.h"
#include "ui/LobbyManager.h"

using namespace Quorvel;

namespace {

bool LobbyReady(Engine::Runtime& runtime) {
    // Polled while the game is still booting, so the order of the tests matters: Instance is
    // reached only once HasInstance has said there is one.
    return runtime.Scenes().ActiveSceneName() == "Game" && LobbyManager::HasInstance() &&
           LobbyManager::Instance()->IsInitialized() && !Engine::UIFlow::Current().IsTransitioning("Lobby");
}

void Settle(App::GameHarness& game, int extraFrames) {
    // Waits until none of the three views is in transition. The result is not used: when the limit
    // of 240 is reached, the caller goes on all the same after extraFrames more.
    game.RunUntil(
        [] {
            Engine::UIFlow& flow = Engine::UIFlow::Current();
            for (const char* name : {"Lobby", "Shop", "Hyper"}) {
                if (flow.IsTransitioning(name)) return false;
            }
            return true;
        },
        240);
    game.RunFrames(extraFrames);
}

}  // namespace

// Returns 2 for a missing argument, 1 when the lobby, the result or a picture fails and 0 after
// the last picture. The game is booted twice on one data directory: the first boot saves records
// that the second one starts from.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: game_looks_shot OUT_DIR\n");
        return 2;
    }
    Testing::UseDummyDrivers();
    const std::filesystem::path out = argv[1];
    const std::filesystem::path data = out / "data";
    // Clears what an earlier run saved, so that the first boot finds an empty directory; pictures
    // beside it stay until overwritten. Creating data also creates OUT_DIR as its parent.
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);

    {
        // A first boot writes the records of a player who has opened every chapter.
        App::GameHarnessOptions options;
        options.dataDir = data;
        App::GameHarness first(options);
        first.RunUntil([&] { return LobbyReady(first.Runtime()); }, 8 * 60);
        for (EChapter c : {EChapter::Chapter1, EChapter::Chapter2, EChapter::Chapter3, EChapter::Chapter4,
                           EChapter::Chapter5, EChapter::Chapter6}) {
            RecordManager::AddOpenChapter(c);
        }
        // Has to happen before the block ends, where the first game is destroyed and the second
        // can take over the directory.
        RecordManager::Save();
    }

    App::GameHarnessOptions options;
    options.dataDir = data;
    options.offscreen = true;
    App::GameHarness game(options);
    Engine::Runtime& runtime = game.Runtime();
    if (!game.RunUntil([&] { return LobbyReady(runtime); }, 8 * 60)) {
        std::fprintf(stderr, "the lobby did not come up\n");
        return 1;
    }
    PlayDataManager::UpdateGold(12500, true);
    PlayDataManager::UpdateGem(640, true);
    for (EItem item : {EItem::LASER, EItem::LASER, EItem::CLOCK, EItem::KNIFE, EItem::BOMB, EItem::HEART, EItem::NINJA,
                       EItem::POWERUP, EItem::DRILL, EItem::MISSILE}) {
        PlayDataManager::AddItem(item);
    }
    PlayDataManager::EquipItem(EItem::LASER);
    game.Send("TO_SHOP");
    Settle(game, 2);
    game.Send("BACK_TO_LOBBY");
    Settle(game, 10);

    // Seven pictures, lobby_ch0.png to lobby_ch6.png; the cast relies on EChapter having the
    // values 0 to 6.
    for (int c = 0; c <= 6; ++c) {
        LobbyManager::Instance()->OnClickChapterSelectedButton(static_cast<EChapter>(c));
        game.RunFrames(80);
        if (!Testing::SaveShot(game, out / ("lobby_ch" + std::to_string(c) + ".png"))) return 1;
    }

    game.Send("TO_HYPER");
    Settle(game, 30);
    if (!Testing::SaveShot(game, out / "hyper_abilities.png")) return 1;
    Testing::ClickNamed(runtime, "ItemTab");
    game.RunFrames(30);
    if (!Testing::SaveShot(game, out / "hyper_items.png")) return 1;
    Testing::ClickNamed(runtime, "SkinTab");
    game.RunFrames(10);
    // All five clicks are made without a frame between them; the frames follow together
    // afterwards.
    for (int i = 0; i < 5; ++i) Testing::ClickNamed(runtime, "RightButton");
    game.RunFrames(90);
    if (!Testing::SaveShot(game, out / "hyper_skinfloor.png")) return 1;

    // A run that ends soon, for the result screen's earnings.
    game.Send("BACK_TO_LOBBY");
    Settle(game, 10);
    // The fire skin owned and worn, in a chapter 4 stage.
    PlayDataManager::UnlockBallSkin(EBallName::Fire);
    // Owning and then selecting the skin comes before the start button, so that the run begins
    // with it.
    PlayDataManager::SetBallSkinAsHave(EBallName::Fire);
    PlayDataManager::SelectSkin(EBallName::Fire);
    LobbyManager::Instance()->OnClickChapterSelectedButton(EChapter::Chapter4);
    LobbyManager::Instance()->OnClickStartButton();
    game.RunFrames(400);
    if (!Testing::SaveShot(game, out / "play_fire_ch4.png")) return 1;
    // Ends the run by message instead of waiting for it to be lost; the result view is then polled
    // for.
    game.Send("GAME_OVER");
    if (!game.RunUntil([] { return Engine::UIFlow::Current().IsViewShown("Result"); }, 10 * 60)) {
        std::fprintf(stderr, "the run reached no result\n");
        return 1;
    }
    // The scores roll after the view appears, so the picture waits.
    game.RunFrames(240);
    return Testing::SaveShot(game, out / "result.png") ? 0 : 1;
}
