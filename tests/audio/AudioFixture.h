#pragma once
// A running engine with the null audio device, a fresh data directory and an
// audio player whose library holds short silent clips of known lengths.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "GameTestRuntime.h"
#include "audio/AudioClipLibrary.h"
#include "audio/AudioManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Runtime.h"

namespace Quorvel {

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Builds the player on a new object; its Start runs on the next frame.
    AudioManager& BuildManager(const char* name = "Audio");
    /// A library entry for `clip`: silence of `seconds`.
    static std::unique_ptr<AudioClipData> Silent(EClip clip, float seconds, float pitchVariance = 0.0f);
    float GroupDb(const char* group);

    std::filesystem::path dir;
    std::unique_ptr<GameTestRuntime> rt;
    Engine::AudioSystem* audio = nullptr;
};

}  // namespace Quorvel
