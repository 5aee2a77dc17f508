#pragma once
// The JSON form of the item and ability balance files and their readers.
//   content/balance/items.json      {"ItemData": [{"Kind": "PercentItemData", "Item": "KNIFE", "Grade": "Normal",
//                                     "UpgradeSheetData": "<sheet JSON text>", "ItemTemplate": "KnifeItem",
//                                     "StartLevel": 1, "MaxLevel": 10, "StartValue": 5, "UpgradeValue": 1,
//                                     "MaxValue": 15}, ...]}
//   content/balance/abilities.json  {"AbilityData": [{"Kind": "TimeSpanAbilityData", "Ability": "TIMELIMIT",
//                                     "UpgradeSheetData": "<sheet JSON text>", "StartLevel": 0,
//                                     "MaxLevel": 20, "StartValue": 0, "UpgradeValue": 1, "MaxValue": 20}, ...]}
// Kinds: PercentItemData, CountItemData, DecimalItemData, TimeSpanItemData; PercentAbilityData,
// IntAbilityData, TimeSpanAbilityData (count and decimal kinds take whole numbers).
// Reading also checks that every item and ability has exactly one entry, that each ability has the kind its
// run value needs, that StartLevel <= MaxLevel, and that the sheet has a row for every level above StartLevel
// up to MaxLevel.

#include <filesystem>
#include <string>

#include "balance/DataLibrary.h"
#include "content/JsonFieldReader.h"

namespace Quorvel {

ItemDataLibrary ReadItemDataLibrary(const Json& root, const std::string& file, ContentErrors& errors);
ItemDataLibrary LoadItemDataLibrary(const std::filesystem::path& path, const std::string& label, ContentErrors& errors);

AbilityDataLibrary ReadAbilityDataLibrary(const Json& root, const std::string& file, ContentErrors& errors);
AbilityDataLibrary LoadAbilityDataLibrary(const std::filesystem::path& path, const std::string& label,
                                          ContentErrors& errors);

}  // namespace Quorvel
