// Writes PNGs of a new player's first session in one language (not a test):
// the tutorial's guides page by page, the field with its tutorial pictures
// and the pause button, the pause popup, and after the bot has cleared the
// tutorial boss, the lobby's last guide, the tutorial-complete reward and the
// lobby with chapter 1 selected.
//   first_session_shot OUT_DIR LANG

#include <cstdio>
#include <filesystem>
#include <string>

#include "PlayerTaps.h"
#include "ShotFiles.h"
#include "app/Bot.h"
#include "app/GameHarness.h"
#include "app/GuideReader.h"
#include "platform/ui/Localization.h"
#include "platform/ui/UIFlow.h"
#include "play/PlayManager.h"
#include "ui/TutorialPopup.h"

using namespace Quorvel;

namespace {

Engine::UIFlow& Flow() {
    return Engine::UIFlow::Current();
}

bool Settled(std::string_view popup) {
    return Flow().IsPopupShown(popup) && !Flow().IsTransitioning(popup);
}

/// Pictures of every page of the guide on screen, tapping its next button between them.
bool ShootGuide(App::GameHarness& game, const std::filesystem::path& out, const std::string& name,
                const std::string& lang) {
    if (!game.RunUntil([&] { return Settled(name); }, 20 * 60)) return false;
    for (int page = 0;; ++page) {
        game.RunFrames(25);  // a strip frame or two
        if (!Testing::SaveShot(game, out / (name + "_p" + std::to_string(page) + "_" + lang + ".png"))) return false;
        TutorialPopup* guide = nullptr;
        for (TutorialPopup* p : game.Runtime().GetScene().FindObjectsOfType<TutorialPopup>())
            if (p->PopupName == name) guide = p;
        Engine::Button* next = guide ? guide->NextButton.Get() : nullptr;
        if (!next || !next->Owner().ActiveInHierarchy()) break;
        game.Tap(PlayerTaps::Centre(*next));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_session_shot OUT_DIR LANG\n");
        return 2;
    }
    Testing::UseDummyDrivers();
    const std::filesystem::path out = argv[1];
    const std::string lang = argv[2];
    std::filesystem::create_directories(out);
    App::GameHarness game({.offscreen = true});
    App::Bot bot(game);
    if (!bot.EnsurePlayView()) return 1;
    if (!Engine::Localization::Current().SetLanguage(lang)) return 1;

    // A fresh save goes straight into the tutorial: its first guide, page by page.
    if (!ShootGuide(game, out, "Tuto1Popup", lang)) return 1;
    for (TutorialPopup* p : game.Runtime().GetScene().FindObjectsOfType<TutorialPopup>())
        if (p->PopupName == "Tuto1Popup" && p->EndButton.Get()) game.Tap(PlayerTaps::Centre(*p->EndButton.Get()));
    game.RunFrames(40);
    if (!Testing::SaveShot(game, out / ("field_" + lang + ".png"))) return 1;
    if (!PlayerTaps::TapNamed(game, "PauseButton")) return 1;
    game.RunFrames(30);
    if (!Testing::SaveShot(game, out / ("PausePopup_" + lang + ".png"))) return 1;
    game.Key(Engine::Key::Escape, true);
    game.RunFrames(1);
    game.Key(Engine::Key::Escape, false);
    game.RunFrames(30);

    // The other stages' guides, as the play controller opens them at those stages.
    for (const char* name : {"Tuto2Popup", "Tuto3Popup"}) {
        Flow().ShowPopup(name);
        if (!ShootGuide(game, out, name, lang)) return 1;
        Flow().HidePopup(name);
        game.RunFrames(30);
    }

    // The bot clears the tutorial; the lobby's last guide and the reward follow.
    game.Runtime().GetScene().CreateObject("GuideReader").AddComponent<App::GuideReader>();
    const App::BotRunResult run = bot.PlayRun(EChapter::Chapter0, 1, 60 * 60 * 10);
    std::printf("%s\n", run.ToJson().c_str());
    if (Engine::GameObject* reader = game.Runtime().GetScene().Find("GuideReader")) reader->Destroy();
    if (!ShootGuide(game, out, "Tuto4Popup", lang)) return 1;
    for (TutorialPopup* p : game.Runtime().GetScene().FindObjectsOfType<TutorialPopup>())
        if (p->PopupName == "Tuto4Popup" && p->EndButton.Get()) game.Tap(PlayerTaps::Centre(*p->EndButton.Get()));
    if (!game.RunUntil([] { return Settled("TutorialCompletePopup"); }, 120)) return 1;
    game.RunFrames(10);
    if (!Testing::SaveShot(game, out / ("TutorialCompletePopup_" + lang + ".png"))) return 1;
    game.Key(Engine::Key::Escape, true);
    game.RunFrames(1);
    game.Key(Engine::Key::Escape, false);
    game.RunFrames(60);
    return Testing::SaveShot(game, out / ("lobby_after_tutorial_" + lang + ".png")) ? 0 : 1;
}
