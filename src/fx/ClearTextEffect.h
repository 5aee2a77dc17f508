#pragma once
// The stage-clear text punch. Idle instances wait in a queue; Show takes one
// (or spawns a new one from the "UIFX.ClearText" template in the text area)
// and plays it. An instance goes back to the queue when it switches off.

#include <string_view>

#include "framework/EffectPool.h"
#include "fx/PunchTextEffect.h"
#include "platform/core/Math.h"

namespace Quorvel {

class ClearTextEffect final : public PunchTextEffect {
public:
    static constexpr std::string_view TemplateName = "UIFX.ClearText";
    using Queue = EffectPool<ClearTextEffect>;

    /// Plays an idle or new instance at `position`; null when it cannot be built.
    static ClearTextEffect* Show(Engine::Vec3 position = {});

    void OnDisable() override;
};

}  // namespace Quorvel
