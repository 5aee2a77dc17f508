#pragma once
// The leaderboard screen: one board at a time, its best rows with rank, name,
// score or time and the date each was reached, the signed-in player's own rows
// lit. A tab strip switches between the high-score board and each chapter's
// time-attack board. The rows come from the games service (LoadScores), so
// they are what the service keeps, whichever service that is.

#include <string>
#include <vector>

#include "content/LeaderboardIds.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/services/GamesService.h"
#include "ui/PopupParent.h"

namespace Quorvel::Engine {
class Button;
class Image;
class Text;
}  // namespace Quorvel::Engine

namespace Quorvel {

class LeaderboardPopup : public PopupParent {
public:
    static constexpr int ShownRows = 10;

    struct Row {
        Engine::Ref<Engine::GameObject> Object;
        Engine::Ref<Engine::Image> Back;
        Engine::Ref<Engine::Text> Rank;
        Engine::Ref<Engine::Text> Name;
        Engine::Ref<Engine::Text> Value;
        Engine::Ref<Engine::Text> Date;
    };
    struct Tab {
        std::string Board;
        Engine::Ref<Engine::Button> Button;
    };

    LeaderboardIds Boards;
    /// The board shown (set before the popup opens).
    std::string BoardId;
    Engine::Ref<Engine::Text> BoardTitle;
    Engine::Ref<Engine::Text> Status;
    std::vector<Row> Rows;
    std::vector<Tab> Tabs;
    Engine::Ref<Engine::Button> CloseButton;
    Engine::Color Accent = Engine::Color::White();
    Engine::Color Dim = Engine::Color::White();

    /// Shows `leaderboardId`: its title at once, its rows when the service answers.
    void LoadBoard(const std::string& leaderboardId);
    /// The text a board shows for `value`: a time for a time-attack board, a grouped number otherwise.
    std::string FormatValue(const std::string& leaderboardId, std::int64_t value) const;
    /// "High score" or "Chapter 2 · Time attack", in the current language.
    std::string TitleOf(const std::string& leaderboardId) const;

protected:
    void Initialize() override;
    void Setup() override;

private:
    void Fill(const std::string& leaderboardId, bool ok, const std::vector<Engine::LeaderboardEntry>& entries);
    void SetStatus(const std::string& term);
    void OnClickClose() { Close(); }

    /// Counts loads, so an answer for a board no longer shown is dropped.
    int loadSerial = 0;
};

}  // namespace Quorvel
