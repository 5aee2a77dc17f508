#pragma once
// The object templates of the gimmicks, one per EGimmickType, named
// "Gimmick.<type>" as content/library/templates.json lists them. Geometry
// and looks come from content/templates/gimmicks.json (GimmickLook).
//
// Every template builds a root on the Solid layer carrying the gimmick's
// component, with the colliders, zones, renderers and reference points the
// component expects as children. The stage builder then places it and calls
// SetSkin, SetBounciness and SetData.

#include <string>

#include "gimmicks/GimmickLook.h"
#include "types/EGimmickType.h"

namespace Quorvel::Engine {
class TemplateRegistry;
}

namespace Quorvel {

/// "Gimmick.Slope45" and so on.
std::string GimmickTemplateName(EGimmickType type);

/// Registers every gimmick template with the looks read from the content folder,
/// and connects the cannons to the cannon input mode (ICannonControl).
void RegisterGimmickTemplates(Engine::TemplateRegistry& registry);
/// The same with looks given by the caller.
void RegisterGimmickTemplates(Engine::TemplateRegistry& registry, GimmickLook look);

}  // namespace Quorvel
