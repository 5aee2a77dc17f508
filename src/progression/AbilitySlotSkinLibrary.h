#pragma once
// The looks of the upgrade screen's ability rows: order, colours, icon and the
// localisation keys of each EAbility, read from
// content/progression/upgradeskins.json ("AbilitySlotSkins") and installed in
// Library (Library::AbilitySlotSkin()). Every ability has one entry after loading.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "types/EAbility.h"

namespace Quorvel {

struct AbilitySlotSkinData {
    EAbility Ability = EAbility::TIMELIMIT;
    int SortingOrder = 0;
    Engine::Color FrameColor = Engine::Color::White();
    Engine::Color GradientTopColor = Engine::Color::White();
    Engine::Color GradientBottomColor = Engine::Color::White();
    Engine::Color IconColor = Engine::Color::White();
    /// Icon name (IconPainter), painted white and tinted with IconColor.
    std::string AbilityIcon;
    std::string AbilityDescriptionKey;
    std::string ValueUnitKey;
};

class AbilitySlotSkinLibrary {
public:
    std::vector<struct AbilitySlotSkinData> AbilitySlotSkinData;

    /// The first entry of `ability`, or null.
    const struct AbilitySlotSkinData* Get(EAbility ability) const;

    static AbilitySlotSkinLibrary LoadFromText(std::string_view text, const std::string& sourceName);
    static void Install();
};

}  // namespace Quorvel
