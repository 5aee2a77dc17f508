/*
 * Shows one leaderboard at a time and fills its rows from the games service's answer. Setup and
 * the tabs both go through LoadBoard, which sets the title and tab colours, hides the old rows and
 * sends the request. The answer arrives later in Fill, which either shows a status message or
 * writes the entries into the prebuilt rows.
 */
#include "services/LeaderboardPopup.h"

#include <algorithm>

#include "framework/TextFormats.h"
#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/services/ServicesSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Text.h"

namespace Quorvel {

namespace {
void SetText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.Get()) t->SetText(value);
}
}  // namespace

void LeaderboardPopup::Initialize() {
    if (Engine::Button* close = CloseButton.Get()) close->OnClick.AddListener(this, &LeaderboardPopup::OnClickClose);
    for (const Tab& tab : Tabs) {
        // The board's id is captured by value, so the listener does not refer to the loop's tab.
        if (Engine::Button* button = tab.Button.Get())
            button->OnClick.AddListener(this, [this, board = tab.Board] { LoadBoard(board); });
    }
}

void LeaderboardPopup::Setup() {
    // A popup opened without a chosen board falls back to the high-score board.
    LoadBoard(BoardId.empty() ? Boards.HighScore : BoardId);
}

std::string LeaderboardPopup::TitleOf(const std::string& leaderboardId) const {
    const Engine::Localization& locale = Engine::Localization::Current();
    const EChapter chapter = Boards.ChapterOf(leaderboardId);
    if (chapter == EChapter::Chapter0) return locale.Get("LEADERBOARD_HIGHSCORE");
    return locale.Get("NOUN_CHAPTER") + " " + std::to_string(static_cast<int>(chapter)) + " · " +
           locale.Get("MODE_TIMEATTACK");
}

std::string LeaderboardPopup::FormatValue(const std::string& leaderboardId, std::int64_t value) const {
    // Time-attack values are in milliseconds and become ticks here: 65000 is a time of one minute
    // and five seconds.
    if (Boards.ChapterOf(leaderboardId) != EChapter::Chapter0)
        return TextFormats::ToTimerString(Engine::TimeSpan(value * Engine::TimeSpan::TicksPerMillisecond));
    return TextFormats::ToGroupedNumber(value);
}

void LeaderboardPopup::SetStatus(const std::string& term) {
    Engine::Text* status = Status.Get();
    if (!status) return;
    // An empty term hides the status line altogether.
    status->Owner().SetActive(!term.empty());
    if (!term.empty()) status->SetText(Engine::Localization::Current().Get(term));
}

void LeaderboardPopup::LoadBoard(const std::string& leaderboardId) {
    BoardId = leaderboardId;
    SetText(BoardTitle, TitleOf(leaderboardId));
    for (const Tab& tab : Tabs) {
        Engine::Button* button = tab.Button.Get();
        if (!button) continue;
        if (auto* face = dynamic_cast<Engine::Image*>(button->TargetGraphic.Get()))
            face->Tint = tab.Board == leaderboardId ? Accent : Dim;
    }
    // The rows are hidden before the request, so a failed or shorter answer leaves nothing of the
    // previous board on screen.
    for (const Row& row : Rows) {
        if (Engine::GameObject* o = row.Object.Get()) o->SetActive(false);
    }
    // Raised before the signed-in check, so that even a load that stops there makes earlier
    // answers stale. If board A is load 1 and board B load 2, A's late answer carries 1, differs
    // from loadSerial and is dropped.
    const int serial = ++loadSerial;
    Engine::ServicesSystem* services = Engine::ServicesSystem::Find();
    if (!services || !services->Games().IsAuthenticated()) {
        SetStatus("LEADERBOARD_SIGNED_OUT");
        return;
    }
    SetStatus("LEADERBOARD_LOADING");
    // The request can outlast the popup; the Ref reads null once the popup is destroyed.
    Engine::Ref<LeaderboardPopup> self(this);
    services->Games().LoadScores(leaderboardId, ShownRows,
                                 [self, serial, leaderboardId](bool ok, std::vector<Engine::LeaderboardEntry> entries) {
                                     LeaderboardPopup* popup = self.Get();
                                     if (!popup || popup->loadSerial != serial) return;
                                     popup->Fill(leaderboardId, ok, entries);
                                 });
}

void LeaderboardPopup::Fill(const std::string& leaderboardId, bool ok,
                            const std::vector<Engine::LeaderboardEntry>& entries) {
    if (!ok) {
        SetStatus("LEADERBOARD_UNAVAILABLE");
        return;
    }
    SetStatus(entries.empty() ? "LEADERBOARD_EMPTY" : "");
    // Bounds the loop by both lists: with ten rows, four entries fill four and the other six stay
    // hidden from LoadBoard.
    const std::size_t shown = std::min(entries.size(), Rows.size());
    for (std::size_t i = 0; i < shown; ++i) {
        const Row& row = Rows[i];
        const Engine::LeaderboardEntry& entry = entries[i];
        if (Engine::GameObject* o = row.Object.Get()) o->SetActive(true);
        SetText(row.Rank, std::to_string(entry.Rank));
        SetText(row.Name, entry.PlayerName);
        SetText(row.Value, FormatValue(leaderboardId, entry.Value));
        // The day is enough on a board; the time of day stays in the service's records.
        SetText(row.Date, entry.Date.substr(0, 10));
        const Engine::Color tint = entry.IsLocalPlayer ? Accent : Dim;
        if (Engine::Text* value = row.Value.Get()) value->Tint = tint;
        if (Engine::Image* back = row.Back.Get()) back->Tint = tint.WithAlpha(entry.IsLocalPlayer ? 0.16f : 0.07f);
    }
}

}  // namespace Quorvel
