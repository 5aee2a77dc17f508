/*
 * Holds the stage tester's switches, finds where a layout sits in the chapter library and counts
 * the taps of the hidden grant. The static switch reads go through Active(), which gives the
 * tester only while TEST_MODE is on, so that one check gates them all. UseTestStage sets the flags
 * and the layout that those reads and GetTestStageData hand out later. Taps are counted on the
 * component, but the mark that the grant was given lives in the GameState, so a new tester under
 * the same Runtime cannot give it again.
 */
#include "stage/TestManager.h"

#include <algorithm>
#include <vector>

#include "data/PlayDataManager.h"
#include "events/GameEvents.h"
#include "events/UIEvent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "stage/TestManagerState.h"
#include "state/GameState.h"
#include "types/EBallName.h"
#include "types/EItem.h"
#include "types/EnumNames.h"

namespace Quorvel {

namespace {

constexpr int GrantGems = 99999;
constexpr int GrantGold = 9999999;

const TestManager* Active() {
    const TestManager* self = TestManager::Instance();
    return self && self->TEST_MODE ? self : nullptr;
}

/// How many normal stages one pass through the block plays.
int PlayedNormalStages(const StageBlock& block) {
    // A block of 8 layouts with NormalStageCount 5 counts as 5 when it shuffles and as 8 when it
    // does not.
    return block.ShuffleStages ? block.NormalStageCount : static_cast<int>(block.Stages.size());
}

}  // namespace

void TestManager::Awake() {
    ClaimInstance(this);
}

TestManager& TestManager::Ensure(Engine::Scene& scene) {
    // A repeated call gives back the existing tester with its switches untouched, and `scene` is
    // then not used.
    if (TestManager* existing = Instance()) return *existing;
    Engine::Scene::ConstructionScope scope(scene);
    return scene.CreateObject("TestManager").AddComponent<TestManager>();
}

bool TestManager::IsTestMode() {
    return Active() != nullptr;
}
bool TestManager::TEST_STAGE() {
    return Active() && Active()->STAGE_DESIGN_TEST;
}
bool TestManager::TEST_ABILITY() {
    return Active() && Active()->ABILITY_VALUE_TEST;
}
bool TestManager::TEST_HYPERSHOT() {
    return Active() && Active()->INFINITE_HYPERSHOT;
}
bool TestManager::TEST_NEVER_DIE() {
    return Active() && Active()->INFINITE_BALL_RESPAWN;
}
bool TestManager::TEST_WEAKPOINT() {
    return Active() && Active()->WEAKPOINT_100PERCENT;
}
bool TestManager::TEST_NO_TIME_LIMT() {
    return Active() && Active()->INFINITE_PLAYTIME;
}

bool TestManager::Switch(std::string_view name) {
    if (name == "IsTestMode") return IsTestMode();
    if (name == "TEST_STAGE") return TEST_STAGE();
    if (name == "TEST_ABILITY") return TEST_ABILITY();
    if (name == "TEST_HYPERSHOT") return TEST_HYPERSHOT();
    if (name == "TEST_NEVER_DIE") return TEST_NEVER_DIE();
    if (name == "TEST_WEAKPOINT") return TEST_WEAKPOINT();
    if (name == "TEST_NO_TIME_LIMT") return TEST_NO_TIME_LIMT();
    return false;
}

int TestManager::GetTestAbilityLevel(EAbility ability) const {
    switch (ability) {
        case EAbility::TIMELIMIT:
            return TIMELIMIT_Level;
        case EAbility::HYPERSHOT:
            return HYPERSHOT_Level;
        case EAbility::GOLDGAIN:
            return GOLDGAIN_Level;
        case EAbility::WEAKPOINT:
            return WEAKPOINT_Level;
        case EAbility::MOVESPEED:
            return MOVESPEED_Level;
    }
    // Reached only by a value outside the five cases, such as a number the stage tester cast to
    // EAbility.
    Engine::Log::Error("Test", "테스트에서 알 수 없는 어빌리티 값을 요청함.");
    return -1;
}

void TestManager::UseTestStage(StageLayoutPtr layout) {
    // Both flags are needed: TEST_STAGE() reads false while either one is off.
    TEST_MODE = true;
    STAGE_DESIGN_TEST = true;
    TestStageDesignData = std::move(layout);
}

std::optional<TestStagePlace> TestManager::FindStage(const ChapterStageDataLibrary& library, std::string_view name) {
    for (const auto& chapter : library.ChapterStages) {
        if (!chapter) continue;
        // Blocks in play order: a run walks them by index from 0.
        std::vector<const StageBlock*> blocks;
        // The pointers refer into the library's own blocks, and one of them is returned in the
        // result, so a found place is valid only while the library keeps those blocks.
        for (const StageBlock& block : chapter->StageBlocks) blocks.push_back(&block);
        // Blocks with an equal BlockIndex keep the order in which the chapter lists them.
        std::stable_sort(blocks.begin(), blocks.end(),
                         [](const StageBlock* a, const StageBlock* b) { return a->BlockIndex < b->BlockIndex; });
        // Counting restarts with each chapter, so a stage number is relative to its chapter.
        int stagesBefore = 0;
        for (const StageBlock* block : blocks) {
            const int played = PlayedNormalStages(*block);
            for (std::size_t i = 0; i < block->Stages.size(); ++i) {
                const StageLayoutPtr& layout = block->Stages[i];
                // The first match in play order wins. A null entry is skipped but still takes up
                // its index.
                if (!layout || layout->Name != name) continue;
                // A shuffled block can list more layouts than it plays, so the position is capped:
                // with 5 played, index 2 gives 3 and index 7 gives 5 instead of 8. The inner max
                // keeps the upper bound at 1 when nothing is played, since clamp needs a low bound
                // that is not above the high one.
                const int position = std::clamp(static_cast<int>(i) + 1, 1, std::max(played, 1));
                return TestStagePlace{chapter.get(), block, layout, false, stagesBefore + position};
            }
            if (block->BossStage && block->BossStage->Name == name)
                return TestStagePlace{chapter.get(), block, block->BossStage, true, stagesBefore + played + 1};
            // The extra one is the boss's place: after a first block with 4 normal stages the boss
            // is number 5, and the next block starts at 5 + 1 = 6.
            stagesBefore += played + 1;
        }
    }
    return std::nullopt;
}

std::optional<TestStagePlace> TestManager::PlaceOf(const ChapterStageDataLibrary& library,
                                                   const StageDesignData& layout) {
    return FindStage(library, layout.Name);
}

void TestManager::UpdateAll() {
    // The grant hands out everything the shop sells: a developer's gesture, never a player's.
    if (!TEST_MODE) return;
    ++touch;
    // Only the first tap of a series starts the timer, so later taps do not extend the window.
    if (touch == 1) {
        StopRoutine(resetting);
        if (Owner().ActiveInHierarchy()) resetting = StartRoutine(ResetTouchesLater());
    }
    // With GrantTapCount at 10 the tenth tap gets through. Once the grant was given, taps are
    // still counted and cleared but lead nowhere.
    if (touch < GrantTapCount || State().getit) return;
    State().getit = true;
    touch = 0;
    StopRoutine(resetting);
    GrantEverything();
}

void TestManager::TapHiddenGrant() {
    if (TestManager* tester = Instance()) tester->UpdateAll();
}

Engine::Routine TestManager::ResetTouchesLater() {
    co_await Engine::Wait::RealSeconds(GrantWindowSeconds);
    touch = 0;
}

void TestManager::GrantEverything() {
    PlayDataManager::UpdateGem(GrantGems, false);
    PlayDataManager::UpdateGold(GrantGold, false);
    for (const auto& skin : EnumEntries<EBallName>()) PlayDataManager::SetBallSkinAsHave(skin.value);
    for (const auto& item : EnumEntries<EItem>()) PlayDataManager::AddItem(item.value);
    PlayDataManager::Save();
    Engine::Log::Info("Test", "GET ALL");
    // The UI events go out last, so listeners run after the currency calls and the save.
    Events().UI.UpdateGemUIStatus.Invoke();
    Events().UI.UpdateGoldUIStatus.Invoke();
}

TestManagerState& TestManager::State() {
    return CurrentPart<TestManagerState>();
}

}  // namespace Quorvel
