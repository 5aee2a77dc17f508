/*
 * Builds a full-canvas root, adds the optional background, header and back button that the
 * description asks for, and registers the root with the UI flow under its name.
 */
#include "ui/PlaceholderViewBuilder.h"

#include "fx/ViewBuilderKit.h"
#include "platform/ui/UIFlow.h"
#include "ui/LobbyViewBuilder.h"

namespace Quorvel {

using namespace ViewBuilderKit;

Engine::GameObject& BuildPlaceholderView(Engine::Scene& scene, Engine::RectTransform* canvas,
                                         const PlaceholderView& view) {
    Engine::RectTransform& root = Stretch(scene, view.Name, canvas);
    if (view.Opaque) {
        Engine::Image& back = root.Owner().AddComponent<Engine::Image>();
        back.Tint = Palette::Night;
    }
    // An empty title drops the whole header, so BodyTerm is then ignored even if it is set.
    if (!view.TitleTerm.empty()) {
        Engine::Image& panel = NeonPanel(scene, "Header", &root, Top, {0, -260}, {1240, 260}, Palette::Cyan, 60);
        Term(scene, "Title", &panel.Rect(), Center, {0, 30}, {1140, 130}, view.TitleTerm, 84, Palette::Cyan, true);
        Term(scene, "Body", &panel.Rect(), Center, {0, -70}, {1140, 70}, view.BodyTerm, 42, Palette::TextDim);
    }
    if (view.BackButton) {
        Engine::Button& back = NeonButton(scene, "BackButton", &root, Bottom, {0, 260}, {720, 170}, "COMMON_BACK",
                                          Palette::Cyan, true, 64);
        // The button only sends a flow message; the flow graph decides which view follows.
        back.OnClick.AddListener(&back, [] { Engine::UIFlow::Send(LobbyViewNames::BackToLobby); });
    }
    // The name must match the one the flow graph uses for this view.
    Engine::UIFlow::Current().RegisterView(view.Name, root.Owner());
    return root.Owner();
}

}  // namespace Quorvel
