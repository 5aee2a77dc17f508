#pragma once
// The result screen of a time-attack run. A success may set the chapter's
// best time (strictly shorter than the stored one, or the first), which is
// stored and reported to the chapter's leaderboard in whole milliseconds; a
// failure stores nothing. Either way the run's earnings are paid as in a
// normal run, and one rewarded advertisement may pay them twice more.
//
// ShowResult and RollUIs run when the view opens (bindings
// "TimeAttackResultManager.ShowResult" and "TimeAttackResultManager.RollUIs").

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"
#include "types/EChapter.h"
#include "types/RewardedAdResult.h"

namespace Quorvel::Engine {
class Button;
class LocalizedText;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel {

class ScoreViewer;

class TimeAttackResultManager : public Engine::Component, public Engine::SingleInstance<TimeAttackResultManager> {
public:
    EChapter TargetChapter = EChapter::Chapter1;
    bool Success = false;
    Engine::Ref<Engine::LocalizedText> ResultText;
    Engine::Ref<Engine::Text> ResultTextTMP;
    Engine::Ref<Engine::Text> ResultTime;
    Engine::Ref<Engine::GameObject> NewRecord;
    Engine::Ref<ScoreViewer> GoldScoreView;
    Engine::Ref<ScoreViewer> GemScoreView;
    Engine::Ref<Engine::Button> LeaderboardButton;
    Engine::Ref<Engine::GameObject> BigButtonHolder;
    Engine::Ref<Engine::GameObject> SplitButtonHolder;
    Engine::Ref<Engine::Button> HomeButtonBig;
    Engine::Ref<Engine::Button> AdWatchButton;
    Engine::Ref<Engine::Button> HomeButton;
    Engine::Color SuccessColor = Engine::Color::White();
    Engine::Color FailedColor = Engine::Color::White();
    bool AdButtonClicked = false;
    /// Leaderboard identifier per chapter number; chapters without one report to "".
    std::vector<std::string> LeaderboardIds;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ResetResult();
    void OnSuccess() { Success = true; }
    void ShowResult();
    void RollUIs();
    void OnClickHome();
    void OnClickWatchAd();
    void OnClickLeaderboard();

    const std::string& LeaderboardIdOf(EChapter chapter) const;
    int GoldEarnings() const { return goldEarnings; }
    int GemEarnings() const { return gemEarnings; }

private:
    void BindButtons();
    void ReportBestTime(Engine::TimeSpan best);
    void OnAdLoaded(bool loaded);
    void OnAdResult(RewardedAdResult result);
    void SetAdButtonInteractable(bool interactable);
    Engine::Routine RollNextFrame();

    bool buttonsBound = false;
    int goldEarnings = 0;
    int gemEarnings = 0;
    Engine::RoutineHandle rolling;
};

}  // namespace Quorvel
