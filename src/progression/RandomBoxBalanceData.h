#pragma once
// The grade odds of every chest kind, read from content/balance/randombox.json
// and installed in Library (Library::RandomBoxRate()). A row's rates are
// tried in order; they are meant to add up to 1, and a draw past their sum
// gives Normal.

#include <optional>
#include <string>
#include <vector>

#include "types/EChest.h"
#include "types/EItemGrade.h"

namespace Quorvel {

struct GradeRate {
    EItemGrade Grade = EItemGrade::Normal;
    float Rate = 0.0f;
};

struct RandomBoxRateRow {
    EChest ChestType = EChest::AD;
    std::vector<GradeRate> Rate;

    /// The grade that `r` (in [0, 1)) falls on: the first whose running sum of rates exceeds r.
    EItemGrade Pick(float r) const;
};

class RandomBoxBalanceData {
public:
    std::vector<RandomBoxRateRow> RandomBoxData;

    /// The first row for `chest`, or null.
    const RandomBoxRateRow* RowOf(EChest chest) const;
    /// One grade from the chest's row (Normal, with an error, when the chest has no row).
    EItemGrade PickOne(EChest chest) const;
    /// `count` independent draws; none for count <= 0.
    std::vector<EItemGrade> PickMultiple(EChest chest, int count) const;

    static RandomBoxBalanceData LoadFromText(std::string_view text, const std::string& sourceName);
    static RandomBoxBalanceData LoadFromFile(const std::string& path);
    static void Install();
};

}  // namespace Quorvel
