#pragma once
// Builds the leaderboard screen (popup "LeaderboardPopup") under the popup
// canvas and hands it to the lobby's leaderboard manager, which opens it.

#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

class LeaderboardManager;
class LeaderboardPopup;

LeaderboardPopup& BuildLeaderboardPopup(Engine::Scene& scene, Engine::RectTransform* popupCanvas,
                                        LeaderboardManager& manager);

}  // namespace Quorvel
