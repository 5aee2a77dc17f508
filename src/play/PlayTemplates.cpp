/*
 * Registers the recipe for the floating score text, which equips a new object with a text renderer
 * and the displayer that drives it.
 */
#include "play/PlayTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/render/TextRenderer.h"
#include "play/AddScoreDisplayer.h"

namespace Quorvel {

void RegisterPlayTemplates(Engine::TemplateRegistry& registry) {
    registry.Register("AddScoreText", [](Engine::GameObject& root) {
        auto& text = root.AddComponent<Engine::TextRenderer>();
        text.Height = 0.9f;
        text.Bold = true;
        text.SortingOrder = 50;
        auto& displayer = root.AddComponent<AddScoreDisplayer>();
        // The displayer gets its text through this reference, so the renderer has to be added
        // first.
        displayer.Text_ = Engine::Ref<Engine::TextRenderer>(text);
        displayer.TextColor = Engine::Color(1.0f, 0.95f, 0.55f, 1.0f);
    });
}

}  // namespace Quorvel
