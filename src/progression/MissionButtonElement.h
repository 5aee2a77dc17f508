#pragma once
// The lobby's mission button: a bar of today's claimed quests out of three,
// a badge while a reward waits to be claimed, and a cover while the trusted
// day is not known (quests are neither counted nor paid then). It shows the
// quest manager's latest look and follows its changes; tapping it opens the
// quest list.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel::Engine {
class Image;
}

namespace Quorvel {

class MissionButtonElement : public Engine::Component {
public:
    /// The bar's fill (a filled image: its fill amount is the progress).
    Engine::Ref<Engine::Image> Bar;
    Engine::Ref<Engine::GameObject> IssueBadge;
    Engine::Ref<Engine::GameObject> Block;

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

    /// Opens the quest list.
    void OnClick();

private:
    void Apply();
    bool started = false;
};

}  // namespace Quorvel
