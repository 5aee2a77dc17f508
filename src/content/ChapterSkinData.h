#pragma once
// The look of one chapter: enemy and gimmick colours, break-effect templates,
// the play background grid and the lobby's chapter colour and back tile. The
// library holds one entry per chapter, authored in content/chapters/skins.json
// and installed with Library::Set<ChapterSkinLibrary>.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "types/EChapter.h"
#include "types/ESpriteType.h"
#include "types/EnumNames.h"

namespace Quorvel {

/// A procedural tile pattern drawn by the lobby and the play background.
enum class ETilePattern { Grid, Hexagon, Diamond, Dots, Stripes, Circuit, Triangles, Waves, Stars };

QUORVEL_ENUM_NAMES(ETilePattern, {ETilePattern::Grid, "Grid"}, {ETilePattern::Hexagon, "Hexagon"},
                   {ETilePattern::Diamond, "Diamond"}, {ETilePattern::Dots, "Dots"}, {ETilePattern::Stripes, "Stripes"},
                   {ETilePattern::Circuit, "Circuit"}, {ETilePattern::Triangles, "Triangles"},
                   {ETilePattern::Waves, "Waves"}, {ETilePattern::Stars, "Stars"});

struct ChapterSkinData {
    EChapter Chapter = EChapter::Chapter0;
    ESpriteType EnemyBodySpriteType = ESpriteType::Normal;
    Engine::Color EnemyBodyColor = Engine::Color::White();
    Engine::Color GimmickBodyColor{0.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color GimmickGlowColor{0.0f, 1.0f, 1.0f, 1.0f};
    bool RandomEffect = false;
    std::vector<std::string> ArmorFragtileParticleTemplate;
    std::vector<std::string> LayerExplodeParticleTemplate;
    std::vector<std::string> CoreExplodeParticleTemplate;
    Engine::Color BackGridColor{0.0f, 1.0f, 0.0f, 1.0f};
    ETilePattern BackgroundTile = ETilePattern::Grid;
    Engine::Color ChapterSelectorColor = Engine::Color::White();
    ETilePattern LobbyBackgroundTile = ETilePattern::Grid;
    /// Number of sides of the results screen's chapter badge.
    int ResultChapterHexagonalBadge = 6;

    /// A random template of the list when RandomEffect is set, else its first; empty for an empty list.
    std::string ArmorExplosion() const { return Pick(ArmorFragtileParticleTemplate); }
    std::string LayerExplosion() const { return Pick(LayerExplodeParticleTemplate); }
    std::string CoreExplosion() const { return Pick(CoreExplodeParticleTemplate); }

private:
    std::string Pick(const std::vector<std::string>& list) const;
};

class ChapterSkinLibrary {
public:
    std::vector<ChapterSkinData> ChapterSkins;

    /// The first skin of `chapter`, or null.
    const ChapterSkinData* Get(EChapter chapter) const;

    /// Reads the library from a skins document. Bad fields are logged with the
    /// source and field and keep their defaults; a chapter without an entry gets
    /// the default look, so every chapter always has a skin.
    static ChapterSkinLibrary LoadFromText(std::string_view text, std::string_view sourceName);
    static ChapterSkinLibrary LoadFromFile(const std::string& path);
    /// Loads content/chapters/skins.json and installs it in Library.
    static void Install();
};

}  // namespace Quorvel
