/*
 * Builds the box-opening screen on its own canvas and hands its parts to an
 * ItemBoxResultController on the root object. The parts are made from back to front: dark
 * backdrop, tap area, falling chest, result page, white flash. They start hidden, and the
 * controller turns them on and off as its sequence runs. Decoration takes no raycasts, so a tap
 * anywhere falls through to the one confirm button, which sets the controller's click flag.
 */
#include "progression/ItemBoxViewBuilder.h"

#include "fx/ViewBuilderKit.h"
#include "platform/ui/Canvas.h"
#include "progression/ItemBoxResultController.h"

namespace Quorvel {

using namespace ViewBuilderKit;
using Engine::Vec2;

namespace {

// Drawn over the views and under the popups, so a toast still shows over a chest.
constexpr int CanvasOrder = 15;
// Body size at scale 1. ChestImage derives the lid and band widths from it, and the white overlay
// in BuildItemBoxView its whole size.
constexpr Vec2 BoxSize{420, 340};
// Canvas units per box unit: the box falls from 12 units above the dropper to rest at 3.5.
constexpr float BoxUnit = 100.0f;

Engine::Image& Picture(Engine::Scene& scene, const char* name, Engine::RectTransform* parent, Vec2 at, Vec2 size,
                       Engine::UISprite sprite, Engine::Color color) {
    Engine::Image& image = Box(scene, name, parent, Center, at, size, sprite, color);
    // A picture that caught raycasts would block the confirm button beneath it.
    image.RaycastTarget = false;
    return image;
}

// A chest in white, tinted by the image's colour; its lid and lock are drawn over it.
Engine::Image& ChestImage(Engine::Scene& scene, const char* name, Engine::RectTransform* parent, Vec2 at, float scale) {
    // Offsets, sizes and corner radii are all multiplied by scale, so a small chest keeps its
    // proportions: at 0.35 the body is 147 by 119.
    Engine::Image& body = Picture(scene, name, parent, at, BoxSize * scale, Engine::UISprite::Rounded(36 * scale),
                                  Engine::Color::White());
    // Twenty units wider than the body, so the lid overhangs by 10 on each side. The parts are
    // children of the body and follow it when it falls and shakes.
    Picture(scene, "Lid", &body.Rect(), {0, 70 * scale}, Vec2{BoxSize.x + 20, 110} * scale,
            Engine::UISprite::Rounded(40 * scale), WithAlpha(Palette::Text, 0.35f));
    Picture(scene, "Band", &body.Rect(), {0, 12 * scale}, Vec2{BoxSize.x + 20, 20} * scale, Engine::UISprite::Flat(),
            WithAlpha(Palette::Night, 0.6f));
    Picture(scene, "Lock", &body.Rect(), {0, 0}, Vec2{70, 86} * scale, Engine::UISprite::Rounded(14 * scale),
            Palette::Night);
    return body;
}

}  // namespace

ItemBoxResultController& BuildItemBoxView(Engine::Scene& scene) {
    Engine::Scene::ConstructionScope construction(scene);
    Engine::Canvas& canvas = Engine::Canvas::Create(scene, "ItemBoxCanvas", CanvasOrder);
    canvas.MatchWidthOrHeight = 0.5f;
    Engine::RectTransform& root = Stretch(scene, "ItemBoxResult", &canvas.Rect());
    // The controller sits on the root, and what it hides are children of the root, so hiding them
    // does not disable the controller itself.
    auto& gacha = root.Owner().AddComponent<ItemBoxResultController>();
    // Must agree with the scale used to place DropBox below, because the controller multiplies its
    // box-unit positions by this.
    gacha.UnitSize = BoxUnit;
    // One row per chest kind. A kind without a row is shown white and logs an error in Setup, so a
    // new one needs a colour here.
    gacha.BoxSprites = {{EChest::AD, Palette::Magenta},
                        {EChest::DAILY, Palette::Lime},
                        {EChest::GOLD, Palette::Gold},
                        {EChest::GEM, Palette::Gem},
                        {EChest::GEM10, Palette::Magenta}};

    Engine::Image& matte = Box(scene, "BackMatte", &root, Center, {}, {1440, 2960 * 2}, Engine::UISprite::Flat(),
                               WithAlpha(Palette::Night, 0.94f));
    matte.RaycastTarget = true;  // nothing under the presentation takes a tap
    matte.Owner().SetActive(false);
    gacha.BackMatte = Engine::Ref<Engine::GameObject>(&matte.Owner());

    // The confirm control covers the screen under the pictures, which let taps through to it.
    Engine::RectTransform& buttons = Stretch(scene, "ButtonUIView", &root);
    // Fully transparent yet still a raycast target, so it takes taps without being seen. The
    // caption is its child and appears along with it.
    Engine::Image& hit = Box(scene, "ConfirmButton", &buttons, Center, {}, {1440, 2960 * 2}, Engine::UISprite::Flat(),
                             WithAlpha(Palette::Night, 0.0f));
    hit.RaycastTarget = true;
    Engine::Button& confirm = hit.Owner().AddComponent<Engine::Button>();
    Term(scene, "Caption", &hit.Rect(), Center, {0, -1080}, {1200, 90}, "GACHA_TAP", 50, Palette::TextDim, true);
    // The listener holds a reference and not a bare pointer, and tests it on each click, so a
    // click that finds no controller does nothing.
    Engine::Ref<ItemBoxResultController> ref(&gacha);
    confirm.OnClick.AddListener(&confirm, [ref] {
        if (ItemBoxResultController* g = ref.Get()) g->OnClickButton();
    });
    buttons.Owner().SetActive(false);
    gacha.ButtonUIView = Engine::Ref<Engine::GameObject>(&buttons.Owner());

    // A small anchor for the chest's local positions. From 300 below the centre, a box resting at
    // 350 sits 50 above the centre, and its fall starts at 1200 - 300 = 900 above it.
    Engine::RectTransform& dropper = Element(scene, "BoxDropper", &root, Center, {0, -300}, {10, 10});
    Engine::Image& box = ChestImage(scene, "DropBox", &dropper, {0, 3.5f * BoxUnit}, 1.0f);
    gacha.DropBox = Engine::Ref<Engine::Image>(&box);
    // Made after the lid, band and lock so that it covers them too. Its width of 440 matches the
    // lid's overhang, and as a child of the box it moves and tilts with it.
    Engine::Image& white = Picture(scene, "BoxWhite", &box.Rect(), {}, BoxSize + Vec2{20, 20},
                                   Engine::UISprite::Rounded(40), WithAlpha(Engine::Color::White(), 0.0f));
    gacha.BoxWhite = Engine::Ref<Engine::Image>(&white);
    dropper.Owner().SetActive(false);
    gacha.BoxDropper = Engine::Ref<Engine::GameObject>(&dropper.Owner());

    Engine::RectTransform& page = Stretch(scene, "ResultPage", &root);
    // Besides being the glow behind the icon, this is the parent under which Reveal places the
    // grade's effect. The glow, ring and icon share the point {0, 200} with sizes 620, 460 and
    // 320, so they stay concentric; move them together.
    Engine::Image& center = Picture(scene, "Center", &page, {0, 200}, {620, 620}, Engine::UISprite::Circle(),
                                    WithAlpha(Palette::Cyan, 0.16f));
    center.Blend = Engine::BlendMode::Additive;
    gacha.Center = Engine::Ref<Engine::GameObject>(&center.Owner());
    Picture(scene, "Ring", &page, {0, 200}, {460, 460}, Engine::UISprite::Ring(10), WithAlpha(Palette::Text, 0.5f));
    gacha.ResultItemIcon = Engine::Ref<Engine::Image>(&Picture(scene, "ResultItemIcon", &page, {0, 200}, {320, 320},
                                                               Engine::UISprite::Rounded(40), Engine::Color::White()));
    // Empty until Reveal writes the translated name; the sequence hides it again before the next
    // drop.
    Engine::Text& name = Label(scene, "ItemName", &page, Center, {0, -200}, {1300, 120}, "", 84, Palette::Text, true);
    // Labels do not go through Picture, so raycasts are switched off by hand here and on the
    // counter.
    name.RaycastTarget = false;
    gacha.ItemNameTMP = Engine::Ref<Engine::Text>(&name);
    Engine::RectTransform& rest = Element(scene, "RestBox", &page, Center, {0, -520}, {400, 200});
    // The tint colours the body alone, since the lid, band and lock have colours of their own. It
    // stays the same whichever chest is opened.
    ChestImage(scene, "RestPicture", &rest, {-70, 0}, 0.35f).Tint = Palette::Gem;
    Engine::Text& counter =
        Label(scene, "RestCounter", &rest, Center, {90, 0}, {200, 100}, "", 64, Palette::Text, true);
    counter.RaycastTarget = false;
    gacha.RestCounter = Engine::Ref<Engine::Text>(&counter);
    // Hidden separately from the page, because the last item shows the page without a counter.
    rest.Owner().SetActive(false);
    gacha.RestBox = Engine::Ref<Engine::GameObject>(&rest.Owner());
    page.Owner().SetActive(false);
    gacha.ResultPage = Engine::Ref<Engine::GameObject>(&page.Owner());

    // Made last so that it lies over the chest and the result page. It lets raycasts through,
    // which is why taps still count during the shake and the fade.
    Engine::Image& flash = Picture(scene, "WhiteMatte", &root, {}, {1440, 2960 * 2}, Engine::UISprite::Flat(),
                                   WithAlpha(Engine::Color::White(), 0.0f));
    flash.Owner().SetActive(false);
    gacha.WhiteMatte = Engine::Ref<Engine::Image>(&flash);
    return gacha;
}

}  // namespace Quorvel
