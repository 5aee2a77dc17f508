/*
 * Builds the two skin popups under the canvas. Each gets a frame, a registered component of its
 * own type, and Refs from that component to its text and its button. The message and the ball's
 * name are created empty, while titles and button captions are given as translation keys.
 */
#include "progression/SkinPopupBuilder.h"

#include "fx/ViewBuilderKit.h"
#include "platform/core/GameObject.h"
#include "progression/BallSkinGetPopup.h"
#include "progression/BallSkinStore.h"
#include "progression/HowToGetPopup.h"
#include "ui/PopupFrameKit.h"

namespace Quorvel {

using namespace ViewBuilderKit;

void BuildSkinPopups(Engine::Scene& scene, Engine::RectTransform* canvas) {
    using namespace PopupFrameKit;
    {
        Frame frame = PopupFrame(scene, BallSkinStore::HowToGetPopup, canvas, {1140, 900}, Palette::Gold,
                                 "POPUP_HowToGetPopup_TITLE");
        // Frame and registration take the same BallSkinStore constant, so the popup's two names
        // cannot drift apart.
        auto& popup = Register<HowToGetPopup>(frame, BallSkinStore::HowToGetPopup);
        Engine::Text& message =
            Label(scene, "Message", &frame.panel.Rect(), Center, {0, 40}, {980, 300}, "", 52, Palette::Text, true);
        message.LineSpacing = 1.25f;
        popup.Message = Engine::Ref<Engine::Text>(&message);
        popup.CheckButton =
            Engine::Ref<Engine::Button>(&BottomButton(scene, frame.panel, "CheckButton", "COMMON_OK", Palette::Gold));
    }
    {
        Frame frame = PopupFrame(scene, BallSkinStore::BallSkinGetPopup, canvas, {1140, 1000}, Palette::Lime,
                                 "POPUP_BallSkinGetPopup_TITLE");
        auto& popup = Register<BallSkinGetPopup>(frame, BallSkinStore::BallSkinGetPopup);
        // The disc is decoration with a fixed colour: the popup gets no Ref to it, so it looks the
        // same for every skin.
        Box(scene, "Ball", &frame.panel.Rect(), Center, {0, 160}, {200, 200}, Engine::UISprite::Circle(),
            WithAlpha(Palette::Lime, 0.35f));
        popup.BallNameLabel = Engine::Ref<Engine::Text>(&Label(scene, "BallNameLabel", &frame.panel.Rect(), Center,
                                                               {0, -40}, {980, 120}, "", 72, Palette::Lime, true));
        popup.CheckButton =
            Engine::Ref<Engine::Button>(&BottomButton(scene, frame.panel, "CheckButton", "COMMON_OK", Palette::Lime));
    }
}

}  // namespace Quorvel
