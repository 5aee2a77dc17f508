// Boots the whole game offscreen as a returning player in one language and
// writes PNGs of the upgrade screen's three tabs and of the ready-go signs and the result screen of a run, and of the
// bonus game.
//   localize_shot OUT_DIR LANG

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ShotFiles.h"
#include "app/GameHarness.h"
#include "data/PlayDataManager.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIFlow.h"
#include "play/PlayManager.h"
#include "ui/LobbyManager.h"
#include "ui/lobby/LobbyTestGame.h"

using namespace Quorvel;

namespace {}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: localize_shot OUT_DIR LANG\n");
        return 2;
    }
    Testing::UseDummyDrivers();
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    Testing::SharedDataDir data;
    Testing::WriteReturningPlayer(data.Path());
    Testing::LobbyTestGame lobby(data.Path(), true);
    if (!lobby.LobbyIsUp()) {
        std::fprintf(stderr, "the lobby did not come up\n");
        return 1;
    }
    App::GameHarness& game = lobby.Harness();
    Engine::Runtime& runtime = game.Runtime();
    if (!Engine::Localization::Current().SetLanguage(argv[2])) return 1;
    const std::string lang = argv[2];
    PlayDataManager::UpdateGold(12500, true);
    for (EItem item : {EItem::LASER, EItem::LASER, EItem::CLOCK, EItem::KNIFE, EItem::BOMB})
        PlayDataManager::AddItem(item);
    PlayDataManager::EquipItem(EItem::LASER);

    // The lobby, its settings popup and a tutorial slideshow.
    game.RunFrames(30);
    if (!Testing::SaveShot(game, out / ("lobby_" + lang + ".png"))) return 1;
    for (const char* popup : {"SettingsPopup", "Tuto1Popup"}) {
        Engine::UIFlow::Current().ShowPopup(popup);
        game.RunFrames(45);
        if (!Testing::SaveShot(game, out / (std::string(popup) + "_" + lang + ".png"))) return 1;
        Engine::UIFlow::Current().HidePopup(popup);
        game.RunFrames(30);
    }

    game.Send("TO_HYPER");
    lobby.Settle();
    game.RunFrames(30);
    if (!Testing::SaveShot(game, out / ("hyper_abilities_" + lang + ".png"))) return 1;
    Testing::ClickNamed(runtime, "ItemTab");
    game.RunFrames(30);
    if (!Testing::SaveShot(game, out / ("hyper_items_" + lang + ".png"))) return 1;
    Testing::ClickNamed(runtime, "SkinTab");
    game.RunFrames(10);
    Testing::ClickNamed(runtime, "RightButton");
    game.RunFrames(60);
    if (!Testing::SaveShot(game, out / ("hyper_skins_" + lang + ".png"))) return 1;

    // A run of chapter 1: the ready-go signs over the play view, then the result over it.
    game.Send("BACK_TO_LOBBY");
    lobby.Settle();
    LobbyManager::Instance()->OnClickChapterSelectedButton(EChapter::Chapter1);
    LobbyManager::Instance()->OnClickStartButton();
    if (!game.RunUntil([] { return Engine::UIFlow::Current().IsViewShown("Play"); }, 20 * 60)) {
        std::fprintf(stderr, "the run did not start\n");
        return 1;
    }
    for (int i = 1; i <= 4; ++i) {
        game.RunFrames(15);
        if (!Testing::SaveShot(game, out / ("play_" + std::to_string(i) + "_" + lang + ".png"))) return 1;
    }
    // The pause popup over the running stage.
    game.RunUntil([] { return PlayManager::Instance() && PlayManager::Instance()->DuringStage; }, 10 * 60);
    game.Send("SHOW_POPUP_PAUSE");
    game.RunFrames(45);
    if (!Testing::SaveShot(game, out / ("PausePopup_" + lang + ".png"))) return 1;
    Engine::UIFlow::Current().HidePopup("PausePopup");
    game.RunFrames(30);
    // The bonus game's start sign, then back to the play view for the result.
    game.Send("BONUS_GAME");
    Events().QV.RunBonusGame.Invoke(false);
    game.RunFrames(90);
    if (!Testing::SaveShot(game, out / ("bonus_" + lang + ".png"))) return 1;
    game.Send("BONUS_GAME_END");
    game.RunFrames(30);
    game.Send("GAME_OVER");
    game.RunFrames(400);
    return Testing::SaveShot(game, out / ("result_" + lang + ".png")) ? 0 : 1;
}
