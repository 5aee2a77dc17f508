#pragma once
// Time-attack mode: the look of the lobby's mode toggle and the record it
// shows, and the attack clock of a time-attack run. The lobby flips the mode
// with its toggle and asks this manager to show it (UpdateMode, SetupMode and
// the two record lines). The clock sums every stretch the stage timers count
// down (QVEvent.AddTimeOnAttackMode) from zero at run set-up.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "platform/ui/Image.h"
#include "types/EChapter.h"

namespace Quorvel::Engine {
class Button;
class LocalizedText;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel {

class TimeAttackManager : public Engine::Component, public Engine::SingleInstance<TimeAttackManager> {
public:
    /// A look for one mode: the image's shape and colour.
    struct ModeLook {
        Engine::UISprite Sprite;
        Engine::Color Tint = Engine::Color::White();
    };

    /// The in-play attack clock.
    Engine::Ref<Engine::Text> TimeText;
    Engine::TimeSpan AttackTime;
    // The lobby's mode toggle and record; any of them may be unset.
    Engine::Ref<Engine::LocalizedText> ModeText;
    Engine::Ref<Engine::Text> BestScoreText;
    Engine::Ref<Engine::Button> ToggleButton;
    Engine::Ref<Engine::Image> ModeBack;
    Engine::Ref<Engine::Image> ToggleButtonImage;
    ModeLook NormalModeToggleSprite;
    ModeLook NormalModeBackSprite;
    ModeLook TimeAttackModeToggleSprite;
    ModeLook TimeAttackModeBackSprite;
    Engine::Ref<Engine::Image> ToggleDot;
    Engine::Color NormalDotColor = Engine::Color::White();
    Engine::Color TimeAttackDotColor = Engine::Color::White();
    /// Names of the background tiles of time-attack mode in the lobby and in play.
    std::string TimeAttackModeLobbyTile = "TimeAttackLobby";
    std::string TimeAttackModeIngameTile = "TimeAttackIngame";

    void Awake() override;
    void OnDestroy() override;

    /// Shows the toggle only for a chapter past the tutorial that has been cleared.
    void SetupMode(EChapter chapter);
    void UpdateMode();
    void ShowNormalModeAndRecord();
    void ShowTimeAttackModeAndRecord(EChapter chapter);
    void ResetTime();

private:
    void OnAddTime(Engine::TimeSpan span);
    void RefreshClock();
    static void Apply(const Engine::Ref<Engine::Image>& image, const ModeLook& look);
};

}  // namespace Quorvel
