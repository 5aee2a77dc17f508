/*
 * Checks how the touch manager hands control from one input controller to another and how it loads
 * and saves the drag direction. Recording controllers write their calls into one shared journal,
 * so the order across controllers can be compared as a single list. The manager chooses its first
 * controller in the first frame; after that, mode events switch it at once, without a frame in
 * between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestRuntime.h"
#include "ball/controls/ControlsTestScene.h"
#include "data/GameSettings.h"
#include "events/GameEvents.h"
#include "events/QVEvent.h"

namespace Quorvel {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;

// A controller that records its calls (with whether it was enabled at the time) into a shared journal.
class RecordingController final : public InputControllerParent {
public:
    // Has to be set before the manager makes its first call, because Note dereferences it
    // unchecked.
    std::vector<std::string>* journal = nullptr;
    std::string name;

    void Initialize() override { Note("init"); }
    void OnModeIn() override { Note("in"); }
    void OnModeOut() override { Note("out"); }
    // Counted rather than noted, since an entry per frame would drown the switching order in the
    // journal.
    void ModeUpdate() override { ++updates; }
    int updates = 0;

private:
    // An entry without the suffix proves the controller was enabled during the call. The expected
    // \"Block.out\" therefore also says that the old controller is disabled only after its
    // OnModeOut.
    void Note(const char* what) { journal->push_back(name + "." + what + (Enabled() ? "" : "(disabled)")); }
};

struct ModeScene {
    Testing::TemporarySettings settings;
    GameTestRuntime runtime;
    std::vector<std::string> journal;
    RecordingController* start = nullptr;
    RecordingController* block = nullptr;
    TouchInputManager* manager = nullptr;

    ModeScene() {
        Engine::GameObject& root = runtime.GetScene().CreateObject("Input");
        start = &Add("Start", EControlMode::Start);
        block = &Add("Block", EControlMode::Block);
        manager = &root.AddComponent<TouchInputManager>();
        // The list must be filled before the first frame, when the manager enters Block.
        manager->Controllers = {Engine::Ref<InputControllerParent>(start), Engine::Ref<InputControllerParent>(block)};
    }
    RecordingController& Add(const char* name, EControlMode mode) {
        auto& c = runtime.GetScene().CreateObject(name).AddComponent<RecordingController>();
        c.journal = &journal;
        c.name = name;
        c.ControlMode = mode;
        // Starts disabled, so an entry without the suffix can only mean that the manager enabled
        // the controller first.
        c.SetEnabled(false);
        return c;
    }
    // Empties the journal as it returns it, so each step is compared with its own calls only.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST(BallTouchInputManager, SwitchesControllersInOrderAndRefusesNoneAndUnknownModes) {
    ModeScene s;
    LogCapture log;
    s.runtime.RunFrame();  // first run: Block
    EXPECT_EQ(s.Take(), (std::vector<std::string>{"Block.init", "Block.in"}));
    EXPECT_EQ(s.manager->CurrentMode, EControlMode::Block);

    struct Step {
        const char* name;
        EControlMode mode;
        std::vector<std::string> calls;
        EControlMode modeAfter;
    };
    const Step steps[] = {
        // The new controller is enabled and initialised before the old one leaves; its OnModeIn runs last.
        {"to Start", EControlMode::Start, {"Start.init", "Block.out", "Start.in"}, EControlMode::Start},
        {"Start again does nothing", EControlMode::Start, {}, EControlMode::Start},
        {"None is refused", EControlMode::None, {}, EControlMode::Start},
        {"a mode without a controller is refused", EControlMode::Hyper, {}, EControlMode::Start},
        {"back to Block: initialised only once", EControlMode::Block, {"Start.out", "Block.in"}, EControlMode::Block},
    };
    for (const Step& step : steps) {
        Events().QV.SetControlMode.Invoke(step.mode);
        EXPECT_EQ(s.Take(), step.calls) << step.name;
        EXPECT_EQ(s.manager->CurrentMode, step.modeAfter) << step.name;
        // Also checked after refused modes: the earlier controller must remain current, not just
        // the mode value.
        EXPECT_EQ(TouchInputManager::CurrentController()->ControlMode, step.modeAfter) << step.name;
    }
    EXPECT_FALSE(s.start->Enabled()) << "the controller left is disabled";
    EXPECT_TRUE(s.block->Enabled());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ERROR : Tried to set Control mode as None."));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no input controller for control mode Hyper"));

    // Taken as a difference because Block may already have been stepped in the first frame. Start
    // was current only inside the loop above, which runs no frames, so its own count must still be
    // 0.
    const int before = s.block->updates;
    s.runtime.RunFrames(3);
    EXPECT_EQ(s.block->updates - before, 3) << "the current controller steps every frame";
    EXPECT_EQ(s.start->updates, 0);
}

TEST(BallTouchInputManager, DragDirectionComesFromTheSettingsStoreAndIsStoredBack) {
    struct Case {
        const char* name;
        int stored;  // -1: key absent
        bool flip;
    };
    for (const Case& c : {Case{"absent: slingshot", -1, true}, Case{"stored 1", 1, true}, Case{"stored 0", 0, false}}) {
        // Brings its own temporary settings store, so a direction saved by one case cannot reach
        // the next and -1 really means that the key is absent.
        ModeScene s;
        // Written before the first frame so that the value is there when the manager first runs.
        if (c.stored >= 0) GameSettings::Set(GameSettings::HyperDir, c.stored);
        s.runtime.RunFrame();
        EXPECT_EQ(s.manager->FlipDirection, c.flip) << c.name;
        EXPECT_EQ(TouchInputManager::IsFlipped(), c.flip) << c.name;

        s.manager->UpdateDirection(!c.flip);
        // The opposite direction is saved as a number: a case that began flipped stores 0, one
        // that began unflipped stores 1.
        EXPECT_EQ(GameSettings::Get(GameSettings::HyperDir), c.flip ? 0 : 1) << c.name;
        EXPECT_EQ(TouchInputManager::IsFlipped(), !c.flip) << c.name;
    }
}

}  // namespace
}  // namespace Quorvel
