#pragma once
// A running game's store object on a fresh data directory: a runtime with a
// fixed device clock and one object holding the gold/gem display, the
// player-data store and the records of play, created in that order as the
// main scene does. Restart() ends the runtime and starts a new one on the same
// directory, the way the program starts again.

#include <memory>

#include "GameTestRuntime.h"
#include "data/SaveDataDirectoryFixture.h"
#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace Quorvel {

class PlayDataFixture : public SaveDataDirectoryFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Starts the runtime and the store object (trusted time as `trustedTimeValid` says).
    void Boot();
    void Restart();
    void Shutdown();
    /// Called by Boot once the new runtime exists, before the store object is made: where a test
    /// subscribes to the events of every runtime it boots.
    virtual void Listen() {}

    bool FileExists(const char* name) const;
    /// The plain document text of a save file, or "" when it does not load.
    std::string Document(const char* name) const;

    /// The device's local time at boot (UTC, zero offset).
    Engine::DateTime deviceNow{2026, 12, 23, 10, 30, 0};
    bool trustedTimeValid = false;
    std::unique_ptr<GameTestRuntime> runtime;
    Engine::GameObject* store = nullptr;  // owned by the runtime's scene
};

}  // namespace Quorvel
