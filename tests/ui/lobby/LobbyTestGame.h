#pragma once
// The whole game booted headless up to the lobby, with helpers to press UI
// elements where a player would and to read what the UI flow was sent.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "app/GameHarness.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel::Testing {

class LobbyTestGame {
public:
    /// Boots on `dataDir` (a fresh temporary one when empty) and runs until the lobby has been set up and stands still.
    explicit LobbyTestGame(std::filesystem::path dataDir = {}, bool offscreen = false);
    ~LobbyTestGame();

    App::GameHarness& Harness() { return *game; }
    /// True when, after booting, the lobby view is shown (a fresh player is sent on into the tutorial).
    bool LobbyIsUp() const { return lobbyUp; }

    /// Taps the centre of `element` as a finger on the screen would.
    void Tap(const Engine::RectTransform& element);
    /// How many times `message` was sent to the UI flow.
    int CountSent(std::string_view message) const;
    /// Leaves the lobby for the shop and comes back, so the lobby sets itself up again.
    bool ReenterLobby();
    /// Runs until no view or popup transition is running (at most two seconds).
    void Settle();

private:
    std::unique_ptr<App::GameHarness> game;
    bool lobbyUp = false;
};

/// A data directory that outlives several boots; removed when it goes.
class SharedDataDir {
public:
    SharedDataDir();
    ~SharedDataDir();
    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// Records of a returning player: Chapter1 open (written through a first boot).
void WriteReturningPlayer(const std::filesystem::path& dataDir);

}  // namespace Quorvel::Testing
