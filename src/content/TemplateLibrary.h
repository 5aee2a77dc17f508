#pragma once
// Names of the object templates the game spawns (engine TemplateRegistry
// names), authored in content/library/templates.json. Lives beside Library.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "types/EEnemyPart.h"
#include "types/EEnemyShape.h"
#include "types/EEnemyType.h"
#include "types/EGimmickType.h"

namespace Quorvel {

class TemplateLibrary : public Engine::Component {
public:
    struct GimmickEntry {
        EGimmickType GimmickType;
        std::string Template;
    };
    struct EnemyCellEntry {
        EEnemyShape EnemyShape;
        std::string Template;
    };
    struct EnemyPartEntry {
        EEnemyShape EnemyShape;
        EEnemyPart EnemyPart;
        std::string Template;
    };
    struct EnemyControllerEntry {
        EEnemyType EnemyType;
        std::string Template;
    };

    std::string MainBall_;
    std::string DisplayBall;
    std::string CloneBall_;
    std::string CutSceneBall;
    std::vector<GimmickEntry> Gimmicks;
    std::vector<EnemyCellEntry> EnemyCells;
    std::vector<EnemyPartEntry> EnemyParts_;
    std::vector<EnemyControllerEntry> EnemyController_;
    std::string WeakPointMarker;
    std::string DottedLinePointer;

    // The template of the first entry whose key matches. Stage data only asks
    // for keys that have an entry; a miss logs an error and gives "" (which
    // Instantiate rejects with its own error).
    const std::string& GetGimmick(EGimmickType type) const;
    const std::string& GetEnemyCell(EEnemyShape shape) const;
    const std::string& GetEnemyController(EEnemyType type) const;
    const std::string& GetEnemyPart(EEnemyShape shape, EEnemyPart part) const;

    /// Replaces the fields from a document; bad entries are logged (file and
    /// field) and skipped. False when the document cannot be read at all.
    bool LoadFromFile(const std::string& path);
    bool LoadFromText(std::string_view jsonText, std::string_view sourceName);

private:
    void Fill(const nlohmann::json& doc, std::string_view source);
};

}  // namespace Quorvel
