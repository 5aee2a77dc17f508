/*
 * Plays journey scripts against a real game held in a GameHarness. The constructor boots the game
 * and keeps any failure in bootError, which Run checks before its first step. Run then hands each
 * step to RunStep, where an empty string means success and other text is the reason for failure;
 * the first failure ends the run. Steps leave extra output in note and pendingLines, which Run
 * prints after a success and drops after a failure. A restart replaces the harness and the bot but
 * keeps the data directory, so what the game saved there is still present.
 */
#include "app/JourneyDriver.h"

#include <cmath>
#include <ostream>
#include <system_error>

#include <fmt/format.h>

#include "app/Bot.h"
#include "app/GameHarness.h"
#include "framework/LoadingManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UIFlow.h"
#include "platform/ui/UISystem.h"

namespace Quorvel::App {

namespace {

// The loading screen holds the main scene for at most 5 s of virtual time offline; this leaves room.
constexpr int MainSceneFrames = 20 * 60;
// Views count as settled once no view or popup has moved for this many frames in a row.
constexpr int SettledFrames = 10;
// 600 frames: how long Boot waits for such a still stretch before it gives up.
constexpr int SettleLimitFrames = 10 * 60;

}  // namespace

std::string JourneyResult::Describe() const {
    if (Passed) return fmt::format("passed, {} step{}", StepsRun, StepsRun == 1 ? "" : "s");
    return fmt::format("line {}: {}: {}", Line, Step, Message);
}

JourneyDriver::JourneyDriver(JourneyOptions o) : options(std::move(o)) {
    // The driver makes the scratch directory itself because a harness deletes one it created, and
    // a restart needs the files to outlive the first harness.
    ownsDataDir = options.DataDir.empty();
    dataDir = ownsDataDir ? GameHarness::FreshDataDirectory() : options.DataDir;
    bootError = Boot();
}

// The bot was built on the harness, so it goes first. The directory is removed only after the
// harness has shut the game down.
JourneyDriver::~JourneyDriver() {
    bot.reset();
    harness.reset();
    if (ownsDataDir) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }
}

JourneyScreen JourneyDriver::Screen() {
    return JourneyScreen(harness->Runtime());
}

void JourneyDriver::Print(const std::string& line) {
    if (options.Out) *options.Out << line << '\n' << std::flush;
}

// Returns an empty string once the game stands still in its main scene, or else the reason it did
// not get there. Every harness gets the driver's directory by name, so it does not count as the
// harness's own and is left on disk.
std::string JourneyDriver::Boot() {
    GameHarnessOptions ho;
    ho.seed = options.Seed;
    ho.dataDir = dataDir;
    ho.offscreen = options.Offscreen;
    ho.width = options.Width;
    ho.height = options.Height;
    ho.gamepads = options.Gamepads;
    ho.language = options.Language;
    ho.worldTimeUtc = options.WorldTime;
    ho.deviceUtc = options.DeviceUtc;
    ho.deviceUtcOffset = options.DeviceUtcOffset;
    ho.timeServiceUtc = options.TimeServiceUtc;
    ho.ads = options.Ads;
    harness = std::make_unique<GameHarness>(ho);
    if (!harness->Started()) return "the game could not start: no offscreen drawing device (see the log)";

    Engine::Runtime& rt = harness->Runtime();
    const std::uint64_t first = rt.GetTime().frameCount;
    auto inMainScene = [&rt] { return rt.Scenes().ActiveSceneName() == LoadingManager::MainSceneName; };
    if (!harness->RunUntil(inMainScene, MainSceneFrames)) {
        return fmt::format("the main scene \"{}\" did not open within {} frames (the scene is \"{}\")",
                           LoadingManager::MainSceneName, MainSceneFrames, rt.Scenes().ActiveSceneName());
    }
    Engine::UISystem* ui = Engine::UISystem::Of(rt);
    // Counts checks in a row without movement; a single transition sets it back to 0. The test is
    // "greater than 10", so the eleventh quiet check ends the wait. Without a UI system every
    // check counts as quiet.
    int still = 0;
    const bool settled = harness->RunUntil(
        [&] {
            still = ui && ui->Flow().AnyTransitioning() ? 0 : still + 1;
            return still > SettledFrames;
        },
        SettleLimitFrames);
    if (!settled) return fmt::format("the main scene's views were still moving after {} frames", SettleLimitFrames);
    Print(fmt::format("boot ... ok (main scene settled after {} frames)", rt.GetTime().frameCount - first));
    return {};
}

std::string JourneyDriver::Restart() {
    // A quit: nothing more runs, and the game is torn down as the program's end tears it down.
    harness->Runtime().RequestQuit();
    bot.reset();
    // The old harness must be gone before Boot creates the next one. Its destructor clears the
    // data directory and reachability overrides, and if it ran later it would wipe those the new
    // harness had just set.
    harness.reset();
    return Boot();
}

// Every malformed line is printed, but the result carries just the first one, and no step is run.
JourneyResult JourneyDriver::Run(std::string_view text) {
    const JourneyScript script = ParseJourneyScript(text);
    if (!script.Ok()) {
        for (const JourneyScriptError& e : script.Errors)
            Print(fmt::format("line {}: {} ... FAILED: {}", e.Line, e.Text, e.Message));
        const JourneyScriptError& e = script.Errors.front();
        return JourneyResult{false, e.Line, e.Text, e.Message, 0};
    }
    return Run(script);
}

JourneyResult JourneyDriver::Run(const JourneyScript& script) {
    JourneyResult result;
    if (!bootError.empty()) return JourneyResult{false, 0, "boot", bootError, 0};
    for (const JourneyStep& step : script.Steps) {
        std::string error;
        // A step that makes the game quit can itself succeed; it is the following step that fails,
        // unless it is a restart.
        if (harness->Runtime().QuitRequested() && step.Kind != EJourneyStep::Restart) {
            error = "the game has quit; only restart boots it again";
        } else {
            error = RunStep(step);
        }
        if (error.empty()) {
            // The note ends the step's own line, while pending lines are printed indented below
            // it. Both are emptied so they do not show up under the next step.
            Print(fmt::format("line {}: {} ... ok{}", step.Line, step.Text, note));
            note.clear();
            for (const std::string& line : pendingLines) Print("  " + line);
            pendingLines.clear();
            ++result.StepsRun;
            continue;
        }
        // Dropped here too, because the same driver may run another script later.
        pendingLines.clear();
        note.clear();
        Print(fmt::format("line {}: {} ... FAILED: {}", step.Line, step.Text, error));
        result.Passed = false;
        result.Line = step.Line;
        result.Step = step.Text;
        result.Message = std::move(error);
        return result;
    }
    return result;
}

// Carries out one step and returns an empty string on success. Steps that find a control by its
// label look it up when they run, so they act on the screen as the earlier steps left it.
std::string JourneyDriver::RunStep(const JourneyStep& step) {
    switch (step.Kind) {
        case EJourneyStep::Tap:
            return Tap(step);
        case EJourneyStep::TapAt:
            return TapAt({step.Points[0], step.Points[1]});
        case EJourneyStep::Drag:
            return Drag(step);
        case EJourneyStep::Hold:
            return Hold(step);
        // Down and up each get a frame, as in a tap, so the game sees the key held for one frame.
        case EJourneyStep::Key:
            harness->Key(step.KeyValue, true);
            harness->RunFrames(1);
            harness->Key(step.KeyValue, false);
            harness->RunFrames(1);
            return {};
        case EJourneyStep::Wait:
            harness->RunFrames(step.Frames);
            return {};
        case EJourneyStep::Expect:
            if (Screen().Shows(step.Label)) return {};
            return fmt::format("\"{}\" is not visible; visible: {}", step.Label, Screen().SeenLabels());
        case EJourneyStep::ExpectNot:
            if (!Screen().Shows(step.Label)) return {};
            return fmt::format("\"{}\" is visible", step.Label);
        case EJourneyStep::Until:
            return Until(step);
        case EJourneyStep::Bot:
            return PlayBot(step);
        case EJourneyStep::List:
            return List();
        case EJourneyStep::Shot:
            return Shot(step);
        case EJourneyStep::Restart: {
            std::string error = Restart();
            // Remembered so that a later Run on this driver stops at once instead of using a
            // harness that did not come up.
            if (!error.empty()) bootError = error;
            return error;
        }
    }
    return "unknown step";
}

// The lower edges belong to the screen and the upper ones do not: on a screen 720 wide, x = 0
// passes and x = 720 is refused.
std::string JourneyDriver::CheckOnScreen(Engine::Vec2 p) const {
    const Engine::Runtime& rt = harness->Runtime();
    if (p.x >= 0.0f && p.y >= 0.0f && p.x < rt.ScreenWidth() && p.y < rt.ScreenHeight()) return {};
    return fmt::format("{:g},{:g} is off the {}x{} screen", p.x, p.y, rt.ScreenWidth(), rt.ScreenHeight());
}

std::string JourneyDriver::Tap(const JourneyStep& step) {
    std::string error;
    const std::optional<ScreenControl> control = Screen().FindControl(step.Label, error);
    if (!control) return error;
    harness->Tap(control->Centre());
    return {};
}

std::string JourneyDriver::TapAt(Engine::Vec2 point) {
    if (std::string error = CheckOnScreen(point); !error.empty()) return error;
    harness->Tap(point);
    return {};
}

std::string JourneyDriver::Drag(const JourneyStep& step) {
    const Engine::Vec2 from{step.Points[0], step.Points[1]};
    const Engine::Vec2 to{step.Points[2], step.Points[3]};
    // Both ends are checked before the press, so a bad end point cannot leave the pointer held
    // down.
    for (Engine::Vec2 p : {from, to}) {
        if (std::string error = CheckOnScreen(p); !error.empty()) return error;
    }
    harness->PointerDown(from);
    harness->RunFrames(1);
    // Moves in equal parts, one per frame, and the last move lands on the end point. From x = 100
    // to x = 300 in 4 frames gives 150, 200, 250 and 300. With 0 frames the loop, and so the
    // division, is skipped.
    for (int i = 1; i <= step.Frames; ++i) {
        harness->PointerMove(from + (to - from) * (static_cast<float>(i) / step.Frames));
        harness->RunFrames(1);
    }
    harness->PointerUp(to);
    harness->RunFrames(1);
    return {};
}

// Seconds become frames at 60 per second: 0.5 s holds for 30 frames, and 0.005 s rounds to 0 but
// is raised to 1, so the press lasts at least a frame. The release uses the place found before the
// press, even if the control has moved meanwhile.
std::string JourneyDriver::Hold(const JourneyStep& step) {
    std::string error;
    const std::optional<ScreenControl> control = Screen().FindControl(step.Label, error);
    if (!control) return error;
    harness->PointerDown(control->Centre());
    harness->RunFrames(std::max(1, static_cast<int>(std::lround(step.Seconds * 60.0f))));
    harness->PointerUp(control->Centre());
    harness->RunFrames(1);
    return {};
}

// The label is looked for again as frames pass, through one screen reader. On success the frames
// it took go into the note.
std::string JourneyDriver::Until(const JourneyStep& step) {
    JourneyScreen screen = Screen();
    const std::uint64_t first = harness->Runtime().GetTime().frameCount;
    if (harness->RunUntil([&] { return screen.Shows(step.Label); }, step.Frames)) {
        note = fmt::format(" (after {} frames)", harness->Runtime().GetTime().frameCount - first);
        return {};
    }
    return fmt::format("\"{}\" did not show within {} frames; visible: {}", step.Label, step.Frames,
                       screen.SeenLabels());
}

// Without a label the bot plays until the frame budget is spent, and that is a success. With a
// label it stops as soon as the label shows, and running out of frames is a failure. The bot is
// created on first use and kept for later steps until a restart.
std::string JourneyDriver::PlayBot(const JourneyStep& step) {
    if (!bot) bot = std::make_unique<Bot>(*harness);
    Engine::Runtime& rt = harness->Runtime();
    JourneyScreen screen = Screen();
    const std::uint64_t first = rt.GetTime().frameCount;
    const std::uint64_t end = first + static_cast<std::uint64_t>(step.Frames);
    const bool watch = !step.Label.empty();
    // A label that is visible already ends the step with 0 frames of play.
    bool seen = watch && screen.Shows(step.Label);
    // The budget is measured on the runtime's frame counter, not in loop turns, so it holds
    // however many frames a PlayFrame call takes.
    while (!seen && rt.GetTime().frameCount < end) {
        bot->PlayFrame();
        seen = watch && screen.Shows(step.Label);
    }
    // Done on success and failure alike, so no key the bot pressed stays down into the following
    // steps.
    bot->ReleaseKeys();
    note = fmt::format(" ({} frames of play)", rt.GetTime().frameCount - first);
    if (!watch || seen) return {};
    return fmt::format("\"{}\" did not show within {} frames of play; visible: {}", step.Label, step.Frames,
                       screen.SeenLabels());
}

// Cannot fail: an empty screen gives a line that says so. The lines are queued, not printed, so
// that they appear below the step's own "ok" line.
std::string JourneyDriver::List() {
    const std::vector<ScreenControl> controls = Screen().VisibleControls();
    for (const ScreenControl& c : controls) pendingLines.push_back(c.Describe());
    if (controls.empty()) pendingLines.push_back("(no visible control)");
    return {};
}

// The step's label is the path of the picture. Drawing mode and folder are checked first, so those
// failures get a message of their own and cost no frame.
std::string JourneyDriver::Shot(const JourneyStep& step) {
    if (!harness->DrawsOffscreen())
        return "pictures need offscreen drawing (JourneyOptions::Offscreen; the play command turns it on for "
               "scripts with a shot)";
    const std::filesystem::path path(step.Label);
    std::error_code ec;
    // A bare file name has no parent and skips the check. The error_code form reports an
    // unreadable folder as absent instead of throwing.
    if (path.has_parent_path() && !std::filesystem::is_directory(path.parent_path(), ec))
        return fmt::format("the folder of \"{}\" does not exist", step.Label);
    if (!harness->Screenshot(path.string())) return fmt::format("could not write the picture \"{}\"", step.Label);
    return {};
}

}  // namespace Quorvel::App
