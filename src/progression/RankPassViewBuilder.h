#pragma once
// The rank-pass screens: the lobby's rank widget, the ladder popup
// ("RankPassDetailPopup") with its rows, and the rank-up popup
// ("RankUpdatedPopup").

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel::Engine {
class ScrollView;
}

namespace Quorvel {

class RankPassDisplayRow;

/// The lobby's rank widget under `parent`, placed like the other lobby elements.
Engine::GameObject& BuildRankPassButton(Engine::Scene& scene, Engine::RectTransform* parent, Engine::Vec2 anchor,
                                        Engine::Vec2 position, Engine::Vec2 size);

/// The ladder and the rank-up popups under `canvas` (the popups' canvas), registered by their names.
void BuildRankPassPopups(Engine::Scene& scene, Engine::RectTransform* canvas);

/// One row per order of the rank-pass tables in `scroll`'s content, the highest on top; returned by Order.
std::vector<Engine::Ref<RankPassDisplayRow>> BuildRankPassRows(Engine::Scene& scene, Engine::ScrollView& scroll);

}  // namespace Quorvel
