/*
 * Stores a run's inputs with their frame numbers and, in playback, gives them back on the same
 * frames. The shared state is the ReplayTapeState found through the current GameState. Load puts a
 * record in place, BeginRun sets frame 0 and the random seed in both modes, and EndRun closes the
 * run. In between, PassLevel and PassPress return the device's value while recording and the
 * tape's while playing, and DeliverDue pushes input-phase actions to receivers. Inputs must stay
 * in frame order, because look-ups rely on one cursor that only moves forward during a run.
 */
#include "replay/ReplayTape.h"

#include <algorithm>

#include "ball/FlipperParent.h"
#include "content/ContentDirectory.h"
#include "framework/GameVersion.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/storage/DataDirectory.h"
#include "replay/IReplayReceiver.h"
#include "replay/ReplayFormat.h"
#include "replay/ReplayLibrary.h"
#include "state/GameState.h"

namespace Quorvel::ReplayTape {

namespace {

/// A record is dropped once its inputs alone would pass the file limit (about 10 bytes each).
constexpr std::size_t MaxInputs = ReplayFormat::MaxBytes / 16;

}  // namespace

ReplayTapeState* Find() {
    GameState* state = GameState::CurrentOrNull();
    return state ? state->Find<ReplayTapeState>() : nullptr;
}

// An overflowed tape stays in Record mode and in its run, but takes nothing more until BeginRun
// clears the flag.
bool Recording() {
    const ReplayTapeState* tape = Find();
    return tape && tape->InRun && tape->Mode == ETapeMode::Record && !tape->Overflowed;
}

// False between Load and BeginRun: the mode is already Play, but no run has started.
bool Playing() {
    const ReplayTapeState* tape = Find();
    return tape && tape->Mode == ETapeMode::Play && tape->InRun;
}

// Counts from BeginRun's frame: for a run started at runtime frame 500, frame 503 is 3. Zero also
// stands for no tape or no runtime, so it does not prove that a run has begun.
std::uint32_t Frame() {
    const ReplayTapeState* tape = Find();
    Engine::Runtime* rt = Engine::Runtime::CurrentOrNull();
    if (!tape || !rt) return 0;
    return static_cast<std::uint32_t>(rt->GetTime().frameCount - tape->StartFrame);
}

void Record(EReplayAction action, std::uint8_t channel, float x, float y) {
    if (!Recording()) return;
    ReplayTapeState& tape = *Find();
    // 8 MiB / 16 allows 524288 inputs. The next one sets Overflowed, which makes Recording false,
    // so the warning appears once per run.
    if (tape.Record.Inputs.size() >= MaxInputs) {
        Engine::Log::Warning("Replay", "the run's inputs passed {}; this run is not kept as a replay", MaxInputs);
        tape.Overflowed = true;
        return;
    }
    ReplayInput in;
    in.Frame = Frame();
    in.Action = action;
    in.Channel = channel;
    in.X = x;
    in.Y = y;
    tape.Record.Inputs.push_back(in);
}

// Passes on a reading that lasts over frames and stores only its changes. Slots 0 and 1 serve
// Flip's two sides, slot 2 any other action. Readings of 3, 2, 2, 2, 4, 0 on six frames make four
// inputs (3, 2, 4, 0), and playback holds the 2 until the 4 is due.
std::uint8_t PassLevel(EReplayAction action, std::uint8_t channel, std::uint8_t deviceBits) {
    ReplayTapeState* tape = Find();
    const int slot = action == EReplayAction::Flip ? channel : 2;
    if (!tape || !tape->InRun || slot < 0 || slot > 2) return deviceBits;
    if (tape->Mode == ETapeMode::Play) {
        TakeDue(action, action, channel, [&](const ReplayInput& in) { tape->Levels[slot] = in.Bits; });
        return tape->Levels[slot];
    }
    if (Recording() && deviceBits != tape->Levels[slot]) {
        tape->Levels[slot] = deviceBits;
        Record(action, channel);
        // Record leaves Bits at 0, so they are filled in on the input it just added. If it hit the
        // limit instead, it added nothing and the last input belongs to an earlier call.
        if (!tape->Overflowed) tape->Record.Inputs.back().Bits = deviceBits;
    }
    return deviceBits;
}

bool PassPress(EReplayAction action, std::uint8_t channel, bool devicePressed) {
    ReplayTapeState* tape = Find();
    if (!tape || !tape->InRun) return devicePressed;
    // The device's own press is ignored during playback, so a real key cannot disturb the run.
    if (tape->Mode == ETapeMode::Play) {
        bool due = false;
        TakeDue(action, action, channel, [&](const ReplayInput&) { due = true; });
        return due;
    }
    if (!devicePressed || !Recording()) return devicePressed;
    // Several readers of one key in a frame (an item of each kind) record it once.
    const std::uint32_t now = Frame();
    const std::vector<ReplayInput>& inputs = tape->Record.Inputs;
    for (auto it = inputs.rbegin(); it != inputs.rend() && it->Frame == now; ++it)
        if (it->Action == action && it->Channel == channel) return true;
    Record(action, channel);
    return true;
}

// Matches the channel exactly and the action by its place between first and last in EReplayAction,
// so reordering that enum changes what a range covers. The cursor stops at the current frame's
// first input, so several readers can search the same frame; asking twice yields the same inputs
// again.
void TakeDue(EReplayAction first, EReplayAction last, std::uint8_t channel,
             const std::function<void(const ReplayInput&)>& take) {
    if (!Playing()) return;
    ReplayTapeState& tape = *Find();
    const std::uint32_t now = Frame();
    const std::vector<ReplayInput>& inputs = tape.Record.Inputs;
    // Inputs are in frame order; the cursor skips what is past, so a frame's look-up stays short.
    while (tape.Cursor < inputs.size() && inputs[tape.Cursor].Frame < now) ++tape.Cursor;
    for (std::size_t i = tape.Cursor; i < inputs.size() && inputs[i].Frame == now; ++i) {
        const ReplayInput& in = inputs[i];
        if (in.Action >= first && in.Action <= last && in.Channel == channel) take(in);
    }
}

void AddReceiver(Engine::Component& receiver) {
    if (ReplayTapeState* tape = Find()) tape->Receivers.emplace_back(&receiver);
}

bool IsInputPhase(const ReplayInput& in) {
    switch (in.Action) {
        case EReplayAction::PadDown:
        case EReplayAction::PadUp:
        case EReplayAction::PadBeginDrag:
        case EReplayAction::PadDrag:
        case EReplayAction::PadEndDrag:
        case EReplayAction::Resume:
        case EReplayAction::Home:
        case EReplayAction::BonusStart:
            return true;
        // The bonus game's taps and swipes (channels 2 and 3) come with the input; its keys are read in the update.
        case EReplayAction::BonusLane:
            return in.Channel >= 2;
        // The pause button's taps (channel 0) come with the input; the back key is read in the update.
        case EReplayAction::Back:
            return in.Channel == 0;
        // What is refused here is not pushed to receivers; it waits until a reader asks for it
        // through PassLevel, PassPress or TakeDue.
        default:
            return false;
    }
}

void DeliverDue() {
    if (!Playing()) return;
    ReplayTapeState& tape = *Find();
    const std::uint32_t now = Frame();
    const std::vector<ReplayInput>& inputs = tape.Record.Inputs;
    while (tape.Cursor < inputs.size() && inputs[tape.Cursor].Frame < now) ++tape.Cursor;
    // Refs that have gone null are dropped here, so a receiver needs no call to sign off.
    std::erase_if(tape.Receivers, [](const Engine::Ref<Engine::Component>& r) { return r.IsNull(); });
    // A receiver may end the playback (the pause popup's home button ends the run): stop handing out then.
    for (std::size_t i = tape.Cursor; Playing() && i < inputs.size() && inputs[i].Frame == now; ++i) {
        // The input is copied, as is the receiver list below, because a receiver's handling can
        // change the tape that holds them.
        const ReplayInput in = inputs[i];
        if (!IsInputPhase(in)) continue;
        for (const Engine::Ref<Engine::Component>& ref : std::vector<Engine::Ref<Engine::Component>>(tape.Receivers)) {
            auto* receiver = dynamic_cast<IReplayReceiver*>(ref.Get());
            if (receiver && receiver->TakesReplayInput(in)) {
                receiver->TakeReplayInput(in);
                break;
            }
        }
    }
}

void BeginRun(int chapter, bool timeAttack) {
    ReplayTapeState* tape = Find();
    Engine::Runtime* rt = Engine::Runtime::CurrentOrNull();
    if (!tape || !rt || tape->Mode == ETapeMode::Off) return;
    if (tape->Mode == ETapeMode::Play && tape->InRun) {
        // A second run after the played one: playback is over, and nothing more is recorded.
        tape->Mode = ETapeMode::Off;
        tape->InRun = false;
        return;
    }
    // The run starts with its flippers at rest, recorded or played back alike.
    for (FlipperParent* flipper : rt->GetScene().FindObjectsOfType<FlipperParent>()) flipper->Rest();
    tape->InRun = true;
    tape->StartFrame = rt->GetTime().frameCount;
    // Both modes begin from level 0, so a first reading of 0 needs no input on the tape.
    for (std::uint8_t& level : tape->Levels) level = 0;
    tape->Cursor = 0;
    tape->Overflowed = false;
    tape->Finished = false;
    tape->ChapterCleared = false;
    if (tape->Mode == ETapeMode::Play) {
        // Recording draws RunSeed from the generator and then reseeds with it, so seeding with the
        // stored value here gives the same random sequence.
        rt->Rng().Seed(tape->Record.RunSeed);
        rt->GetTime().fixedAccumulator = tape->Record.FixedAccumulator;
        return;
    }
    // Hashing reads the content files in full, so it is done for the first recorded run and reused
    // while this tape state lives.
    if (!tape->HasContentFingerprint) {
        tape->ContentFingerprint = ReplayLibrary::ContentFingerprint(ContentDirectory::Root());
        tape->HasContentFingerprint = true;
    }
    ReplayRecord record;
    record.Saves = ReplayLibrary::SnapshotSaves(Engine::DataDirectory::Path());
    record.GameVersion = GameVersion();
    record.BootSeed = rt->BootSeed();
    record.ContentFingerprint = tape->ContentFingerprint;
    record.RunSeed = rt->Rng().Next();
    rt->Rng().Seed(record.RunSeed);
    record.Chapter = chapter;
    record.TimeAttack = timeAttack;
    // Pointer inputs are stored in screen pixels, so the size they were taken at goes with them.
    record.ScreenWidth = rt->ScreenWidth();
    record.ScreenHeight = rt->ScreenHeight();
    record.FixedAccumulator = rt->GetTime().fixedAccumulator;
    record.FirstFrameSeconds = rt->GetTime().unscaledDeltaTime;
    tape->Record = std::move(record);
}

void AddFrame(float seconds) {
    ReplayTapeState* tape = Find();
    if (!tape || !tape->InRun || tape->Mode != ETapeMode::Record || tape->Overflowed) return;
    tape->Record.AddFrame(seconds);
    tape->Record.ClockSeconds += seconds;
}

void MarkChapterCleared() {
    if (ReplayTapeState* tape = Find(); tape && tape->InRun) tape->ChapterCleared = true;
}

void EndRun(std::string_view outcome, std::uint64_t fingerprint, int score) {
    ReplayTapeState* tape = Find();
    if (!tape || !tape->InRun) return;
    tape->InRun = false;
    tape->Finished = true;
    tape->LastOutcome = std::string(outcome);
    tape->LastFingerprint = fingerprint;
    // The loaded record keeps its own Outcome and FinalFingerprint, so they can still be compared
    // with LastOutcome and LastFingerprint.
    if (tape->Mode == ETapeMode::Play) {
        // Playback is over: whatever the player does next is theirs, and is not recorded.
        tape->Mode = ETapeMode::Off;
        return;
    }
    tape->Record.Outcome = tape->LastOutcome;
    tape->Record.FinalFingerprint = fingerprint;
    tape->Record.Score = score;
}

void Load(ReplayRecord record) {
    ReplayTapeState* tape = Find();
    if (!tape) return;
    // This only readies playback; the cursor, the levels and the random seed are set when BeginRun
    // is called.
    tape->Mode = ETapeMode::Play;
    tape->InRun = false;
    tape->Finished = false;
    tape->Record = std::move(record);
}

}  // namespace Quorvel::ReplayTape
