#pragma once
// The data kinds of abilities and items: a value on a line through
// (StartLevel, StartValue) rising by UpgradeValue per level, MaxValue at or
// above MaxLevel. A kind says how the authored line value becomes the value
// and its text; the kind names are the ones written in content/balance/*.json.

#include <algorithm>
#include <cstddef>
#include <string>

#include "balance/AbilityDataParent.h"
#include "balance/DataValue.h"
#include "balance/ItemDataParent.h"

namespace Quorvel {

/// A rate 0..1, authored in percent; shown as a percentage with one decimal.
struct PercentKind {
    using Stored = float;
    using Value = float;
    static Value ValueOf(Stored line) { return line / 100.0f; }
    static DataValue Data(Value v) { return v; }
    static std::string Text(Value v);
};

/// A whole number.
struct CountKind {
    using Stored = int;
    using Value = int;
    static Value ValueOf(Stored line) { return line; }
    static DataValue Data(Value v) { return v; }
    static std::string Text(Value v);
};

/// A duration, authored in seconds, rounded to the nearest millisecond.
struct DurationKind {
    using Stored = float;
    using Value = Engine::TimeSpan;
    static Value ValueOf(Stored line) { return SecondsToDuration(line); }
    static DataValue Data(Value v) { return v; }
    static std::string Text(Value v);
};

/// Tenths: the texts show one decimal; the data value is the whole part, truncated towards zero (35 gives 3).
struct TenthsKind {
    using Stored = int;
    using Value = int;
    static Value ValueOf(Stored line) { return line; }
    static DataValue Data(Value v) { return v / 10; }
    static std::string Text(Value v);
};

/// A kind's name as a template argument.
template <std::size_t N>
struct KindLabel {
    char Text[N];
    constexpr KindLabel(const char (&text)[N]) { std::copy_n(text, N, Text); }
};

template <class DataBase, class Kind, KindLabel Name>
class LinearLevelData final : public DataBase {
public:
    using Base = DataBase;

    typename Kind::Stored StartValue{};
    typename Kind::Stored UpgradeValue{};
    typename Kind::Stored MaxValue{};

    /// The value at `level` in the kind's own type (for tenths, the raw tenths).
    typename Kind::Value TypedValue(int level) const {
        return Kind::ValueOf(
            LevelLineValue(StartValue, UpgradeValue, MaxValue, this->StartLevel, this->MaxLevel, level));
    }

    DataValue GetValue(int level) const override { return Kind::Data(TypedValue(level)); }
    std::string GetValueString(int level) const override { return Kind::Text(TypedValue(level)); }
    std::string GetChangeValueString(int currentLevel, int targetLevel) const override {
        return Kind::Text(TypedValue(targetLevel) - TypedValue(currentLevel));
    }
    const char* KindName() const override { return StaticKindName(); }
    static const char* StaticKindName() { return Name.Text; }
};

using PercentAbilityData = LinearLevelData<AbilityDataParent, PercentKind, "PercentAbilityData">;
using IntAbilityData = LinearLevelData<AbilityDataParent, CountKind, "IntAbilityData">;
using TimeSpanAbilityData = LinearLevelData<AbilityDataParent, DurationKind, "TimeSpanAbilityData">;

using PercentItemData = LinearLevelData<ItemDataParent, PercentKind, "PercentItemData">;
using CountItemData = LinearLevelData<ItemDataParent, CountKind, "CountItemData">;
using DecimalItemData = LinearLevelData<ItemDataParent, TenthsKind, "DecimalItemData">;
using TimeSpanItemData = LinearLevelData<ItemDataParent, DurationKind, "TimeSpanItemData">;

}  // namespace Quorvel
