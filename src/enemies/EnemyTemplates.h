#pragma once
// Registers the enemy object templates: a controller per EEnemyType
// ("EnemyController.<type>"), a cell per EEnemyShape ("EnemyCell.<shape>"),
// a part per (shape, part) pair ("EnemyPart.<shape>.<part>"), the weakpoint
// marker ("Enemy.WeakPointMarker"), the path point ("Hyper.DottedLinePointer"),
// the cut-scene ball ("Ball.CutScene")
// and the break and portal effects named in content/library/particles.json.
// Geometry and looks come from content/templates/enemies.json; a missing or
// damaged file is logged and the templates fall back to built-in defaults.

#include <string>

namespace Quorvel::Engine {
class TemplateRegistry;
}

namespace Quorvel {

void RegisterEnemyTemplates(Engine::TemplateRegistry& registry);
/// As above, from an explicit content file (tests and tools).
void RegisterEnemyTemplates(Engine::TemplateRegistry& registry, const std::string& contentFile);

}  // namespace Quorvel
