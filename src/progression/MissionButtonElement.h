#pragma once
// The lobby's mission button: a bar of today's claimed quests out of three,
// a badge while a reward waits to be claimed, and a cover while the trusted
// day is not known (quests are neither counted nor paid then). It shows the
// quest manager's latest look and follows its changes; tapping it opens the
// quest list. It follows the trusted clock itself.

#include "platform/core/Ref.h"
#include "time/NIMTimeBase.h"

namespace Quorvel::Engine {
class Image;
}

namespace Quorvel {

class MissionButtonElement : public NIMTimeBase {
public:
    /// The bar's fill (a filled image: its fill amount is the progress).
    Engine::Ref<Engine::Image> Bar;
    Engine::Ref<Engine::GameObject> IssueBadge;
    Engine::Ref<Engine::GameObject> Block;
    /// The caption and the bar, hidden while the cover shows.
    Engine::Ref<Engine::GameObject> Face;
    Engine::Ref<Engine::GameObject> Meter;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Opens the quest list.
    void OnClick();

protected:
    /// The trusted day is known: today's record is made if needed and the button shows it.
    void OnSuccess() override;
    /// While the trusted time is fetched or cannot be had, the button is covered.
    void OnConnecting() override;
    void OnFailed() override;

private:
    void Apply();
    bool started = false;
};

}  // namespace Quorvel
