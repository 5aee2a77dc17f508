#pragma once
// Quest counting follows the trusted clock: the counters are built when the
// trusted time is valid and cleared while it is fetched or cannot be had, so
// no progress is counted without a trusted day. The mission button
// (MissionButtonElement) is covered meanwhile.

#include "time/NIMTimeBase.h"

namespace Quorvel {

class QuestListenerUpdater : public NIMTimeBase {
protected:
    void OnSuccess() override;
    void OnConnecting() override;
    void OnFailed() override;
};

}  // namespace Quorvel
