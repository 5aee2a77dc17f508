#pragma once
// The combo text punch; pooled like ClearTextEffect ("UIFX.ComboText").

#include <string_view>

#include "framework/EffectPool.h"
#include "fx/PunchTextEffect.h"
#include "platform/core/Math.h"

namespace Quorvel {

class ComboTextEffect final : public PunchTextEffect {
public:
    static constexpr std::string_view TemplateName = "UIFX.ComboText";
    using Queue = EffectPool<ComboTextEffect>;

    static ComboTextEffect* Show(Engine::Vec3 position = {});

    void OnDisable() override;
};

}  // namespace Quorvel
