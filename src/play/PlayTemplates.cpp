/*
 * Registers the recipe for the floating score text under the name "AddScoreText". The recipe gives
 * the root a front text renderer and an AddScoreDisplayer, then adds four child renderers, each
 * shifted by 0.06 to one side, and hands references to all five to the displayer.
 */
#include "play/PlayTemplates.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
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
        displayer.Text_ = Engine::Ref<Engine::TextRenderer>(text);
        displayer.TextColor = Engine::Color(1.0f, 0.95f, 0.55f, 1.0f);
        // Four dark copies round the number make its outline.
        const Engine::Vec2 sides[] = {{0.06f, 0.0f}, {-0.06f, 0.0f}, {0.0f, 0.06f}, {0.0f, -0.06f}};
        for (const Engine::Vec2 side : sides) {
            Engine::GameObject& copy = root.GetScene().CreateObject("Outline", &root.GetTransform());
            copy.GetTransform().SetLocalPosition({side.x, side.y, 0.0f});
            auto& edge = copy.AddComponent<Engine::TextRenderer>();
            edge.Height = text.Height;
            edge.Bold = true;
            // One step below the front text, 49 against 50, so the copies stay behind the number
            // instead of covering it.
            edge.SortingOrder = text.SortingOrder - 1;
            displayer.Outline.emplace_back(edge);
        }
    });
}

}  // namespace Quorvel
