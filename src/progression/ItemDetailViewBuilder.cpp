/*
 * Creates the detail popup's elements and hands references to them to the two components that run
 * it. ItemDetailPopup gets the buttons to listen to, and ItemDetailPopupViewer gets the elements
 * to paint. The empty texts and the accent colours of the grade-tinted parts are starting values
 * that the viewer replaces when the popup is set up.
 */
#include "progression/ItemDetailViewBuilder.h"

#include "audio/ButtonAudioPlayer.h"
#include "fx/ViewBuilderKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LocalizedText.h"
#include "progression/ItemDetailPopup.h"
#include "progression/ItemDetailPopupViewer.h"
#include "ui/PopupFrameKit.h"

namespace Quorvel {

using namespace ViewBuilderKit;
using Engine::Vec2;

// ItemDetailPopup and its viewer skip null references silently, so an element that is created but
// not stored in them would stay on screen without ever reacting or changing. Any new element needs
// both steps.
void BuildItemDetailPopup(Engine::Scene& scene, Engine::RectTransform* canvas) {
    using namespace PopupFrameKit;
    Frame frame =
        PopupFrame(scene, ItemDetailPopup::Name, canvas, {1240, 1860}, Palette::Magenta, "POPUP_ItemDetailPopup_TITLE");
    Engine::RectTransform* panel = &frame.panel.Rect();
    // ItemSlotElement::OnClickInfo opens the popup by the literal "ItemDetailPopup", so the
    // registered name must stay equal to it.
    auto& popup = Register<ItemDetailPopup>(frame, ItemDetailPopup::Name);
    auto& viewer = frame.root.AddComponent<ItemDetailPopupViewer>();
    popup.Viewer = Engine::Ref<ItemDetailPopupViewer>(&viewer);
    // The panel's parent carries the border image, which joins Frames so that it takes the grade's
    // colour.
    if (Engine::Transform* border = frame.panel.GetTransform().Parent())
        viewer.Frames.emplace_back(border->Owner().GetComponent<Engine::Image>());

    // The item in its grade's ring, the grade's cube at its shoulder.
    Engine::Image& ring =
        Box(scene, "IconFrame", panel, Center, {0, 560}, {240, 240}, Engine::UISprite::Ring(14), Palette::Magenta);
    viewer.Frames.emplace_back(&ring);
    // The icon is a child of the ring, so a zero offset centres it there. With 170 inside 240, 35
    // units stay free on each side.
    viewer.ItemIcon = Engine::Ref<Engine::Image>(
        &Box(scene, "ItemIcon", &ring.Rect(), Center, {}, {170, 170}, Engine::UISprite::Rounded(36), Palette::Text));
    viewer.GradeCube = Engine::Ref<Engine::Image>(&Box(scene, "GradeCube", panel, Center, {-150, 650}, {80, 80},
                                                       Engine::UISprite::Rounded(14), Palette::Magenta));
    // Term returns the Text, but the viewer changes the localisation key, so it needs the
    // LocalizedText on the same object.
    Engine::Text& name = Term(scene, "ItemName", panel, Center, {0, 380}, {1100, 100}, "", 68, Palette::Text, true);
    viewer.ItemName = Engine::Ref<Engine::LocalizedText>(name.Owner().GetComponent<Engine::LocalizedText>());
    viewer.ItemLevel = Engine::Ref<Engine::Text>(
        &Label(scene, "ItemLevel", panel, Center, {-260, 290}, {440, 70}, "", 48, Palette::Lime, true));
    viewer.ItemCount = Engine::Ref<Engine::Text>(
        &Label(scene, "ItemCount", panel, Center, {260, 290}, {440, 70}, "", 44, Palette::TextDim));

    // The dim back, the fill and the text share one position and size and are created from back to
    // front. A change to one rectangle must be made to all three.
    Box(scene, "BarBack", panel, Center, {0, 190}, {960, 64}, Engine::UISprite::Rounded(32),
        WithAlpha(Palette::Magenta, 0.22f));
    Engine::Image& bar =
        Box(scene, "Bar", panel, Center, {0, 190}, {960, 64}, Engine::UISprite::Rounded(32), Palette::Magenta);
    // FillAmount matters only for a filled image. With 3 of 4 needed copies the viewer sets 0.75
    // and three quarters of the bar show.
    bar.Type = Engine::Image::ImageType::Filled;
    viewer.Bar = Engine::Ref<Engine::Image>(&bar);
    viewer.BarText = Engine::Ref<Engine::Text>(
        &Label(scene, "BarText", panel, Center, {0, 190}, {960, 64}, "", 40, Palette::Text, true));
    viewer.Values = Engine::Ref<Engine::Text>(
        &Label(scene, "Values", panel, Center, {0, 90}, {1100, 70}, "", 46, Palette::Text, true));
    viewer.LevelUpNeeds = Engine::Ref<Engine::Text>(
        &Label(scene, "LevelUpNeeds", panel, Center, {0, 10}, {1100, 60}, "", 40, Palette::Gold));
    // The box reaches from -50 down to -390. That clears LevelUpNeeds, which ends at -20, and the
    // action buttons, which start at -425.
    Engine::Text& description =
        Label(scene, "Description", panel, Center, {0, -220}, {1060, 340}, "", 40, Palette::TextDim);
    description.LineSpacing = 1.2f;
    viewer.Description = Engine::Ref<Engine::Text>(&description);

    // Level-up and go-to-shop take turns on the left, equip and release on the right.
    const auto action = [&](const char* buttonName, const char* term, float x,
                            Engine::Color accent) -> Engine::Button& {
        // At x = -280 and x = 280 a width of 520 leaves a gap of 40 between the left and the right
        // button.
        return NeonButton(scene, buttonName, panel, Center, {x, -500}, {520, 150}, term, accent, true, 50);
    };
    Engine::Button& levelUp = action("LevelUpButton", "ITEM_LEVELUP", -280, Palette::Lime);
    Engine::Button& shop = action("GoToShopButton", "ITEM_GOTOSHOP", -280, Palette::Gold);
    Engine::Button& equip = action("EquipButton", "UPGRADE_EQUIP", 280, Palette::Cyan);
    Engine::Button& release = action("ReleaseButton", "UPGRADE_RELEASE", 280, Palette::Magenta);
    // Their own rules play the click.
    ButtonAudioPlayer::Silent(levelUp.Owner());
    // RequestLevelUp and OnClickGoToShop raise PlayUI themselves, so an automatic click on top
    // would sound twice.
    ButtonAudioPlayer::Silent(shop.Owner());
    popup.LevelUpButton = Engine::Ref<Engine::Button>(&levelUp);
    popup.GoToShopButton = Engine::Ref<Engine::Button>(&shop);
    popup.EquipButton = Engine::Ref<Engine::Button>(&equip);
    popup.ReleaseButton = Engine::Ref<Engine::Button>(&release);
    // The viewer gets the same four buttons as game objects, because it shows and hides them while
    // the popup listens to their clicks. The close button is not among them, as it stays visible
    // in every state.
    viewer.LevelUpButton = Engine::Ref<Engine::GameObject>(&levelUp.Owner());
    viewer.GoToShopButton = Engine::Ref<Engine::GameObject>(&shop.Owner());
    viewer.EquipButton = Engine::Ref<Engine::GameObject>(&equip.Owner());
    viewer.ReleaseButton = Engine::Ref<Engine::GameObject>(&release.Owner());
    popup.CloseButton =
        Engine::Ref<Engine::Button>(&BottomButton(scene, frame.panel, "CloseButton", "COMMON_CLOSE", Palette::Magenta));
}

}  // namespace Quorvel
