/*
 * Builds the currency skin list from a document: entries with a usable, not yet listed payment are
 * read, then each payment still absent gets a plain entry and an error line. ProgressionContent
 * does the field reading and reports bad values, while Get serves both as the lookup for callers
 * and as the duplicate test during loading.
 */
#include "content/CurrencySkinLibrary.h"

#include "content/ContentDirectory.h"
#include "content/Library.h"
#include "content/ProgressionContent.h"

namespace Quorvel {

const CurrencySkinData* CurrencySkinLibrary::Get(EPayment payment) const {
    for (const CurrencySkinData& skin : SkinData) {
        if (skin.Payment == payment) return &skin;
    }
    return nullptr;
}

CurrencySkinLibrary CurrencySkinLibrary::LoadFromText(std::string_view text, const std::string& sourceName) {
    ProgressionContent read(sourceName);
    CurrencySkinLibrary library;
    const auto doc = read.Parse(text);
    // A failed parse or an unusable SkinData leaves `list` null, which skips the reading but not
    // the filling below.
    if (const nlohmann::json* list = doc ? read.Array(*doc, "SkinData", "", true) : nullptr) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::string where = "SkinData[" + std::to_string(i) + "]";
            const nlohmann::json& o = (*list)[i];
            const auto payment = read.Enum<EPayment>(o, "Payment", where);
            // An entry is identified only by its payment, so without one the other fields are not
            // read.
            if (!payment) continue;
            if (library.Get(*payment)) {
                read.Error(where, "Payment", "repeats a payment listed before; this entry is ignored");
                continue;
            }
            CurrencySkinData skin;
            skin.Payment = *payment;
            skin.MainIcon = read.String(o, "MainIcon", "", where);
            // MainIcon must be read first, because it is the fallback here: an entry that names
            // only a main icon shows it on prices too.
            skin.PriceIcon = read.String(o, "PriceIcon", skin.MainIcon, where);
            skin.TextColor = read.Color(o, "TextColor", skin.TextColor, where);
            skin.TextMeshMaterial = read.String(o, "TextMeshMaterial", "", where);
            library.SkinData.push_back(std::move(skin));
        }
    }
    for (const auto& entry : EnumEntries<EPayment>()) {
        if (library.Get(entry.value)) continue;
        Engine::Log::Error(ProgressionContent::Category, "{}: payment {} has no currency skin; it shows no icon",
                           sourceName, entry.name);
        CurrencySkinData skin;
        skin.Payment = entry.value;
        library.SkinData.push_back(std::move(skin));
    }
    return library;
}

void CurrencySkinLibrary::Install() {
    const std::string path = ContentDirectory::PathOf("progression/currencyskins.json");
    const auto doc = ProgressionContent(path).Read();
    // With no readable document the empty list stands in, so each payment is logged as lacking a
    // skin and gets a plain one.
    Library::Set<CurrencySkinLibrary>(std::make_shared<const CurrencySkinLibrary>(
        LoadFromText(doc ? doc->dump() : std::string("{\"SkinData\": []}"), path)));
}

}  // namespace Quorvel
