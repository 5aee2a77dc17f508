#pragma once
// What the replay tape keeps for the life of the Runtime: a part of the
// GameState, read through ReplayTape.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "replay/ReplayRecord.h"
#include "state/GamePart.h"

namespace Quorvel {

enum class ETapeMode : std::uint8_t {
    /// Every run is recorded (the default).
    Record,
    /// The next run plays `Record` back: device input is ignored during it and nothing is saved.
    Play,
    /// Nothing is recorded.
    Off
};

struct ReplayTapeState : GamePart {
    ETapeMode Mode = ETapeMode::Record;
    /// Between the run's setup and its end.
    bool InRun = false;
    std::uint64_t StartFrame = 0;
    /// The run being recorded, or the one played back.
    ReplayRecord Record;
    /// The flags last recorded (Record) or last read from the tape (Play): the flipper sides, then
    /// the hyper mode's touch count.
    std::uint8_t Levels[3] = {0, 0, 0};
    /// Where playback has got to in Record.Inputs (inputs before it are past).
    std::size_t Cursor = 0;
    /// A record that grew past the size limit is dropped rather than written cut short.
    bool Overflowed = false;
    /// The content's fingerprint, computed once per Runtime when first needed.
    std::uint64_t ContentFingerprint = 0;
    bool HasContentFingerprint = false;
    /// How the last run ended and its final fingerprint (what playback compares).
    bool Finished = false;
    std::string LastOutcome;
    std::uint64_t LastFingerprint = 0;
    bool ChapterCleared = false;
    /// Playback: the run is to start at the next frame's input phase, as the lobby's start button starts it.
    bool PendingStart = false;
    /// The components that take input-phase inputs during playback (IReplayReceiver), in the order they
    /// registered; destroyed ones read null and are skipped.
    std::vector<Engine::Ref<Engine::Component>> Receivers;
};

}  // namespace Quorvel
