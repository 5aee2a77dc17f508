#pragma once
// The badge on the upgrade-screen menu button: shown while a ball skin is
// obtained but not yet unveiled, or an item has collected enough copies for
// its next level. Refreshed on QVEvent.UpdateBallSkinPossession and
// QVEvent.UpdateIfItemIsFull, which the lobby raises on every set-up.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

namespace Quorvel {

class IssueCheckManager : public Engine::Component, public Engine::SingleInstance<IssueCheckManager> {
public:
    bool HasNewSkin = false;
    bool HasFullItem = false;
    Engine::Ref<Engine::GameObject> HyperMenuButtonIssueBadge;

    bool HasHyperIssue() const { return HasNewSkin || HasFullItem; }

    void Awake() override;

private:
    void OnUpdateBallSkinPossession();
    void OnUpdateIfItemIsFull();
    void ShowBadge();
};

}  // namespace Quorvel
