#pragma once
// The running total on the playfield and the floating "+n" texts. All score
// events of one frame float as one number, shown after the frame from the
// main ball's position; the time bonus adds to the total without floating.

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "platform/core/Subscription.h"

namespace Quorvel::Engine {
class Text;
}

namespace Quorvel {

class AddScoreManager : public Engine::Component, public Engine::SingleInstance<AddScoreManager> {
public:
    std::string ScoreUITemplate = "AddScoreText";
    Engine::Ref<Engine::Text> Scoreboard;

    void Awake() override;
    void OnDestroy() override;

    void SetAsPlayingGame(bool on);
    int TotalScore() const { return totalscore; }

private:
    void Add(int score, bool floating);
    void ShowTotal();
    void FlushQueue();

    std::deque<int> QueueScore;
    int totalscore = 0;
    Engine::Subscription afterFrame;
};

}  // namespace Quorvel
