#pragma once
// The JSON form of a stage layout file (content/stages/ST_<chapter>_<block>_<nn>.asset):
// {
//   "Chapter": "Chapter1", "StageNumber": 1, "Memo": "", "AdditionalSeconds": 0, "CeilingHeight": 14.8,
//   "TutorialBack": [{"Sprite", "Color", "Position", "Euler", "Scale"}],
//   "ListGimmickSetups": [{"GimmickType", "GimmickTransform", "Bounciness", "Data"}],
//   "ListEnemySetups": [{"EnemyType", "EnemyControllorTransform", "ListEnemyCells", "FixedRotation", "Data"}]
// }
// Enumerations are written by member name, vectors as {"x", "y"[, "z"]}, colours as {"r", "g", "b", "a"},
// transforms as {"LocalPosition", "LocalRotation", "LocalScale"}. A `Data` member is the record's JSON text:
// either a string holding it, or the JSON value itself (the reader turns it back into text).

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "content/JsonFieldReader.h"
#include "stage/StageDesignData.h"

namespace Quorvel {

/// The ranges a layout's values keep to; the reader refuses what lies beyond.
struct StageLayoutLimits {
    /// World units from the origin; the playfield spans a few dozen.
    static constexpr float MaxCoordinate = 200.0f;
    static constexpr float MaxScale = 50.0f;
    static constexpr float MaxDegrees = 3600.0f;
    static constexpr std::size_t MaxEnemies = 24;
    static constexpr std::size_t MaxCells = 96;
    static constexpr std::size_t MaxParts = 320;
    static constexpr std::size_t MaxGimmicks = 48;
};

/// Reads one layout; every problem is recorded under `file`. A record that cannot be built (unknown gimmick,
/// enemy, shape or part name) is left out; a Data text of the wrong shape is replaced by an empty text.
StageDesignData ReadStageDesign(const Json& root, const std::string& file, ContentErrors& errors);

/// Reads the layout file at `path`; null when the file is missing or is not JSON. The layout's Name is the
/// file's stem.
std::shared_ptr<StageDesignData> LoadStageDesignFile(const std::filesystem::path& path, const std::string& label,
                                                     ContentErrors& errors);

SerializedTransform ReadSerializedTransform(const JsonFieldReader& reader, std::string_view key, FieldNeed need);

/// The layout in the file form above, members in declaration order, Data texts embedded as JSON values.
Json WriteStageDesign(const StageDesignData& layout);
Json WriteSerializedTransform(const SerializedTransform& transform);

}  // namespace Quorvel
