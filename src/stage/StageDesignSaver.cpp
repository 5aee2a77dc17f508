/*
 * Builds stage pieces under a gimmick holder and an enemy holder, tries them out with a test ball
 * and reads them back into a StageDesignData. A loaded layout is built through PlayManager, while
 * single pieces and rebuilt boards go through StagePieceBuilder. The Write methods scan the
 * holders, so the placed objects themselves decide which pieces are saved. CeilingHeight is shared
 * by the walls, the camera limit and the written layout. A test runs from RespawnBall to EndTest
 * or a fallen ball, and RestoreTestBuild then works from the list made at launch.
 */
#include "stage/StageDesignSaver.h"

#include <filesystem>

#include <fmt/format.h>

#include "ball/MainBall.h"
#include "camera/BallFollower.h"
#include "camera/Cam.h"
#include "camera/SmoothCamera.h"
#include "content/ContentDirectory.h"
#include "enemies/EnemyCell.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyParts.h"
#include "events/BallEvent.h"
#include "events/GameEvents.h"
#include "events/NodeEvent.h"
#include "events/QVEvent.h"
#include "framework/Area.h"
#include "gimmicks/GimmickParent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "play/PlayManager.h"
#include "play/PlayManagerState.h"
#include "stage/StagePieceBuilder.h"
#include "walls/WallResizer.h"

namespace Quorvel {

namespace {

constexpr const char* Category = "StageEditor";

// Falls back to a default-constructed skin while no chapter skin is set, so pieces can be built
// before a chapter is chosen.
ChapterSkinData CurrentSkin() {
    return PlayManager::State().CurrentChapterSkinData.value_or(ChapterSkinData{});
}

// Returns a separate list, so callers can destroy or switch off the objects while looping without
// disturbing the holder's own children. A null holder gives an empty list.
std::vector<Engine::GameObject*> LiveChildren(Engine::Transform* holder) {
    std::vector<Engine::GameObject*> out;
    if (!holder) return out;
    for (Engine::Transform* child : holder->Children()) {
        // An object marked for destruction can still hang under its holder; skipping it keeps
        // cleared pieces out of saves and test launches.
        if (!child->Owner().IsDestroying()) out.push_back(&child->Owner());
    }
    return out;
}

// Does nothing when the reference is unset or its object is gone, so the scene references used
// with it are optional.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void StageDesignSaver::Awake() {
    ClaimInstance(this);
}

void StageDesignSaver::Start() {
    // Outside edit mode the method leaves before the screens are hidden and before the fall
    // listener is added.
    if (!STAGE_EDIT_MODE) {
        Owner().SetActive(false);
        return;
    }
    SetActive(MainCanvas, false);
    SetActive(BGCAM, false);
    SetActive(InputCanvas, false);
    Events().Ball.OnFallDown.AddListener(this, &StageDesignSaver::OnFallDown);
}

void StageDesignSaver::OnDestroy() {
    Events().Ball.OnFallDown.RemoveListener(this, &StageDesignSaver::OnFallDown);
}

// A fallen ball ends the test with less work than EndTest: the camera follower and the control
// mode are left as they are here.
void StageDesignSaver::OnFallDown() {
    SetActive(InputCanvas, false);
    testRunning = false;
}

// The explicitly assigned parent wins; without one the playfield's shared gimmick area is used.
// Building, clearing and saving all go through this choice, so they work on the same holder.
Engine::Transform* StageDesignSaver::GimmickHolder() const {
    return GimmickTransformParent ? &GimmickTransformParent->GetTransform() : Area::Gimmicks();
}

Engine::Transform* StageDesignSaver::EnemyHolder() const {
    return EnemyTransformParent ? &EnemyTransformParent->GetTransform() : Area::Enemies();
}

std::vector<Engine::GameObject*> StageDesignSaver::Gimmicks() const {
    return LiveChildren(GimmickHolder());
}

std::vector<Engine::GameObject*> StageDesignSaver::Enemies() const {
    return LiveChildren(EnemyHolder());
}

// Both checks come before ResetStatus, so a failed load leaves the current board standing. Of the
// editor's settings only CeilingHeight is taken over here; chapter, block, stage number and memo
// keep their values, and so does the name from FullName.
void StageDesignSaver::LoadStageData() {
    if (!STAGE_DATA_TO_LOAD) {
        Engine::Log::Error(Category, "불러올 데이터가 지정되지 않았습니다.");
        return;
    }
    PlayManager* play = PlayManager::Instance();
    if (!play) {
        Engine::Log::Error(Category, "stage {} cannot be loaded: the scene has no playfield", STAGE_DATA_TO_LOAD->Name);
        return;
    }
    play->ResetStatus();
    CeilingHeight = STAGE_DATA_TO_LOAD->CeilingHeight;
    UpdateCeilingHeight();
    play->BuildStage(STAGE_DATA_TO_LOAD);
    loadedLayout = true;
}

void StageDesignSaver::ClearBoard() {
    for (Engine::GameObject* gimmick : Gimmicks()) gimmick->Destroy();
    for (Engine::GameObject* enemy : Enemies()) enemy->Destroy();
}

// Works without resetting PlayManager, and restores only the ceiling and the pieces; the layout's
// time addition and tutorial pictures are not applied. Pieces are created in list order, which is
// also the order the Write methods read them back in.
void StageDesignSaver::RebuildBoard(const StageDesignData& layout) {
    ClearBoard();
    CeilingHeight = layout.CeilingHeight;
    UpdateCeilingHeight();
    const ChapterSkinData skin = CurrentSkin();
    for (const GimmickSetupData& entry : layout.ListGimmickSetups)
        StagePieceBuilder::BuildGimmick(entry, GimmickHolder(), StagePieceBuilder::GimmickSkinOf(skin), FullName());
    // The null argument declines the optional list of built parts, and FullName only labels error
    // messages.
    for (const EnemySetupData& entry : layout.ListEnemySetups)
        StagePieceBuilder::BuildEnemy(entry, EnemyHolder(), StagePieceBuilder::EnemySkinOf(skin), nullptr, FullName());
}

// The saver's own wall reference is tried first, then the one held by PlayManager. Walls and
// camera are handled independently, so the camera limit is still updated when no walls are found.
void StageDesignSaver::UpdateCeilingHeight() {
    WallResizer* walls = WallResizer_ ? WallResizer_.Get() : nullptr;
    if (!walls) {
        if (PlayManager* play = PlayManager::Instance()) walls = play->WallResizer_.Get();
    }
    if (walls) walls->Resize(CeilingHeight);
    // The limit is the ceiling plus one default orthographic size, the same sum RespawnBall uses;
    // the two must change together.
    if (BallFollower* follower = Cam::Follower())
        follower->SetMaxYByStageHeight(CeilingHeight + Engine::Camera::DefaultOrthographicSize);
}

Engine::GameObject* StageDesignSaver::AddGimmick() {
    // Only the type is filled in, so the new gimmick starts with the default placement, bounciness
    // and data of GimmickSetupData.
    GimmickSetupData entry;
    entry.GimmickType = GimmickTypeToBuild;
    return StagePieceBuilder::BuildGimmick(entry, GimmickHolder(), StagePieceBuilder::GimmickSkinOf(CurrentSkin()),
                                           FullName());
}

Engine::GameObject* StageDesignSaver::AddEnemy() {
    // A slot holds a whole enemy record, so the new enemy arrives with its cells, parts and data.
    // A missing library and an empty slot end in the same error.
    const IndexedEnemyTemplate* entry = BuilderTemplates ? BuilderTemplates->Get(IndexedEnemy) : nullptr;
    if (!entry) {
        Engine::Log::Error(Category, "no enemy template in slot {}", EnumName(IndexedEnemy));
        return nullptr;
    }
    return StagePieceBuilder::BuildEnemy(entry->EnemyTemplate, EnemyHolder(),
                                         StagePieceBuilder::EnemySkinOf(CurrentSkin()), nullptr, FullName());
}

void StageDesignSaver::RespawnBall() {
    SetActive(InputCanvas, true);
    // Each launch replaces the earlier list. Enemy objects that are inactive at this moment are
    // not recorded, so RestoreTestBuild has to run before the next launch if they are to come
    // back.
    listTempObj.clear();
    // A gimmick is remembered by its root object alone, whatever its active state.
    for (Engine::GameObject* gimmick : Gimmicks()) listTempObj.emplace_back(gimmick);
    for (Engine::GameObject* enemy : Enemies()) {
        // Enemies are remembered object by object, because cells and parts can be switched off one
        // at a time. The walk uses an explicit stack and also enters inactive objects, so an
        // active part below an inactive cell is still listed.
        std::vector<Engine::Transform*> stack{&enemy->GetTransform()};
        while (!stack.empty()) {
            Engine::Transform* at = stack.back();
            stack.pop_back();
            if (at->Owner().ActiveSelf()) listTempObj.emplace_back(&at->Owner());
            for (Engine::Transform* child : at->Children()) stack.push_back(child);
        }
    }
    PlayManager* play = PlayManager::Instance();
    // A ball that is still live is reused; a new one is made only when there is none.
    if (!MainBall::Live() && play) play->CreateMainBall();
    Events().Node.OnRespawnMainBall.Invoke();
    if (SmoothCamera* damp = Cam::Damp()) damp->MoveSmooth = true;
    if (BallFollower* follower = Cam::Follower()) {
        MainBall* ball = MainBall::Live();
        follower->SetFollow(true, ball ? &ball->Owner() : nullptr);
        // The designer may have moved the ceiling since the layout was built.
        follower->SetMaxYByStageHeight(CeilingHeight + Engine::Camera::DefaultOrthographicSize);
    }
    Events().QV.SetControlMode.Invoke(EControlMode::Hyper);
    testRunning = true;
}

void StageDesignSaver::RestoreTestBuild() {
    // The list holds references instead of raw pointers, so a piece destroyed since the launch
    // reads as null and is skipped.
    for (const Engine::Ref<Engine::GameObject>& piece : listTempObj) {
        if (Engine::GameObject* o = piece.Get()) o->SetActive(true);
    }
    listTempObj.clear();
}

// Leaves the list of remembered pieces alone, so RestoreTestBuild can still be called afterwards.
void StageDesignSaver::EndTest() {
    if (MainBall* ball = MainBall::Live()) ball->Owner().SetActive(false);
    if (BallFollower* follower = Cam::Follower()) follower->SetFollow(false, nullptr);
    SetActive(InputCanvas, false);
    Events().QV.SetControlMode.Invoke(EControlMode::Block);
    testRunning = false;
}

// The block and the boss flag have no field in the layout; they survive only in the name built by
// FullName. The writers do not touch the time addition or the tutorial pictures, so those keep
// whatever the caller's layout held.
void StageDesignSaver::WriteBasicInfo(StageDesignData& layout) const {
    layout.Memo = Memo;
    layout.Chapter = BuildChapter;
    layout.StageNumber = BuildStageNumber;
}

void StageDesignSaver::WriteBoard(StageDesignData& layout) const {
    layout.CeilingHeight = CeilingHeight;
}

void StageDesignSaver::WriteGimmicks(StageDesignData& layout) const {
    layout.ListGimmickSetups.clear();
    // Gimmicks() filters by destruction and not by active state, so a piece switched off during a
    // test is still visited here.
    for (Engine::GameObject* child : Gimmicks()) {
        const GimmickParent* gimmick = child->GetComponentInChildren<GimmickParent>(true);
        if (!gimmick) {
            Engine::Log::Warning(Category, "'{}' under the gimmick holder is no gimmick; it is not saved",
                                 child->Name());
            continue;
        }
        GimmickSetupData entry;
        entry.GimmickType = gimmick->GimmickType;
        // The placement comes from the holder's direct child, not from the object carrying the
        // component, because BuildGimmick applies it to that same root.
        entry.GimmickTransform = SerializedTransform(child->GetTransform());
        entry.Bounciness = gimmick->Bounciness;
        entry.Data = gimmick->GetData();
        layout.ListGimmickSetups.push_back(std::move(entry));
    }
}

void StageDesignSaver::WriteEnemies(StageDesignData& layout) const {
    layout.ListEnemySetups.clear();
    for (Engine::GameObject* child : Enemies()) {
        const EnemyController* controller = child->GetComponentInChildren<EnemyController>(true);
        if (!controller) {
            Engine::Log::Warning(Category, "'{}' under the enemy holder is no enemy; it is not saved", child->Name());
            continue;
        }
        EnemySetupData entry;
        entry.EnemyType = controller->EnemyType;
        entry.FixedRotation = controller->FixedRotation;
        // Here the controller's own transform is stored, since BuildEnemy hands the placement to
        // the controller.
        entry.EnemyControllorTransform = SerializedTransform(controller->GetTransform());
        for (Engine::Transform* cellObject : controller->GetTransform().Children()) {
            // Path markers and other helpers sit beside the cells.
            const EnemyCell* cell = cellObject->Owner().GetComponent<EnemyCell>();
            if (!cell || cellObject->Owner().IsDestroying()) continue;
            SerializedEnemyCell cellEntry;
            cellEntry.EnemyShape = cell->EnemyShape;
            cellEntry.EnemyCellTransform = SerializedTransform(*cellObject);
            // Only direct children count as parts, matching BuildEnemy, which spawns each part
            // directly under its cell.
            for (Engine::Transform* partObject : cellObject->Children()) {
                const EnemyParts* part = partObject->Owner().GetComponent<EnemyParts>();
                if (!part || partObject->Owner().IsDestroying()) continue;
                cellEntry.ListEnemyParts.push_back({part->EnemyPart, SerializedTransform(*partObject)});
            }
            entry.ListEnemyCells.push_back(std::move(cellEntry));
        }
        entry.Data = controller->GetData();
        layout.ListEnemySetups.push_back(std::move(entry));
    }
}

std::string StageDesignSaver::FullName() const {
    // The number is padded to at least two digits: chapter value 1, block 0 and number 1 give
    // "ST_1_0_01.asset", and the boss flag turns that into "ST_1_0_B.asset" whatever the number
    // is.
    const std::string stage = BuildStageIsBossStage ? std::string("B") : fmt::format("{:02}", BuildStageNumber);
    return fmt::format("ST_{}_{}_{}.asset", static_cast<int>(BuildChapter), BuildStageBlock, stage);
}

std::string StageDesignSaver::FullPath() const {
    std::filesystem::path folder(SaveFileFolder);
    // With the default folder the result is <content root>/stages/<name>; an absolute folder is
    // used unchanged.
    if (folder.is_relative()) folder = std::filesystem::path(ContentDirectory::Root()) / folder;
    return (folder / FullName()).string();
}

}  // namespace Quorvel
