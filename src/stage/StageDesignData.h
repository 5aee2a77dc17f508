#pragma once
// One stage layout: every gimmick and every enemy of a stage with its
// placement and settings, plus the stage's time addition and height.

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "stage/EnemySetupData.h"
#include "stage/GimmickSetupData.h"
#include "stage/TutorialBGBundle.h"
#include "types/EChapter.h"

namespace Quorvel {

struct StageDesignData {
    /// Asset name of the layout (its file name without extension, e.g. "ST_1_0_01").
    std::string Name;
    /// Written by the stage editor; not read in play.
    EChapter Chapter = EChapter::Chapter0;
    /// Written by the stage editor; not read in play.
    int StageNumber = 0;
    std::string Memo;
    /// Seconds added to the chapter's base time limit for this stage.
    float AdditionalSeconds = 0.0f;
    /// Height of the play field in world units: the side walls are sized to it and the camera stays below it.
    float CeilingHeight = 0.0f;
    /// Background pictures of tutorial stages (at most five are shown).
    std::vector<TutorialBGBundle> TutorialBack;
    /// Built in list order.
    std::vector<GimmickSetupData> ListGimmickSetups;
    /// Built in list order.
    std::vector<EnemySetupData> ListEnemySetups;

    Engine::TimeSpan AdditionalTimeLimit() const {
        return Engine::TimeSpan::FromSeconds(static_cast<double>(AdditionalSeconds));
    }
};

}  // namespace Quorvel
