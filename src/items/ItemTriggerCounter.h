#pragma once
// Counts the enemy parts broken during a run for the equipped item's
// three-part and five-part triggers: every third hit dispatches OnHit3Parts
// and every fifth OnHit5Parts through the play controller. It lives on the
// item's object, so it ends with the item.

#include "items/EItemInvoke.h"
#include "platform/core/Component.h"

namespace Quorvel {

class ItemTriggerCounter : public Engine::Component {
public:
    int Hits() const { return hits; }

    void Awake() override;
    void OnDestroy() override;
    void OnHitPart();

private:
    int hits = 0;
};

}  // namespace Quorvel
