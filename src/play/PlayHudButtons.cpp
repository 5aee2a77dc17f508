/*
 * Builds two round neon buttons on a canvas and links them with the play controller. Each builder
 * makes the face, draws a mark on it, attaches a click handler that resolves the controller when
 * tapped, and stores the button's object in the controller so that it can be shown or hidden
 * later.
 */
#include "play/PlayHudButtons.h"

#include "fx/ViewBuilderKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "play/PlayManager.h"

namespace Quorvel::PlayHudButtons {
namespace {

using namespace ViewBuilderKit;

// A round neon button with no caption; the caller draws its mark on the returned face.
Engine::Button& RoundButton(Engine::Scene& scene, const char* name, Engine::RectTransform& canvas, Engine::Vec2 corner,
                            float x, Engine::Color accent) {
    // Both buttons hang Inset below the top edge; the caller picks the sign of x, positive from
    // the left corner and negative from the right. With the centre 96 in and a radius of 66, the
    // rim keeps 30 units from the edge.
    Engine::Button& button = NeonButton(scene, name, &canvas, corner, {x, -Inset}, {Size, Size}, "", accent, false, 56);
    return button;
}

Engine::RectTransform& Face(Engine::Button& button) {
    return *button.Owner().GetComponent<Engine::RectTransform>();
}

}  // namespace

Engine::GameObject& BuildPauseButton(Engine::Scene& scene, Engine::RectTransform& canvas, PlayManager& play) {
    Engine::Button& button = RoundButton(scene, "PauseButton", canvas, {0.0f, 1.0f}, Inset, Palette::Cyan);
    // Two upright bars, the mark of the pause popup's own title.
    Box(scene, "BarL", &Face(button), Center, {-19, 0}, {22, 62}, Engine::UISprite::Rounded(8), Palette::Cyan);
    // Bars 22 wide centred at -19 and 19 leave a gap of 16 between them.
    Box(scene, "BarR", &Face(button), Center, {19, 0}, {22, 62}, Engine::UISprite::Rounded(8), Palette::Cyan);
    const Engine::Ref<PlayManager> ref(play);
    // The handler captures a Ref, not the controller itself, so a tap after the controller is gone
    // does nothing.
    button.OnClick.AddListener(&button, [ref] {
        if (PlayManager* p = ref.Get()) p->OnClickBackButtonInGame();
    });
    play.PauseButtonUI = Engine::Ref<Engine::GameObject>(&button.Owner());
    return button.Owner();
}

Engine::GameObject& BuildTutorialButton(Engine::Scene& scene, Engine::RectTransform& canvas, PlayManager& play) {
    Engine::Button& button = RoundButton(scene, "TutorialButton", canvas, {1.0f, 1.0f}, -Inset, Palette::Lime);
    Label(scene, "Mark", &Face(button), Center, {0, 4}, {Size, Size}, "?", 78, Palette::Lime, true);
    const Engine::Ref<PlayManager> ref(play);
    button.OnClick.AddListener(&button, [ref] {
        if (PlayManager* p = ref.Get()) p->ForceOpenTutorialPopup();
    });
    button.Owner().SetActive(false);
    play.TutorialButtonUI = Engine::Ref<Engine::GameObject>(&button.Owner());
    return button.Owner();
}

}  // namespace Quorvel::PlayHudButtons
