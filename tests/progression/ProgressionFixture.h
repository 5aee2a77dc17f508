#pragma once
// A running game's store object on a fresh data directory, with the
// progression tables installed from the game's content. Restart() starts the
// program again on the same directory.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "GameTestRuntime.h"
#include "platform/core/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace Quorvel {

class ProgressionFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void Boot();
    void Restart();

    /// True when the toast or popup `name` was asked for since the last Clear of `log`.
    bool PopupRequested(std::string_view name) const;

    Engine::DateTime deviceNow{2026, 12, 23, 10, 30, 0};
    bool trustedTimeValid = true;
    std::filesystem::path dir;
    std::unique_ptr<GameTestRuntime> runtime;
    Engine::GameObject* store = nullptr;  // owned by the runtime's scene
    Engine::LogCapture log;
};

}  // namespace Quorvel
