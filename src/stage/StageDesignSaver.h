#pragma once
// The stage editor's board: in stage-edit mode the designer's gimmicks and
// enemies live under two holders of the playfield, the side walls follow the
// ceiling height, a test ball can be launched into the layout and the pieces
// it broke brought back, and the placed objects are read back into a layout
// record. The authoring tool (editor/) drives these operations; a normal game
// has no saver at all, and one without STAGE_EDIT_MODE switches itself off.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"
#include "stage/ChapterStageDataLibrary.h"
#include "stage/EIndexedEnemy.h"
#include "stage/StageBuilderTemplateLibrary.h"
#include "types/EChapter.h"
#include "types/EGimmickType.h"

namespace Quorvel {

class WallResizer;

class StageDesignSaver : public Engine::Component, public Engine::SingleInstance<StageDesignSaver> {
public:
    bool STAGE_EDIT_MODE = false;
    /// The play view's input layer, shown while a test ball is in play.
    Engine::Ref<Engine::GameObject> InputCanvas;
    std::shared_ptr<const StageBuilderTemplateLibrary> BuilderTemplates;
    /// The normal screens and the background camera, hidden in edit mode.
    Engine::Ref<Engine::GameObject> MainCanvas;
    Engine::Ref<Engine::GameObject> BGCAM;
    Engine::Ref<Engine::GameObject> EnemyTransformParent;
    Engine::Ref<Engine::GameObject> GimmickTransformParent;
    Engine::Ref<WallResizer> WallResizer_;
    /// Folder of the layout assets, relative to the content directory (or absolute).
    std::string SaveFileFolder = "stages";
    bool AttachPrimitiveNumber = true;
    EChapter BuildChapter = EChapter::Chapter0;
    int BuildStageBlock = 0;
    int BuildStageNumber = 0;
    bool BuildStageIsBossStage = false;
    float CeilingHeight = 29.6f;
    std::string Memo;
    EGimmickType GimmickTypeToBuild = EGimmickType::Slope45;
    EIndexedEnemy IndexedEnemy = EIndexedEnemy::_1;
    /// Saving over an existing layout other than the one loaded needs this on.
    bool OverwritePreviousAssetFile = false;
    StageLayoutPtr STAGE_DATA_TO_LOAD;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// Builds STAGE_DATA_TO_LOAD on the board (with its ceiling); logs an error and changes nothing without one.
    void LoadStageData();
    /// Destroys every gimmick, then every enemy.
    void ClearBoard();
    /// Puts exactly the pieces of `layout` on the board (and its ceiling): what undo and redo go back to.
    void RebuildBoard(const StageDesignData& layout);
    /// Sizes the side walls to CeilingHeight.
    void UpdateCeilingHeight();
    /// Spawns the template of GimmickTypeToBuild under the gimmick holder; null when it has none.
    Engine::GameObject* AddGimmick();
    /// Spawns the template of IndexedEnemy under the enemy holder; null when the slot is empty.
    Engine::GameObject* AddEnemy();
    /// Launches a test ball into the layout, remembering the pieces that stand now.
    void RespawnBall();
    /// Brings back the pieces remembered at the test launch (those broken in the test).
    void RestoreTestBuild();

    // The layout writers: each fills its part of `layout` from the editor's settings and the placed objects.
    void WriteBasicInfo(StageDesignData& layout) const;
    void WriteBoard(StageDesignData& layout) const;
    void WriteGimmicks(StageDesignData& layout) const;
    void WriteEnemies(StageDesignData& layout) const;
    /// The asset name: "ST_<chapter>_<block>_<NN or B>.asset".
    std::string FullName() const;
    /// FullName in SaveFileFolder.
    std::string FullPath() const;

    /// The placed pieces, in holder order, without those being destroyed.
    std::vector<Engine::GameObject*> Gimmicks() const;
    std::vector<Engine::GameObject*> Enemies() const;
    bool TestRunning() const { return testRunning; }
    /// Ends a test: the ball goes and the input layer hides.
    void EndTest();

private:
    void OnFallDown();
    Engine::Transform* GimmickHolder() const;
    Engine::Transform* EnemyHolder() const;

    std::vector<Engine::Ref<Engine::GameObject>> listTempObj;
    bool loadedLayout = false;
    bool testRunning = false;
};

}  // namespace Quorvel
