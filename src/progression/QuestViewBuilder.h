#pragma once
// The quest screens: the lobby's mission button and the quest list popup
// ("QuestDetailPopup") with its three quest rows and the all-clear row.

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

/// The mission button under `parent`, its centre at `position` from the parent's `anchor`.
Engine::GameObject& BuildMissionButton(Engine::Scene& scene, Engine::RectTransform* parent, Engine::Vec2 anchor,
                                       Engine::Vec2 position, Engine::Vec2 size);

class QuestManager;

/// The quest screens' colours on the quest manager (frames, bars, claim buttons by state).
void StyleQuestManager(QuestManager& quests);

/// The quest list popup under `canvas` (the popups' canvas), registered by its name.
void BuildQuestDetailPopup(Engine::Scene& scene, Engine::RectTransform* canvas);

}  // namespace Quorvel
