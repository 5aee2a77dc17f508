#pragma once
// The stage editor's ready-made enemies, one per EIndexedEnemy slot, read from
// content/editor/enemies.json:
//   {"IndexedEnemyTemplates": [{"Index": "_1", "Name": "...", "EnemyTemplate": {an enemy record of a layout}}]}
// An enemy record has the shape of a layout's ListEnemySetups entry
// (StageLayoutFormat.h); its controller placement is the offset from where
// the editor puts it.

#include <filesystem>
#include <string>
#include <vector>

#include "content/ContentErrors.h"
#include "stage/EIndexedEnemy.h"
#include "stage/EnemySetupData.h"

namespace Quorvel {

struct IndexedEnemyTemplate {
    EIndexedEnemy Index = EIndexedEnemy::_1;
    /// What the palette calls it.
    std::string Name;
    EnemySetupData EnemyTemplate;
};

class StageBuilderTemplateLibrary {
public:
    static constexpr const char* File = "editor/enemies.json";

    std::vector<IndexedEnemyTemplate> IndexedEnemyTemplates;

    /// The first template with `index`, or null.
    const IndexedEnemyTemplate* Get(EIndexedEnemy index) const;

    /// Reads the file; every problem is recorded under `label` with its field, and a template that cannot be
    /// read is left out.
    static StageBuilderTemplateLibrary LoadFromFile(const std::filesystem::path& path, const std::string& label,
                                                    ContentErrors& errors);
};

}  // namespace Quorvel
