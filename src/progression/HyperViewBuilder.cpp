/*
 * Builds the upgrade screen in code: counters, header, three tabs with their views, the back
 * button and the HyperManager that runs it. The ability and item views start empty; the manager
 * receives two maker functions and calls them from its Initialize to fill the views with rows and
 * cells. Each row or cell pairs an element, which holds the state, with a viewer that draws it,
 * and its buttons call the element. The ability and item tabs go through HyperTabController, while
 * the skin tab switches views itself. Registration with the UI flow comes last, once the tree is
 * complete.
 */
#include "progression/HyperViewBuilder.h"

#include "balance/DataLibrary.h"
#include "content/Library.h"
#include "fx/ViewBuilderKit.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIFlow.h"
#include "progression/AbilitySlotElement.h"
#include "progression/BallSkinBoardViewer.h"
#include "progression/BallSkinCameraController.h"
#include "progression/BallSkinFloor.h"
#include "progression/BallSkinSelectorController.h"
#include "progression/CurrencyCounterElement.h"
#include "progression/HyperManager.h"
#include "progression/HyperSlotViewers.h"
#include "progression/HyperTabController.h"
#include "progression/ItemGradeSkinLibrary.h"
#include "progression/ItemSlotElement.h"
#include "ui/LobbyViewBuilder.h"
#include "ui/TabButton.h"

namespace Quorvel {

using namespace ViewBuilderKit;

namespace {

// Anchors are fractions of the parent with y pointing up, so this is the upper left corner, from
// which the item cells are offset.
constexpr Engine::Vec2 TopLeft{0.0f, 1.0f};
// The distance from one row to the next; the panels are 210 high, which leaves a gap of 40.
constexpr float RowHeight = 250.0f;

Engine::Color AbilityColor(int index) {
    constexpr Engine::Color colors[] = {Palette::Cyan, Palette::Magenta, Palette::Gold, Palette::Lime, Palette::Gem};
    // The colours repeat after the last one: index 5 gives the first colour again, so more
    // abilities than colours still work.
    return colors[static_cast<std::size_t>(index) % std::size(colors)];
}

// Finds the colour in two steps, item to grade and grade to skin. Cyan is the answer whenever a
// library or an entry is missing, so a cell can be built without content.
Engine::Color GradeColorOf(EItem item) {
    const ItemDataParent* data = Library::Has<ItemDataLibrary>() ? Library::ItemData().Get(item) : nullptr;
    if (data && Library::Has<ItemGradeSkinLibrary>()) {
        if (const ItemGradeSkinData* skin = Library::ItemGradeSkin().Get(data->Grade)) return skin->ProperColor;
    }
    return Palette::Cyan;
}

// Builds one row and returns its element with the ability not yet set: HyperManager::Initialize
// assigns it and calls Refresh afterwards. The accent and the names here therefore come from the
// parameters. The vertical offset is -125 for row 0, -375 for row 1 and -625 for row 2.
AbilitySlotElement& BuildAbilityRow(Engine::Scene& scene, Engine::RectTransform* list, EAbility ability, int index) {
    const Engine::Color accent = AbilityColor(index);
    Engine::Image& panel =
        NeonPanel(scene, "AbilitySlot - " + std::string(EnumName(ability)), list, Top,
                  {0, -RowHeight * 0.5f - RowHeight * static_cast<float>(index)}, {1240, 210}, accent, 40);
    Engine::RectTransform& body = panel.Rect();
    auto& element = body.Owner().AddComponent<AbilitySlotElement>();
    auto& viewer = body.Owner().AddComponent<AbilitySlotViewer>();
    // The viewer does not look for its element; without this link its LateUpdate returns at once
    // and the row stays blank.
    viewer.Element = Engine::Ref<AbilitySlotElement>(&element);
    viewer.FrameColor = accent;

    // At 170 across against the icon's 130, the glow shows 20 units around the icon on each side.
    Engine::Image& halo = Box(scene, "IconGlow", &body, Center, {-500, 0}, {170, 170}, Engine::UISprite::Circle(),
                              WithAlpha(accent, 0.25f));
    halo.Blend = Engine::BlendMode::Additive;
    // The ring is a placeholder: the viewer swaps in the skin's icon and tint on the first draw,
    // and the ring stays if there is no skin.
    viewer.AbilityIcon = Engine::Ref<Engine::Image>(
        &Box(scene, "AbilityIcon", &body, Center, {-500, 0}, {130, 130}, Engine::UISprite::Ring(12), accent));
    // The text key is made from the enumerator's name, so renaming an ability in the enum also
    // needs its ABILITY_..._NAME term renamed.
    Term(scene, "Name", &body, Center, {-200, 38}, {380, 70}, "ABILITY_" + std::string(EnumName(ability)) + "_NAME", 50,
         accent, true);
    // Level, Current and Next start empty because the viewer writes them each frame.
    viewer.Level = Engine::Ref<Engine::Text>(
        &Label(scene, "Level", &body, Center, {-200, -42}, {380, 60}, "", 40, Palette::TextDim));
    viewer.Current = Engine::Ref<Engine::Text>(
        &Label(scene, "Current", &body, Center, {-10, 0}, {170, 70}, "", 46, Palette::Text, true));
    viewer.Arrow = Engine::Ref<Engine::Text>(&Label(scene, "Arrow", &body, Center, {95, 0}, {50, 70}, ">", 46, accent));
    viewer.Next = Engine::Ref<Engine::Text>(
        &Label(scene, "Next", &body, Center, {200, 0}, {170, 70}, "", 46, Palette::Lime, true));

    Engine::Button& up = NeonButton(scene, "UpButton - " + std::string(EnumName(ability)), &body, {1.0f, 0.5f},
                                    {-40, 0}, {200, 120}, "", accent, false);
    // The cast gives null when the button's graphic is not an image; the viewer then leaves the
    // face untinted.
    viewer.ButtonFace = Engine::Ref<Engine::Image>(dynamic_cast<Engine::Image*>(up.TargetGraphic.Get()));
    // Price and currency icon are children of the button, so they move and hide together with it.
    viewer.Price = Engine::Ref<Engine::Text>(&Label(scene, "Price", up.Owner().GetComponent<Engine::RectTransform>(),
                                                    Center, {24, 0}, {160, 80}, "", 46, accent, true));
    viewer.CurrencyIcon =
        Engine::Ref<Engine::Image>(&Box(scene, "CurrencyIcon", up.Owner().GetComponent<Engine::RectTransform>(),
                                        {0.0f, 0.5f}, {36, 0}, {52, 52}, Engine::UISprite::Circle(), accent));
    // The click handler keeps its own copy of this reference and checks it, rather than holding
    // the local element reference.
    Engine::Ref<AbilitySlotElement> ref(&element);
    up.OnClick.AddListener(&up, [ref] {
        if (AbilitySlotElement* e = ref.Get()) e->OnClickUpButton();
    });

    // Starts hidden and fully transparent. The viewer switches it on when GlowPlays changes and
    // sets its alpha itself; the size stays 5 units inside the panel on each side.
    Engine::Image& glow =
        Box(scene, "BodyGlow", &body, Center, {}, {1230, 200}, Engine::UISprite::Rounded(36), WithAlpha(accent, 0.0f));
    glow.Blend = Engine::BlendMode::Additive;
    glow.Owner().SetActive(false);
    viewer.BodyGlow = Engine::Ref<Engine::Image>(&glow);
    return element;
}

// Builds one grid cell the way BuildAbilityRow builds a row: element, viewer and widgets on one
// panel, tied together by references. The position comes ready from the layout, so nothing here
// depends on the cell's index.
ItemSlotElement& BuildItemCell(Engine::Scene& scene, Engine::RectTransform* grid, EItem item, Engine::Vec2 at,
                               Engine::Vec2 cellSize) {
    // Used for everything below until the viewer's first draw, which takes the colour from the
    // item skin if there is one.
    const Engine::Color grade = GradeColorOf(item);
    Engine::Image& panel =
        NeonPanel(scene, "ItemSlot - " + std::string(EnumName(item)), grid, TopLeft, at, cellSize, grade, 30);
    Engine::RectTransform& body = panel.Rect();
    auto& element = body.Owner().AddComponent<ItemSlotElement>();
    element.SlotItem = item;
    auto& viewer = body.Owner().AddComponent<ItemSlotViewer>();
    viewer.Element = Engine::Ref<ItemSlotElement>(&element);
    viewer.GradeColor = grade;
    // The panel's border (the fill's parent) shows the grade colour, white while the cell is selected.
    if (Engine::Transform* border = body.GetTransform().Parent())
        viewer.Frame = Engine::Ref<Engine::Image>(border->Owner().GetComponent<Engine::Image>());

    // For a cell of 290 the highlight measures 320, reaching 15 units past each side, just within
    // the 16-unit gap that BuildHyperView sets between cells.
    Engine::Image& selector = Box(scene, "Selector", &body, Center, {}, cellSize + Engine::Vec2{30, 30},
                                  Engine::UISprite::Rounded(40), WithAlpha(Palette::Text, 0.3f));
    selector.Blend = Engine::BlendMode::Additive;
    // Hidden until the viewer copies the cell's Selected flag in its next LateUpdate.
    selector.Owner().SetActive(false);
    viewer.Selector = Engine::Ref<Engine::GameObject>(&selector.Owner());
    Engine::Image& icon = Box(scene, "Icon", &body, Center, {0, 36}, {108, 108}, Engine::UISprite::Rounded(24), grade);
    // Additive suits only the plain placeholder shape; the viewer changes to normal blending when
    // it puts the painted icon in.
    icon.Blend = Engine::BlendMode::Additive;
    viewer.Icon = Engine::Ref<Engine::Image>(&icon);
    // Placed relative to the cell's width: for 290 the horizontal offset is -145 + 40 = -105.
    viewer.Grade = Engine::Ref<Engine::Image>(&Box(scene, "Grade", &body, Center, {-cellSize.x * 0.5f + 40, 36},
                                                   {48, 48}, Engine::UISprite::Circle(), grade));
    // As with abilities, the key follows the enumerator, here ITEM_..._NAME.
    Term(scene, "Name", &body, Top, {0, -20}, {cellSize.x - 20, 44}, "ITEM_" + std::string(EnumName(item)) + "_NAME",
         30, grade, true);
    viewer.Level = Engine::Ref<Engine::Text>(
        &Label(scene, "Level", &body, Bottom, {-20, 90}, {cellSize.x - 80, 40}, "", 30, Palette::Text, true));
    Box(scene, "ProgressBack", &body, Bottom, {0, 60}, {cellSize.x - 50, 20}, Engine::UISprite::Rounded(11),
        WithAlpha(grade, 0.25f));
    // Has the same place and size as ProgressBack, so the dim bar shows where the bright one is
    // not filled.
    Engine::Image& progress =
        Box(scene, "Progress", &body, Bottom, {0, 60}, {cellSize.x - 50, 20}, Engine::UISprite::Rounded(10), grade);
    // Needed for the viewer's FillAmount to have an effect; the value runs from 0 for empty to 1
    // for full.
    progress.Type = Engine::Image::ImageType::Filled;
    viewer.Progress = Engine::Ref<Engine::Image>(&progress);
    viewer.Counter = Engine::Ref<Engine::Text>(
        &Label(scene, "Counter", &body, {1.0f, 0.0f}, {-24, 90}, {70, 40}, "", 28, Palette::TextDim));
    // Same size as the selector but a separate object, because a cell can be selected and equipped
    // at the same time.
    Engine::Image& equipped = Box(scene, "EquipFrame", &body, Center, {}, cellSize + Engine::Vec2{30, 30},
                                  Engine::UISprite::Rounded(40), WithAlpha(Palette::Lime, 0.3f));
    equipped.Blend = Engine::BlendMode::Additive;
    equipped.Owner().SetActive(false);
    viewer.EquipFrame = Engine::Ref<Engine::GameObject>(&equipped.Owner());
    // The viewer shows or hides the whole badge object, so a GameObject reference is kept instead
    // of an image.
    viewer.IssueBadge = Engine::Ref<Engine::GameObject>(&Badge(scene, &body, {-20, -20}));

    // The panel itself is the tap target for selecting the cell; the info and equip buttons below
    // are separate buttons on top of it.
    Engine::Button& tap = body.Owner().AddComponent<Engine::Button>();
    Engine::Ref<ItemSlotElement> ref(&element);
    tap.OnClick.AddListener(&tap, [ref] {
        if (ItemSlotElement* e = ref.Get()) e->OnClickItem();
    });
    // The detail popup of this cell's item: the cell becomes the selected one first.
    Engine::Button& info = NeonButton(scene, "InfoButton - " + std::string(EnumName(item)), &body, {1.0f, 1.0f},
                                      {-12, -12}, {64, 64}, "", grade, false);
    Label(scene, "Mark", info.Owner().GetComponent<Engine::RectTransform>(), Center, {}, {64, 64}, "i", 40, grade,
          true);
    info.OnClick.AddListener(&info, [ref] {
        if (ItemSlotElement* e = ref.Get()) e->OnClickInfo();
    });
    // Equips an owned item, or releases it when it is the equipped one.
    Engine::Button& equip =
        NeonButton(scene, "EquipButton", &body, Bottom, {0, -26}, {200, 60}, "", Palette::Lime, true, 30);
    Engine::Text& caption = Term(scene, "Caption", equip.Owner().GetComponent<Engine::RectTransform>(), Center, {},
                                 {200, 60}, "UPGRADE_EQUIP", 30, Palette::Night, true);
    // The viewer needs the localized component rather than the text, since it switches the term
    // between equip and release.
    viewer.EquipCaption = Engine::Ref<Engine::LocalizedText>(caption.Owner().GetComponent<Engine::LocalizedText>());
    equip.OnClick.AddListener(&equip, [ref] {
        ItemSlotElement* e = ref.Get();
        // Checked at the moment of the press and ahead of the branch, so a cell that is not
        // interactable can neither equip nor release.
        if (!e || !e->Cell.EquipInteractable) return;
        // Asks the shared state instead of the caption, which is only redrawn once per frame.
        if (HyperManager::IsEquipped(e->SlotItem)) {
            e->OnClickRelease();
        } else {
            e->OnClickEquip();
        }
    });
    return element;
}

// A gold or gem counter like the lobby's, for purchases and level-ups made here.
void BuildCounter(Engine::Scene& scene, Engine::RectTransform* parent, EPayment currency, float x) {
    // Every currency other than gold gets the gem name, colour and icon; a third currency would
    // need its own case here.
    const bool gold = currency == EPayment::Gold;
    const Engine::Color accent = gold ? Palette::Gold : Palette::Gem;
    Engine::Image& pill = Box(scene, gold ? "GoldCounter" : "GemCounter", parent, Top, {x, -40}, {400, 104},
                              Engine::UISprite::Rounded(52), WithAlpha(accent, 0.85f));
    // Leaves a rim of 4 units all round: 400 against 392 and 104 against 96, with the corner
    // radius smaller by the same 4.
    Box(scene, "Inner", &pill.Rect(), Center, {}, {392, 96}, Engine::UISprite::Rounded(48), Palette::Panel);
    Engine::Image& icon = Box(scene, "Icon", &pill.Rect(), {0.0f, 0.5f}, {24, 0}, {64, 64},
                              gold ? Engine::UISprite::Circle() : Engine::UISprite::Rounded(12), accent);
    // A rounded square turned by 45 degrees reads as a diamond, so the gem needs no sprite of its
    // own.
    if (!gold) icon.GetTransform().SetLocalEulerAngles({0, 0, 45});
    Engine::Text& amount =
        Label(scene, "Amount", &pill.Rect(), Center, {36, 0}, {280, 90}, "0", 54, Palette::Text, true);
    // Right alignment keeps the last digit in place while the number grows.
    amount.Alignment = Engine::TextAnchor::MiddleRight;
    auto& counter = pill.Owner().AddComponent<CurrencyCounterElement>();
    counter.Currency = currency;
    counter.Amount = Engine::Ref<Engine::Text>(&amount);
}

// The skin tab: arrows, the index, and the board with the buy button; the floor lies far from the playfield
// and its camera draws it only while this tab is shown.
Engine::RectTransform& BuildSkinView(Engine::Scene& scene, Engine::RectTransform& root) {
    Engine::RectTransform& view = Element(scene, "SkinView", &root, Top, {0, -495}, {1300, 1900});
    // Built without a parent: the floor is part of the world, not of the canvas, so hiding the
    // view does not hide it. The board gets its own reference to it below.
    Engine::GameObject& floor = BuildBallSkinFloor(scene, nullptr);
    floor.GetTransform().SetPosition({1000.0f, 0.0f, 0.0f});
    auto& selector = view.Owner().AddComponent<BallSkinSelectorController>();
    selector.BallCam = Engine::Ref<BallSkinCameraController>(floor.GetComponentInChildren<BallSkinCameraController>());
    // Drawn over the main camera while the tab shows the floor.
    if (auto* camera = floor.GetComponentInChildren<Engine::Camera>()) camera->Depth = 5;
    // Starts switched off together with the view; otherwise its camera, with depth 5, would draw
    // before the tab was ever opened.
    floor.SetActive(false);
    auto& board = view.Owner().AddComponent<BallSkinBoardViewer>();
    board.Selector = Engine::Ref<BallSkinSelectorController>(&selector);
    board.Floor = Engine::Ref<Engine::GameObject>(&floor);

    board.IndexNavi = Engine::Ref<Engine::Text>(
        &Label(scene, "IndexNavi", &view, Top, {0, -40}, {600, 80}, "", 52, Palette::Gold, true));
    // One weak link to the board is shared by the arrow and buy handlers, each of which checks it
    // before the call.
    Engine::Ref<BallSkinBoardViewer> ref(&board);
    Engine::Button& left =
        NeonButton(scene, "LeftButton", &view, {0.0f, 0.5f}, {40, 150}, {150, 150}, "", Palette::Gold, false);
    Label(scene, "Arrow", left.Owner().GetComponent<Engine::RectTransform>(), Center, {}, {150, 150}, "<", 80,
          Palette::Gold, true);
    left.OnClick.AddListener(&left, [ref] {
        if (BallSkinBoardViewer* b = ref.Get()) b->OnClickLeft();
    });
    Engine::Button& right =
        NeonButton(scene, "RightButton", &view, {1.0f, 0.5f}, {-40, 150}, {150, 150}, "", Palette::Gold, false);
    Label(scene, "Arrow", right.Owner().GetComponent<Engine::RectTransform>(), Center, {}, {150, 150}, ">", 80,
          Palette::Gold, true);
    right.OnClick.AddListener(&right, [ref] {
        if (BallSkinBoardViewer* b = ref.Get()) b->OnClickRight();
    });

    Engine::Image& panel = NeonPanel(scene, "InfoBoard", &view, Bottom, {0, -150}, {1100, 330}, Palette::Gold, 50);
    // Name and status are left blank here; the board holds the references through which they can
    // be filled.
    board.BallName = Engine::Ref<Engine::Text>(
        &Label(scene, "BallName", &panel.Rect(), Center, {0, 90}, {1000, 90}, "", 64, Palette::Gold, true));
    board.Status = Engine::Ref<Engine::Text>(
        &Label(scene, "Status", &panel.Rect(), Center, {0, 0}, {1000, 70}, "", 44, Palette::TextDim));
    Engine::Button& buy =
        NeonButton(scene, "BuyButton", &panel.Rect(), Center, {0, -100}, {420, 110}, "", Palette::Gold, true);
    Term(scene, "Caption", buy.Owner().GetComponent<Engine::RectTransform>(), Center, {}, {400, 110}, "SKIN_GET", 52,
         Palette::Night, true);
    buy.OnClick.AddListener(&buy, [ref] {
        if (BallSkinBoardViewer* b = ref.Get()) b->OnClickBuy();
    });
    // Refers to the whole button object, so that caption and face can be shown or hidden as one.
    board.BuyButton = Engine::Ref<Engine::GameObject>(&buy.Owner());
    // Stays hidden until the skin tab is clicked; the tab controller hides it again through
    // OtherViews.
    view.Owner().SetActive(false);
    return view;
}

}  // namespace

// Puts the screen together in dependency order: the views first, then the tabs that refer to them,
// then the manager that refers to both. The returned object is the root registered with the UI
// flow.
Engine::GameObject& BuildHyperView(Engine::Scene& scene, Engine::RectTransform* canvas) {
    Engine::RectTransform& root = Stretch(scene, std::string(HyperViewNames::Hyper), canvas);
    // The backdrop hides the world behind the tabs; the skin tab lets the floor camera's picture through.
    Engine::RectTransform& backdrop = Stretch(scene, "Backdrop", &root);
    // Covers the whole canvas in an opaque colour, which is why the skin tab has to switch it off.
    backdrop.Owner().AddComponent<Engine::Image>().Tint = Palette::Night;

    // The two pills are 400 wide and sit at -230 and 230, leaving 60 units between them.
    BuildCounter(scene, &root, EPayment::Gold, -230);
    BuildCounter(scene, &root, EPayment::Gem, 230);
    Engine::Image& header = NeonPanel(scene, "Header", &root, Top, {0, -170}, {1240, 190}, Palette::Lime, 60);
    Term(scene, "Title", &header.Rect(), Center, {}, {1140, 130}, "VIEW_HYPER_TITLE", 84, Palette::Lime, true);

    Engine::RectTransform& abilityView = Element(scene, "AbilityView", &root, Top, {0, -500}, {1300, 1300});
    Engine::RectTransform& itemView = Element(scene, "ItemView", &root, Top, {0, -495}, {1300, 1900});
    // Matches the controller's default FirstDisplay, the ability tab.
    itemView.Owner().SetActive(false);

    // The three tabs share this shape and differ in position, colour and term. Steps of 420 with a
    // width of 380 leave 40 units between neighbours.
    const auto tabButton = [&](const char* name, float x, Engine::Color accent, const char* term) -> Engine::Button& {
        Engine::Button& button = NeonButton(scene, name, &root, Top, {x, -370}, {380, 120}, "", accent, true, 48);
        Term(scene, "Caption", button.Owner().GetComponent<Engine::RectTransform>(), Center, {}, {360, 120}, term, 48,
             Palette::Night, true);
        return button;
    };
    Engine::Button& abilityTab = tabButton("AbilityTab", -420, Palette::Cyan, "UPGRADE_TAB_ABILITIES");
    Engine::Button& itemTab = tabButton("ItemTab", 0, Palette::Magenta, "UPGRADE_TAB_ITEMS");
    Engine::Button& skinTab = tabButton("SkinTab", 420, Palette::Gold, "UPGRADE_TAB_SKINS");
    Engine::RectTransform& skinView = BuildSkinView(scene, root);
    // References are copied into the click handler below, since the locals they are made from end
    // with this function.
    Engine::Ref<Engine::GameObject> skinViewRef(&skinView.Owner());
    Engine::Ref<Engine::GameObject> abilityViewRef(&abilityView.Owner());
    Engine::Ref<Engine::GameObject> itemViewRef(&itemView.Owner());
    Engine::Ref<Engine::GameObject> backdropRef(&backdrop.Owner());
    // The skin tab is not one of the TabGroups, so it switches the views itself and leaves
    // FirstDisplay alone: enabling the screen again returns to the last ability or item tab.
    skinTab.OnClick.AddListener(&skinTab, [skinViewRef, abilityViewRef, itemViewRef, backdropRef] {
        // The backdrop goes off along with the two views, or it would cover the floor camera's
        // picture.
        for (const auto& other : {abilityViewRef, itemViewRef, backdropRef}) {
            if (Engine::GameObject* view = other.Get()) view->SetActive(false);
        }
        if (Engine::GameObject* view = skinViewRef.Get()) view->SetActive(true);
    });
    // Tabs grey out and fade when not chosen; the controller keeps the chosen one across shows.
    auto& tabs = root.Owner().AddComponent<HyperTabController>();
    // Gives a button what TabButton works with, a grayscale and a canvas group, and lists it with
    // its view. A tab left out of this list is ignored by HyperTabController::Select.
    const auto addTab = [&](Engine::Button& button, EUpgradable upgradable, Engine::RectTransform& view) {
        auto& tab = button.Owner().AddComponent<TabButton>();
        tab.Grayscale = Engine::Ref<Engine::UIGrayscale>(&button.Owner().AddComponent<Engine::UIGrayscale>());
        tab.Group = Engine::Ref<Engine::CanvasGroup>(&button.Owner().AddComponent<Engine::CanvasGroup>());
        tabs.TabGroups.push_back(
            {upgradable, Engine::Ref<TabButton>(&tab), Engine::Ref<Engine::GameObject>(&view.Owner())});
        return Engine::Ref<TabButton>(&tab);
    };
    // These two entries undo the skin tab's click: choosing a listed tab hides the skin view and
    // brings the backdrop back.
    tabs.OtherViews.push_back(skinViewRef);
    tabs.Backdrop = backdropRef;
    addTab(abilityTab, EUpgradable::Ability, abilityView);
    // This handle is kept because the manager sends it with the tab event when the lobby asks for
    // the item tab.
    const Engine::Ref<TabButton> itemTabRef = addTab(itemTab, EUpgradable::Item, itemView);

    Engine::Button& back =
        NeonButton(scene, "BackButton", &root, Bottom, {0, 150}, {720, 150}, "COMMON_BACK", Palette::Cyan, true, 60);
    back.OnClick.AddListener(&back, [] { Engine::UIFlow::Send(LobbyViewNames::BackToLobby); });

    // Created without a parent rather than under the root, so hiding the view does not deactivate
    // the manager.
    Engine::GameObject& managerObject = scene.CreateObject("HyperManager");
    auto& manager = managerObject.AddComponent<HyperManager>();
    // With the makers set below, the roots are only the fallback parents for bare rows and cells.
    manager.AbilityRoot = Engine::Ref<Engine::GameObject>(&abilityView.Owner());
    manager.ItemRoot = Engine::Ref<Engine::GameObject>(&itemView.Owner());
    manager.ItemTabButton = itemTabRef;
    // Sits on the skin tab's button; the manager switches it whenever UpdateBallSkinPossession is
    // raised.
    Engine::GameObject& skinBadge = Badge(scene, skinTab.Owner().GetComponent<Engine::RectTransform>(), {-20, -20});
    skinBadge.SetName("SkinIssueBadge");
    manager.SkinIssueBadge = Engine::Ref<Engine::GameObject>(&skinBadge);
    // Must be set before the size is copied for the cell maker and before the manager's first show
    // asks the layout for positions.
    manager.ItemSlotLayout.CellSize = {290, 290};
    manager.ItemSlotLayout.Space = {16, 16};
    Engine::Scene* scenePtr = &scene;
    Engine::RectTransform* abilityList = &abilityView;
    Engine::RectTransform* grid = &itemView;
    // Captures plain pointers by value, since the reference parameters end with this call; the
    // scene and the list must still exist when the manager's Initialize runs the maker.
    manager.MakeAbilityRow = [scenePtr, abilityList](EAbility ability, int index) -> AbilitySlotElement& {
        return BuildAbilityRow(*scenePtr, abilityList, ability, index);
    };
    // The maker gets a copy, so changing CellSize later moves no size into cells: the layout and
    // this value have to agree from the start.
    const Engine::Vec2 cellSize = manager.ItemSlotLayout.CellSize;
    // The index goes unused because the position already reflects it; Initialize writes it into
    // the slot afterwards.
    manager.MakeItemCell = [scenePtr, grid, cellSize](EItem item, int, Engine::Vec2 at) -> ItemSlotElement& {
        return BuildItemCell(*scenePtr, grid, item, at, cellSize);
    };

    // The flow may hold its bindings longer than the manager lives, so both look it up through
    // this reference and do nothing once it is gone.
    Engine::Ref<HyperManager> self(&manager);
    Engine::UIFlow& flow = Engine::UIFlow::Current();
    flow.Bind(std::string(HyperViewNames::RunBinding), [self] {
        if (HyperManager* m = self.Get()) m->Run();
    });
    flow.Bind(std::string(HyperViewNames::ShowFinishBinding), [self] {
        if (HyperManager* m = self.Get()) m->OnShowFinish();
    });
    // Uses the same name as the root object, so the flow's view name and the scene tree stay in
    // step.
    flow.RegisterView(std::string(HyperViewNames::Hyper), root.Owner());
    return root.Owner();
}

}  // namespace Quorvel
