#pragma once
// The replay tape: the one place a run's game actions pass through. The
// controls hand every action to it after mapping their devices; while a run
// is recorded it stores the action with its frame, and while a run is played
// back the controls take their actions from it instead of from the devices.
//
// A run starts at the run controller's setup (BeginRun) and ends with the game
// over sign, the ending or an abandon (EndRun, from ReplayKeeper).

#include <cstdint>
#include <functional>
#include <string_view>

#include "replay/ReplayInput.h"
#include "replay/ReplayTapeState.h"

namespace Quorvel::Engine {
class Component;
}

namespace Quorvel::ReplayTape {

/// The tape of the current game state; null when it has none (engine-only tests).
ReplayTapeState* Find();
/// True while a run is being recorded.
bool Recording();
/// True while a run is played back: device input must not reach the game then.
bool Playing();
/// The current frame, counted from the run's start.
std::uint32_t Frame();

/// Stores `input` at the current frame while recording; nothing otherwise.
void Record(EReplayAction action, std::uint8_t channel = 0, float x = 0.0f, float y = 0.0f);
/// A level read from the devices each frame (a flipper side's flags: channel 0 or 1; the touch
/// count): recorded when it changed (Record mode); in Play mode the tape's level replaces
/// `deviceBits`. Returns the level the game should act on.
std::uint8_t PassLevel(EReplayAction action, std::uint8_t channel, std::uint8_t deviceBits);
/// A press read from the devices in the update (the item key, a lane key): recorded once per frame
/// when `devicePressed` (Record mode); in Play mode the tape alone says whether it was pressed.
bool PassPress(EReplayAction action, std::uint8_t channel, bool devicePressed);
/// Registers a component that implements IReplayReceiver (once, when it wakes).
void AddReceiver(Engine::Component& receiver);
/// Playback, in the frame's input phase: hands every input-phase input due this frame to its receiver.
void DeliverDue();
/// True for the inputs DeliverDue hands out; the others are read by their controls during the update.
bool IsInputPhase(const ReplayInput& input);

/// Calls `take` for every input due this frame whose action is in [first, last] and whose
/// channel is `channel`, during playback.
void TakeDue(EReplayAction first, EReplayAction last, std::uint8_t channel,
             const std::function<void(const ReplayInput&)>& take);

/// The run controller's setup: starts recording (reseeding the generator with a run seed) or
/// starts playback (reseeding with the recorded one and restoring the physics phase).
void BeginRun(int chapter, bool timeAttack);
/// Each frame of the run after its first: adds the frame's length to the timeline.
void AddFrame(float seconds);
/// The run ended; fingerprints its final state. The finished record is left in the state.
void EndRun(std::string_view outcome, std::uint64_t fingerprint, int score);
/// Marks that the run cleared a chapter (a time attack's result counts only then).
void MarkChapterCleared();

/// Prepares playback of `record`: the next run takes its inputs from it.
void Load(ReplayRecord record);

}  // namespace Quorvel::ReplayTape
