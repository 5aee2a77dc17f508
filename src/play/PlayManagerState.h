#pragma once
// What PlayManager keeps for the life of the Runtime (MainBall_, BounceScaler, ClearLeastOneStage,
// CurrentChapterSkinData, OnPause, IsCombo, isItemEquipped, CurrentStage, EquippedItem, StartChapter,
// CurrentChapter, ShowHeartUIOnStageStart, TimeCalculating, CatchZoneAdditionalSlowenValue, IsHyper,
// SetupCount, LastTransition, ballScale): a part of the GameState, installed with its layer's parts and read
// through PlayManager::State().

#include "content/ChapterSkinData.h"
#include "events/EventTypes.h"
#include "items/EItemInvoke.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "stage/ChapterStageDataLibrary.h"
#include "state/GamePart.h"
#include "types/AbilityValues.h"
#include "types/EAbility.h"
#include "types/EChapter.h"
#include "types/ECutsceneUIState.h"
#include "types/StageForm.h"
#include "types/StageTransition.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quorvel {

class MainBall;

struct PlayManagerState : GamePart {
    Engine::Ref<MainBall> MainBall_;
    float BounceScaler = 1.0f;
    bool ClearLeastOneStage = false;
    std::optional<ChapterSkinData> CurrentChapterSkinData;
    bool OnPause = false;
    bool IsCombo = false;
    bool isItemEquipped = false;
    StageLayoutPtr CurrentStage;
    Engine::Ref<Engine::GameObject> EquippedItem;
    EChapter StartChapter = EChapter::Chapter1;
    EChapter CurrentChapter = EChapter::Chapter0;
    bool ShowHeartUIOnStageStart = false;
    bool TimeCalculating = false;
    float CatchZoneAdditionalSlowenValue = 0.0f;
    /// Set when a hyper shot is fired, cleared when the ball bounds off a wall, is destroyed or a run
    /// starts; while set, part hits fire the item's hyper-hit trigger.
    bool IsHyper = false;
    /// Runs set up since the program started (lets callers see whether the play view ran Setup).
    int SetupCount = 0;
    /// The last stage change; the stage-progress display is set up from it (SetupLocation).
    StageTransition LastTransition;
    Engine::Vec3 ballScale{1.0f, 1.0f, 1.0f};
};

}  // namespace Quorvel
