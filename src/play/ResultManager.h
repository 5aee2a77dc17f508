#pragma once
// The result screen of a normal run: pays the run's gold and gems into the
// player's saved currency, stores a new high score, counts the play, and
// drives the board (roll, skip, final totals). The rewarded advertisement
// bonus pays twice the run's earnings once more, so the player takes three
// times the earnings in all.
//
// Setup runs each time the result view opens (binding "ResultManager.Run");
// the board rolls when the view has finished showing ("ResultManager.OnShowFinish").

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "types/RewardedAdResult.h"

namespace Quorvel::Engine {
class Button;
}

namespace Quorvel {

class ResultViewer;

class ResultManager : public Engine::Component, public Engine::SingleInstance<ResultManager> {
public:
    Engine::Ref<ResultViewer> Viewer;
    Engine::Ref<Engine::Button> SkipButton;
    Engine::Ref<Engine::Button> WatchAdButton;
    Engine::Ref<Engine::Button> ToHomeButton;
    Engine::Ref<Engine::Button> ToHomeButtonBig;
    /// Set by the advertisement callback; the reward is paid on the next frame.
    bool IsSuccessWatchAd = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Setup();
    void Skip();
    void OnGoHome();
    void OnClickWatchAdButton();

    bool Skipped() const { return skipped; }
    bool AdWatched() const { return adWatched; }
    bool IsHighScoreRun() const { return isHighScore; }
    /// The gold paid by Setup for this run (before any advertisement bonus).
    int GoldEarnings() const { return goldEarnings; }
    int GemEarnings() const { return gemEarnings; }

private:
    void OnEndScoreRoll();
    void OnAdLoaded(bool loaded);
    void OnAdResult(RewardedAdResult result);
    void OnSuccessWatchAd();
    void BindButtons();

    bool skipped = false;
    bool adWatched = false;
    bool isHighScore = false;
    bool finalShown = false;
    bool buttonsBound = false;
    int goldEarnings = 0;
    int gemEarnings = 0;
};

}  // namespace Quorvel
