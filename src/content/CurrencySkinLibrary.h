#pragma once
// How every payment kind looks: its main icon (counters, rewards), its price
// icon (on price tags and buttons) and the colour of its amounts, read from
// content/progression/currencyskins.json and installed in Library
// (Library::CurrencySkin()). Every EPayment has one entry after loading.

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "types/EPayment.h"

namespace Quorvel {

struct CurrencySkinData {
    EPayment Payment = EPayment::Gold;
    /// Icon names (IconPainter).
    std::string MainIcon;
    std::string PriceIcon;
    Engine::Color TextColor = Engine::Color::White();
    /// Name of the text style the amounts use; empty for the interface's default.
    std::string TextMeshMaterial;
};

class CurrencySkinLibrary {
public:
    std::vector<CurrencySkinData> SkinData;

    /// The first entry of `payment`, or null.
    const CurrencySkinData* Get(EPayment payment) const;

    static CurrencySkinLibrary LoadFromText(std::string_view text, const std::string& sourceName);
    static void Install();
};

}  // namespace Quorvel
