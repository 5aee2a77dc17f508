/*
 * Loads the grade odds of each chest and draws random grades from them. Install reads the file
 * through LoadFromFile, which passes the parsed content on to LoadFromText, where the entries are
 * checked, and shares the result as a const table. A draw runs from PickMultiple or PickOne
 * through RowOf to the row's Pick. Bad entries are reported and left out instead of stopping the
 * load, and a draw that lands on nothing gives Normal.
 */
#include "progression/RandomBoxBalanceData.h"

#include <cmath>

#include "content/ContentDirectory.h"
#include "content/Library.h"
#include "content/ProgressionContent.h"
#include "platform/core/Random.h"

namespace Quorvel {

// With rates 0.7, 0.25 and 0.05, an r of 0.8 passes the first sum (0.7) and stops at the second
// (0.95). A rate of 0 never wins, since it does not raise the sum.
EItemGrade RandomBoxRateRow::Pick(float r) const {
    float sum = 0.0f;
    for (const GradeRate& rate : Rate) {
        sum += rate.Rate;
        if (r < sum) return rate.Grade;
    }
    // Reached by an empty row, or when r lies at or past the sum, which float rounding can leave
    // slightly under 1.
    return EItemGrade::Normal;
}

// If a chest is listed twice, the later row is ignored. The pointer leads into RandomBoxData and
// is invalid once that vector changes.
const RandomBoxRateRow* RandomBoxBalanceData::RowOf(EChest chest) const {
    for (const RandomBoxRateRow& row : RandomBoxData) {
        if (row.ChestType == chest) return &row;
    }
    return nullptr;
}

EItemGrade RandomBoxBalanceData::PickOne(EChest chest) const {
    const RandomBoxRateRow* row = RowOf(chest);
    if (!row) {
        Engine::Log::Error(ProgressionContent::Category, "chest {} has no rate row; the draw gives Normal",
                           EnumName(chest));
        return EItemGrade::Normal;
    }
    return row->Pick(Engine::Random::StaticValue());
}

std::vector<EItemGrade> RandomBoxBalanceData::PickMultiple(EChest chest, int count) const {
    std::vector<EItemGrade> grades;
    for (int i = 0; i < count; ++i) grades.push_back(PickOne(chest));
    return grades;
}

RandomBoxBalanceData RandomBoxBalanceData::LoadFromText(std::string_view text, const std::string& sourceName) {
    ProgressionContent read(sourceName);
    RandomBoxBalanceData data;
    const auto doc = read.Parse(text);
    const nlohmann::json* rows = doc ? read.Array(*doc, "RandomBoxData", "", true) : nullptr;
    if (rows) {
        for (std::size_t i = 0; i < rows->size(); ++i) {
            const std::string where = "RandomBoxData[" + std::to_string(i) + "]";
            const nlohmann::json& o = (*rows)[i];
            const auto chest = read.Enum<EChest>(o, "ChestType", where);
            if (!chest) continue;
            RandomBoxRateRow row;
            row.ChestType = *chest;
            float sum = 0.0f;
            if (const nlohmann::json* rates = read.Array(o, "Rate", where, true)) {
                for (std::size_t k = 0; k < rates->size(); ++k) {
                    const std::string at = where + ".Rate[" + std::to_string(k) + "]";
                    const auto grade = read.Enum<EItemGrade>((*rates)[k], "Grade", at);
                    // The default of -1 makes a missing rate fail the range check below.
                    const float rate = read.Float((*rates)[k], "Rate", -1.0f, at);
                    if (!grade) continue;
                    if (rate < 0.0f || rate > 1.0f) {
                        read.Error(at, "Rate", "must be a probability from 0 to 1; the grade is left out");
                        continue;
                    }
                    row.Rate.push_back({*grade, rate});
                    sum += rate;
                }
            }
            // Only a warning: the row is kept and not rescaled. If the accepted rates add up to
            // 0.9, about one draw in ten falls through to Normal.
            if (std::fabs(sum - 1.0f) > 0.001f) {
                Engine::Log::Warning(ProgressionContent::Category,
                                     "{}: {} rates add up to {}, not 1; draws past the sum give Normal", sourceName,
                                     where, sum);
            }
            data.RandomBoxData.push_back(std::move(row));
        }
    }
    // Runs even when parsing failed, so each chest without odds is named at load time and not
    // first at a draw.
    for (const auto& entry : EnumEntries<EChest>()) {
        if (!data.RowOf(entry.value)) {
            Engine::Log::Error(ProgressionContent::Category, "{}: chest {} has no rate row; its draws give Normal",
                               sourceName, entry.name);
        }
    }
    return data;
}

RandomBoxBalanceData RandomBoxBalanceData::LoadFromFile(const std::string& path) {
    ProgressionContent read(path);
    if (auto doc = read.Read()) return LoadFromText(doc->dump(), path);
    // An unreadable file still yields a usable, empty table, and the check for missing chests
    // reports every one.
    return LoadFromText("{\"RandomBoxData\": []}", path);
}

void RandomBoxBalanceData::Install() {
    Library::Set<RandomBoxBalanceData>(
        std::make_shared<const RandomBoxBalanceData>(LoadFromFile(ContentDirectory::PathOf("balance/randombox.json"))));
}

}  // namespace Quorvel
