/*
 * Supplies the shared dialog frame and its bottom buttons. A builder calls PopupFrame, passes the
 * result to Register to add the popup's component, and places its controls on the returned panel.
 */
#include "ui/PopupFrameKit.h"

#include "platform/core/GameObject.h"

namespace Quorvel::PopupFrameKit {

using namespace ViewBuilderKit;

Frame PopupFrame(Engine::Scene& scene, std::string_view name, Engine::RectTransform* parent, Engine::Vec2 size,
                 Engine::Color accent, const std::string& titleTerm) {
    Engine::RectTransform& root = Stretch(scene, std::string(name), parent);
    root.Owner().SetActive(false);
    Engine::Image& dim = root.Owner().AddComponent<Engine::Image>();
    dim.Tint = WithAlpha(Palette::Night, 0.78f);
    Engine::Image& panel = NeonPanel(scene, "Panel", &root, Center, {0, 60}, size, accent, 56);
    // A panel 1000 wide gets a band of 920 and a title of 880, leaving margins of 40 and 20 on
    // each side.
    Engine::Image& band = Box(scene, "TitleBand", &panel.Rect(), Top, {0, -95}, {size.x - 80, 130},
                              Engine::UISprite::Rounded(40), WithAlpha(accent, 0.14f));
    Term(scene, "Title", &band.Rect(), Center, {}, {size.x - 120, 120}, titleTerm, 66, accent, true);
    return {root.Owner(), panel};
}

Engine::Button& BottomButton(Engine::Scene& scene, Engine::Image& panel, const char* name, const char* term,
                             Engine::Color accent, float x, float width) {
    // Two buttons of the default width 560 at x = -290 and 290 leave a gap of 20.
    return NeonButton(scene, name, &panel.Rect(), Bottom, {x, 130}, {width, 150}, term, accent, true, 60);
}

}  // namespace Quorvel::PopupFrameKit
