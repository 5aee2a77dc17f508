#pragma once
// Object templates of the run's own effects (the floating score text).

namespace Quorvel::Engine {
class TemplateRegistry;
}

namespace Quorvel {

void RegisterPlayTemplates(Engine::TemplateRegistry& registry);

}  // namespace Quorvel
