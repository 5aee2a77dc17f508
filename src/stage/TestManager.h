#pragma once
// The stage tester's switches. A build for authors turns test mode on and then
// picks what to test: a chosen stage layout instead of the run's stage, forced
// ability levels, endless hyper shots or respawns, every weakpoint exposed, a
// stopped clock. Every switch reads false unless the master switch TEST_MODE
// is also on, and every field is off by default, so a normal game never sees
// any of it; only the developer command line turns test mode on.
//
// The hidden grant (UpdateAll) is a developer gesture: a quick series of taps
// on a control gives a large amount of currency and every skin and item, once
// per program run. It is a test switch like the others: without TEST_MODE a
// tap does nothing at all.
//
// A normal game has no tester at all; the developer commands (play --stage,
// edit, autoplay --stage) create one (Ensure) and switch it on for their own
// process. Nothing of it is stored: no setting or save turns it on.

#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Singleton.h"
#include "stage/ChapterStageDataLibrary.h"
#include "stage/TestManagerState.h"
#include "types/EAbility.h"

namespace Quorvel::Engine {
class Scene;
}

namespace Quorvel {

/// Where a layout sits in the chapter library: its chapter, block, boss flag and its stage number in a run.
struct TestStagePlace {
    const ChapterStagesData* Chapter = nullptr;
    const StageBlock* Block = nullptr;
    StageLayoutPtr Layout;
    bool IsBossStage = false;
    /// The number the stage has when a run reaches it: the stages of the blocks before it, then its position in
    /// its block (a boss stage comes after the block's normal stages).
    int StageNumber = 1;
};

class TestManager : public Engine::Component, public Engine::SingleInstance<TestManager> {
public:
    // Authored switches; all off in a normal game.
    bool TEST_MODE = false;
    bool STAGE_DESIGN_TEST = false;
    StageLayoutPtr TestStageDesignData;
    bool ABILITY_VALUE_TEST = false;
    int TIMELIMIT_Level = 0;
    int HYPERSHOT_Level = 0;
    int GOLDGAIN_Level = 0;
    int WEAKPOINT_Level = 0;
    int MOVESPEED_Level = 0;
    bool INFINITE_HYPERSHOT = false;
    bool INFINITE_BALL_RESPAWN = false;
    bool WEAKPOINT_100PERCENT = false;
    bool INFINITE_PLAYTIME = false;

    /// Taps of the hidden grant needed within GrantWindowSeconds of the first.
    int GrantTapCount = 10;
    float GrantWindowSeconds = 3.0f;

    void Awake() override;

    /// The scene's tester, created (every switch off) when there is none. A normal game has none.
    static TestManager& Ensure(Engine::Scene& scene);

    // Static reads of the switches: false without an instance or with TEST_MODE off.
    static bool IsTestMode();
    static bool TEST_STAGE();
    static bool TEST_ABILITY();
    static bool TEST_HYPERSHOT();
    static bool TEST_NEVER_DIE();
    static bool TEST_WEAKPOINT();
    static bool TEST_NO_TIME_LIMT();
    /// A switch by the name above ("TEST_STAGE", ...); false for a name that is not a switch.
    static bool Switch(std::string_view name);

    /// The forced level of `ability`; an unknown ability logs an error and gives -1.
    int GetTestAbilityLevel(EAbility ability) const;
    /// The layout to build while TEST_STAGE is on; null when none is chosen.
    StageLayoutPtr GetTestStageData() const { return TestStageDesignData; }

    /// Turns test mode on with `layout` as the stage to build instead of the run's stages.
    void UseTestStage(StageLayoutPtr layout);

    /// The layout with this asset name (e.g. "ST_2_1_07") and where it sits; nothing when no chapter lists it.
    static std::optional<TestStagePlace> FindStage(const ChapterStageDataLibrary& library, std::string_view name);
    /// Where `layout` sits in `library` (matched by asset name); nothing when no chapter lists it.
    static std::optional<TestStagePlace> PlaceOf(const ChapterStageDataLibrary& library, const StageDesignData& layout);

    /// One tap of the hidden grant; nothing unless test mode is on.
    void UpdateAll();
    /// A tap of the control the hidden grant is bound to: the scene's tester counts it, if there is one.
    static void TapHiddenGrant();
    int Touches() const { return touch; }
    static bool Granted() { return State().getit; }

private:
    Engine::Routine ResetTouchesLater();
    void GrantEverything();

    int touch = 0;
    Engine::RoutineHandle resetting;
    /// What this class keeps for the life of the Runtime: a part of the GameState.
    static TestManagerState& State();
};

}  // namespace Quorvel
