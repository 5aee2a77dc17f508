#pragma once
// The score rank shown when a quest reward raises UIEvent.ShowRank: the rank
// of the cumulative score of every run, handed to its viewer (the quest
// list's panel), which rolls the number and slides in.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel {

class RankViewer;

class RankController : public Engine::Component {
public:
    Engine::Ref<RankViewer> Viewer;
    /// The rank last shown.
    int ShownRank = 0;

    void Awake() override;
    void OnDestroy() override;
    /// Shows the rank of the current cumulative score.
    void ShowRank();
};

}  // namespace Quorvel
