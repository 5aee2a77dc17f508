/*
 * Listens for the show-rank event from Awake to OnDestroy, and on each one looks up the cumulative
 * score's rank, remembers it and passes it to the viewer if there is one.
 */
#include "progression/RankController.h"

#include "data/RecordManager.h"
#include "events/GameEvents.h"
#include "events/UIEvent.h"
#include "progression/RankPassTables.h"
#include "progression/RankViewer.h"

namespace Quorvel {

void RankController::Awake() {
    Events().UI.ShowRank.AddListener(this, [this] { ShowRank(); });
}

void RankController::OnDestroy() {
    Events().UI.ShowRank.RemoveListeners(this);
}

void RankController::ShowRank() {
    ShownRank = RankPassTables::Current().GetScoreRank(RecordManager::CumulativeScore());
    if (RankViewer* viewer = Viewer.Get()) viewer->Show(ShownRank);
}

}  // namespace Quorvel
