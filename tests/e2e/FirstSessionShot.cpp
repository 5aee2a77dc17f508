// Writes PNGs of a new player's first session in one language (not a test),
// played through the screen as a player would: the tutorial's guides page by
// page as each stage shows them, the field with its tutorial pictures and the
// pause button, the pause popup, the lobby's last guide, the tutorial-complete
// reward and the lobby with chapter 1 selected. The bot works the ball between
// the guides; controls are tapped by their names, which are the same in every
// language.
//   first_session_shot OUT_DIR LANG

#include <cstdio>
#include <filesystem>
#include <string>

#include "e2e/ShotSession.h"

using namespace Quorvel;

namespace {

class Session : public Testing::ShotSession {
public:
    using ShotSession::ShotSession;

    /// Gets to the guide with `reach`, then pictures every page, tapping its next button between them and its end
    /// button after the last.
    bool ReadGuide(const std::string& guide, const std::string& reach) {
        if (!Run(reach)) return false;
        for (int page = 0;; ++page) {
            if (!Run("wait 25") || !Shot(guide + "_p" + std::to_string(page))) return false;
            if (!Driver().Screen().Shows("NextButton")) break;
            if (!Run("tap NextButton")) return false;
        }
        return Run("tap EndButton");
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: first_session_shot OUT_DIR LANG\n");
        return 2;
    }
    Testing::UseDummyDrivers();
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    Session session(out, argv[2]);

    // A fresh save goes straight into the tutorial and its first guide.
    const bool shot =
        session.ReadGuide("Tuto1Popup", "until Tuto1Popup 1200") && session.Run("wait 40") && session.Shot("field") &&
        session.Run("tap PauseButton\nwait 30") && session.Shot("PausePopup") && session.Run("key Back\nwait 30") &&
        // The other stages' guides, as the bot brings the ball to those stages.
        session.ReadGuide("Tuto2Popup", "bot 3600 until Tuto2Popup") &&
        session.ReadGuide("Tuto3Popup", "bot 3600 until Tuto3Popup") &&
        // The boss cleared, the lobby's last guide and the reward follow.
        session.ReadGuide("Tuto4Popup", "bot 7200 until Tuto4Popup") &&
        session.Run("until TutorialCompletePopup 120\nwait 10") && session.Shot("TutorialCompletePopup") &&
        session.Run("tap CloseButton\nwait 60") && session.Shot("lobby_after_tutorial");
    return shot ? 0 : 1;
}
