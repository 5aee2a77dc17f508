/*
 * Builds the lobby's whole widget tree in code and wires it to a LobbyManager. BuildLobbyView
 * creates the manager first, because the section builders write references to their widgets into
 * its fields as they go. The sections run from back to front: background and drag area, top bar,
 * chapter selectors, then the bottom row and menu bar. Some buttons send a UI flow message
 * directly, while others are only handed to a manager. At the end the view is registered with the
 * UI flow under its name.
 */
#include "ui/LobbyViewBuilder.h"

#include <string>

#include "content/ChapterSkinData.h"
#include "content/CurrencySkinLibrary.h"
#include "content/LeaderboardIds.h"
#include "content/Library.h"
#include "events/UIFlowMessage.h"
#include "fx/IconPainter.h"
#include "fx/ViewBuilderKit.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UIFlow.h"
#include "platform/ui/UIGradient.h"
#include "progression/QuestViewBuilder.h"
#include "progression/RankPassViewBuilder.h"
#include "services/LeaderboardManager.h"
#include "ui/ChapterFrameGlower.h"
#include "ui/HiddenGrantTapArea.h"
#include "ui/IssueCheckManager.h"
#include "ui/LastChapterGlower.h"
#include "ui/LobbyDragArea.h"
#include "ui/LobbyManager.h"
#include "ui/UIBackTileLightBar.h"

namespace Quorvel {
namespace {

using namespace ViewBuilderKit;
using Engine::Vec2;

// Layout of the 1440 x 2960 canvas. An element anchored to the top or bottom
// edge is placed by its own top or bottom edge.
constexpr float SelectorTop = -520.0f;
// Card width and spacing add up to a pitch of 400 units, so the 1440-wide strip shows about three
// and a half cards at once.
constexpr Vec2 CardSize{360.0f, 440.0f};
constexpr float CardSpacing = 40.0f;

// Falls back to cyan both when no skin library is present and when the library has no entry for
// the chapter, so a card can be built without content.
Engine::Color ChapterColor(EChapter chapter) {
    if (Library::Has<ChapterSkinLibrary>()) {
        if (const ChapterSkinData* skin = Library::ChapterSkin().Get(chapter)) return skin->ChapterSelectorColor;
    }
    return Palette::Cyan;
}

// The listener runs long after this call, so it keeps its own string; the view passed in may no
// longer be valid by then.
void SendOnClick(Engine::Button& button, std::string_view message) {
    button.OnClick.AddListener(&button, [m = std::string(message)] { Engine::UIFlow::Send(m); });
}

// Assembles the lock from plain shapes and leaves it in the closed state. The returned element
// sits on the padlock's root and holds references to the body, the hook and the opened ring, the
// parts that differ between locked and open.
PadlockElement& BuildPadlock(Engine::Scene& scene, Engine::RectTransform* parent) {
    Engine::RectTransform& root = Element(scene, "Padlock", parent, Center, {0, -20}, {200, 240});
    // Dim the locked card under the lock.
    Box(scene, "Shade", &root, Center, {0, 20}, CardSize - Vec2{12, 12}, Engine::UISprite::Rounded(40),
        WithAlpha(Palette::Night, 0.78f));
    // The hook has a holder of its own, so HookClosedPosition is measured from the holder's middle
    // and not from the whole padlock.
    Engine::RectTransform& hookHolder = Element(scene, "HookHolder", &root, Center, {0, 100}, {120, 120});
    Engine::Image& hook = Box(scene, "Hook", &hookHolder, Center, PadlockElement::HookClosedPosition, {104, 104},
                              Engine::UISprite::Ring(16), Palette::TextDim);
    Engine::Image& body =
        Box(scene, "Body", &root, Center, {0, -30}, {150, 120}, Engine::UISprite::Rounded(24), Palette::TextDim);
    Box(scene, "Keyhole", &body.Rect(), Center, {0, 8}, {26, 26}, Engine::UISprite::Circle(), Palette::Night);
    Box(scene, "KeySlot", &body.Rect(), Center, {0, -16}, {12, 36}, Engine::UISprite::Rounded(6), Palette::Night);
    Engine::Image& opened =
        Box(scene, "Opened", &root, Center, {0, 10}, {150, 150}, Engine::UISprite::Ring(18), Palette::Text);
    // Hidden from the start; otherwise the ring of the opened state would lie over the closed
    // lock.
    opened.Owner().SetActive(false);
    PadlockElement& padlock = root.Owner().AddComponent<PadlockElement>();
    padlock.Body = Engine::Ref<Engine::GameObject>(&body.Owner());
    padlock.Hook = Engine::Ref<Engine::RectTransform>(&hook.Rect());
    padlock.Opened = Engine::Ref<Engine::Image>(&opened);
    return padlock;
}

// Builds one card for either selector strip. The order of creation is the layering: glow, face
// with its texts, then the padlock over everything. The scene owns the card, so callers keep a Ref
// to the returned button.
StartChapterButton& BuildChapterCard(Engine::Scene& scene, Engine::RectTransform* content, EChapter chapter) {
    const Engine::Color accent = ChapterColor(chapter);
    // The enumerator's value serves as both the object name and the printed number, so renumbering
    // EChapter changes what the player reads.
    const int number = static_cast<int>(chapter);
    Engine::RectTransform& card =
        Element(scene, "Chapter" + std::to_string(number), content, {0.0f, 0.5f}, {}, CardSize);
    // The selection glow sits behind the card and breathes.
    Engine::Image& glow = Box(scene, "Glow", &card, Center, {}, CardSize + Vec2{56, 56}, Engine::UISprite::Rounded(70),
                              WithAlpha(accent, 0.9f));
    glow.Blend = Engine::BlendMode::Additive;
    // The special glow is tied to Chapter6 by name; a chapter added after it would get the
    // ordinary one until this test is changed.
    if (chapter == EChapter::Chapter6)
        glow.Owner().AddComponent<LastChapterGlower>();
    else
        glow.Owner().AddComponent<ChapterFrameGlower>();
    // A new card starts unselected. The StartChapterButton receives the glow object below so that
    // it can be switched on later.
    glow.Owner().SetActive(false);
    Engine::Image& face = NeonPanel(scene, "Face", &card, Center, {}, CardSize, accent, 44);
    Engine::Image& gloss = Box(scene, "Gloss", &face.Rect(), Top, {0, -10}, {CardSize.x - 30, 150},
                               Engine::UISprite::Rounded(36), WithAlpha(accent, 0.22f));
    auto& shine = gloss.Owner().AddComponent<Engine::UIGradient>();
    shine.Color1 = Engine::Color::White();
    shine.Color2 = WithAlpha(Engine::Color::White(), 0.0f);
    // Chapter0 is the tutorial, so its card shows words where the others show a number.
    if (chapter == EChapter::Chapter0) {
        Term(scene, "Title", &face.Rect(), Center, {0, 60}, {320, 110}, "LOBBY_TUTORIAL", 58, accent, true);
        Term(scene, "Caption", &face.Rect(), Center, {0, -80}, {320, 110}, "LOBBY_TUTORIAL_DESC", 38, Palette::TextDim);
    } else {
        Label(scene, "Number", &face.Rect(), Center, {0, 50}, {320, 220}, std::to_string(number), 190, accent, true);
        Term(scene, "Caption", &face.Rect(), Bottom, {0, 70}, {320, 70}, "NOUN_CHAPTER", 44, Palette::TextDim, true);
    }
    auto& button = card.Owner().AddComponent<Engine::Button>();
    // The button sits on the card's root, while the graphic it acts on is the face, a child.
    button.TargetGraphic = Engine::Ref<Engine::Graphic>(&face);
    auto& chapterButton = card.Owner().AddComponent<StartChapterButton>();
    chapterButton.Chapter = chapter;
    chapterButton.Glow = Engine::Ref<Engine::GameObject>(&glow.Owner());
    chapterButton.Padlock = Engine::Ref<PadlockElement>(&BuildPadlock(scene, &card));
    return chapterButton;
}

// A horizontal strip of chapter cards; the padding lets the first and the last card sit in the middle.
Engine::ScrollView& BuildSelector(Engine::Scene& scene, Engine::RectTransform* parent, const char* name) {
    // The strip hangs from y = -520 and is 560 high, so it ends at -1080. A card of 440 leaves 60
    // units above and below, enough for the glow, which reaches 28 beyond the card on each side.
    Engine::RectTransform& viewport = Element(scene, name, parent, Top, {0, SelectorTop}, {1440, 560});
    viewport.Pivot = {0.5f, 1.0f};
    // A fully clear image gives the strip a surface for pointer input, so a drag can also begin in
    // the gaps between cards.
    Engine::Image& hit = viewport.Owner().AddComponent<Engine::Image>();
    hit.Tint = Engine::Color::Clear();
    Engine::RectTransform& content = Engine::RectTransform::Create(scene, "Content", &viewport);
    // Anchored to the left edge and stretched to the strip's height, with the pivot on the left,
    // so the content grows to the right as it gets wider.
    content.AnchorMin = {0.0f, 0.0f};
    content.AnchorMax = {0.0f, 1.0f};
    content.Pivot = {0.0f, 0.5f};
    content.SizeDelta = {1440.0f, 0.0f};
    auto& layout = content.Owner().AddComponent<Engine::HorizontalLayoutGroup>();
    // (1440 - 360) / 2 = 540. The first card's middle is then at 540 + 180 = 720, half the strip,
    // and scrolling by 400 brings the next card there.
    const float side = (1440.0f - CardSize.x) * 0.5f;
    layout.Padding = {side, side, 0, 0};
    layout.Spacing = CardSpacing;
    layout.ChildAlignment = Engine::TextAnchor::MiddleLeft;
    // The width follows the layout, replacing the 1440 set above. Three cards give 540 + 3 * 360 +
    // 2 * 40 + 540 = 2240, which leaves 800 to scroll: two steps of 400.
    auto& fitter = content.Owner().AddComponent<Engine::ContentSizeFitter>();
    fitter.HorizontalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    auto& scroll = viewport.Owner().AddComponent<Engine::ScrollView>();
    scroll.Content = Engine::Ref<Engine::RectTransform>(&content);
    scroll.Vertical = false;
    scroll.Movement = Engine::ScrollView::MovementType::Clamped;
    return scroll;
}

void BuildTopBar(Engine::Scene& scene, Engine::RectTransform* view, LobbyManager& lobby) {
    Engine::RectTransform& bar = Element(scene, "TopBar", view, Top, {0, -40}, {1360, 150});
    // Gold comes first, then gems. The pills are 440 apart and 400 wide, so 40 units stay free
    // between them.
    for (int i = 0; i < 2; ++i) {
        const bool gold = i == 0;
        const Engine::Color accent = gold ? Palette::Gold : Palette::Gem;
        Engine::Image& pill = Box(scene, gold ? "Gold" : "Gem", &bar, {0.0f, 0.5f}, {230.0f + i * 440.0f, 0},
                                  {400, 104}, Engine::UISprite::Rounded(52), WithAlpha(accent, 0.85f));
        // Eight units smaller than the pill in both directions, which leaves a coloured rim of 4
        // all round.
        Box(scene, "Inner", &pill.Rect(), Center, {}, {392, 96}, Engine::UISprite::Rounded(48), Palette::Panel);
        Engine::Image& icon = Box(scene, "Icon", &pill.Rect(), {0.0f, 0.5f}, {56, 0}, {64, 64},
                                  gold ? Engine::UISprite::Circle() : Engine::UISprite::Rounded(12), accent);
        // Without the library or an entry for the currency, skin is null and the plain shape
        // stays: a circle for gold and, turned by 45 degrees below, a square standing on its
        // corner for gems.
        if (const CurrencySkinData* skin = Library::Has<CurrencySkinLibrary>()
                                               ? Library::CurrencySkin().Get(gold ? EPayment::Gold : EPayment::Gem)
                                               : nullptr) {
            // The painted icon brings its own colours, so the tint goes back to white; the accent
            // would otherwise stain it.
            icon.Sprite = IconPainter::Sprite(skin->MainIcon);
            icon.Rect().SizeDelta = {84, 84};
            icon.Tint = Engine::Color::White();
        } else if (!gold) {
            icon.GetTransform().SetLocalEulerAngles({0, 0, 45});
        }
        Engine::Text& amount =
            Label(scene, "Amount", &pill.Rect(), Center, {36, 0}, {280, 90}, "0", 54, Palette::Text, true);
        amount.Alignment = Engine::TextAnchor::MiddleRight;
        (gold ? lobby.GoldText : lobby.GemText) = Engine::Ref<Engine::Text>(&amount);
    }
    // Built with an empty label, since the icon is drawn from the two shapes below.
    Engine::Button& settings =
        NeonButton(scene, "SettingsButton", &bar, {1.0f, 0.5f}, {-70, 0}, {120, 120}, "", Palette::Cyan, false);
    Engine::RectTransform* face = settings.Owner().GetComponent<Engine::RectTransform>();
    Box(scene, "Cog", face, Center, {}, {64, 64}, Engine::UISprite::Ring(14), Palette::Cyan);
    Box(scene, "Hub", face, Center, {}, {20, 20}, Engine::UISprite::Circle(), Palette::Cyan);
    SendOnClick(settings, LobbyViewNames::ShowSettings);

    // The leaderboards, at the bar's left end: a podium of three bars.
    Engine::Button& boards =
        NeonButton(scene, "LeaderboardButton", &bar, {0.0f, 0.5f}, {40, 0}, {120, 120}, "", Palette::Gold, false);
    Engine::RectTransform* boardsFace = boards.Owner().GetComponent<Engine::RectTransform>();
    // Each entry is a bar's x offset and its height. Half the height minus 24 puts all feet on one
    // line: heights 30, 52 and 20 give middles at -9, 2 and -14, and the lower edge is at -24 each
    // time.
    const float bars[][2] = {{-22, 30}, {0, 52}, {22, 20}};
    for (const auto& b : bars) {
        Engine::Image& step = Box(scene, "Podium", boardsFace, Center, {b[0], b[1] * 0.5f - 24}, {20, b[1]},
                                  Engine::UISprite::Rounded(4), Palette::Gold);
        // The sum above places the bar's middle, so the pivot has to be the centre.
        step.Rect().Pivot = {0.5f, 0.5f};
    }
    // Lives on the lobby manager's object, which is not under the view, so hiding the view does
    // not switch it off.
    auto& leaderboard = lobby.Owner().AddComponent<LeaderboardManager>();
    leaderboard.LeaderboardButton = Engine::Ref<Engine::Button>(&boards);
    leaderboard.Boards = LeaderboardIds::LoadFromContent();
}

// Runs before the other sections, which puts the tile, the gradients and the drag area beneath all
// later widgets. Buttons therefore get a touch first, and the drag area takes what is left.
void BuildBackground(Engine::Scene& scene, Engine::RectTransform* view, LobbyManager& lobby) {
    Engine::RectTransform& back = Stretch(scene, "Background", view);
    Engine::Image& tile = back.Owner().AddComponent<Engine::Image>();
    // The tile is decoration and must not take touches.
    tile.RaycastTarget = false;
    tile.Tint = WithAlpha(Palette::Cyan, 0.3f);
    Engine::Image& top =
        Box(scene, "TopGradient", &back, Top, {0, 0}, {1440, 1100}, Engine::UISprite::Flat(), Engine::Color::White());
    top.Rect().Pivot = {0.5f, 1.0f};
    auto& topGradient = top.Owner().AddComponent<Engine::UIGradient>();
    // Color1 is the upper stop and Color2 the lower one, so the dark end lies at the screen's
    // edge. LobbyTileController animates Color2 here and Color1 of the bottom gradient, the two
    // inner stops; swapping the colours of either would make its fade work on the wrong end.
    topGradient.Color1 = Palette::Night;
    topGradient.Color2 = WithAlpha(Palette::Night, 0.0f);
    Engine::Image& bottom = Box(scene, "BottomGradient", &back, Bottom, {0, 0}, {1440, 1300}, Engine::UISprite::Flat(),
                                Engine::Color::White());
    bottom.Rect().Pivot = {0.5f, 0.0f};
    auto& bottomGradient = bottom.Owner().AddComponent<Engine::UIGradient>();
    bottomGradient.Color1 = WithAlpha(Palette::Night, 0.0f);
    bottomGradient.Color2 = Palette::Night;
    Engine::Image& bar = Box(scene, "LightBar", &back, Center, {-900, 0}, {260, 2960}, Engine::UISprite::Flat(),
                             WithAlpha(Palette::Cyan, 0.08f));
    bar.Blend = Engine::BlendMode::Additive;
    auto& barGradient = bar.Owner().AddComponent<Engine::UIGradient>();
    barGradient.Dir = Engine::UIGradient::Direction::Horizontal;
    barGradient.Color1 = WithAlpha(Engine::Color::White(), 0.0f);
    barGradient.Color2 = Engine::Color::White();
    auto& sweep = bar.Owner().AddComponent<UIBackTileLightBar>();
    // Both ends lie off screen. The canvas reaches 720 to each side and the bar is 260 wide, so at
    // 1000 its nearer edge is still at 870.
    sweep.StartPosition = {-1000, 0};
    sweep.EndPosition = {1000, 0};
    auto& controller = back.Owner().AddComponent<LobbyTileController>();
    controller.Tile = Engine::Ref<Engine::Image>(&tile);
    controller.TopGradient = Engine::Ref<Engine::UIGradient>(&topGradient);
    controller.BottomGradient = Engine::Ref<Engine::UIGradient>(&bottomGradient);
    controller.LightBar = Engine::Ref<UIBackTileLightBar>(&sweep);
    lobby.LobbyTile = Engine::Ref<LobbyTileController>(&controller);
    // Flicks anywhere that no button takes move the lobby ball.
    Engine::RectTransform& drag = Stretch(scene, "DragArea", view);
    Engine::Image& dragHit = drag.Owner().AddComponent<Engine::Image>();
    dragHit.Tint = Engine::Color::Clear();
    drag.Owner().AddComponent<LobbyDragArea>();
}

// Adds the titles, one card strip per game mode and the mode controls beneath them. Both strips
// occupy the same place, so just one of them may be active at a time.
void BuildSelectors(Engine::Scene& scene, Engine::RectTransform* view, LobbyManager& lobby) {
    Engine::Text& title =
        Term(scene, "Title", view, Top, {0, -230}, {1300, 160}, "LOBBY_TITLE", 132, Palette::Cyan, true);
    // The stage tester's hidden grant is bound to the title; a normal game has no tester, so it answers nothing.
    title.RaycastTarget = true;
    title.Owner().AddComponent<HiddenGrantTapArea>();
    Term(scene, "Subtitle", view, Top, {0, -395}, {1300, 70}, "LOBBY_SUBTITLE", 44, Palette::TextDim);

    Engine::ScrollView& normal = BuildSelector(scene, view, "NormalModeChapterHolder");
    for (const auto& entry : EnumEntries<EChapter>()) {
        StartChapterButton& button = BuildChapterCard(scene, normal.Content.Get(), entry.value);
        // Cards are stored in the order of the enum entries, which is also their order from left
        // to right.
        lobby.StartChapterButtons.push_back(Engine::Ref<StartChapterButton>(&button));
    }
    lobby.SelectorScroll = Engine::Ref<Engine::ScrollView>(&normal);
    lobby.NormalModeChapterHolder = Engine::Ref<Engine::GameObject>(&normal.Owner());

    Engine::ScrollView& timeAttack = BuildSelector(scene, view, "TimeAttackModeChapterHolder");
    for (const auto& entry : EnumEntries<EChapter>()) {
        // The tutorial has no time-attack card, so this list is one shorter than
        // StartChapterButtons and the same index means a different chapter in each.
        if (entry.value == EChapter::Chapter0) continue;
        StartChapterButton& button = BuildChapterCard(scene, timeAttack.Content.Get(), entry.value);
        lobby.TimeAttackChapters.push_back({entry.value, Engine::Ref<Engine::GameObject>(&button.Owner())});
    }
    lobby.TimeAttackChapterScrollRect = Engine::Ref<Engine::ScrollView>(&timeAttack);
    lobby.TimeAttackModeChapterHolder = Engine::Ref<Engine::GameObject>(&timeAttack.Owner());
    // The view starts in normal mode; with both strips active their cards would overlap.
    timeAttack.Owner().SetActive(false);

    // The label and the toggle share the line below the strip: the label spans x from -610 to 90
    // and the toggle from 180 to 620.
    Engine::Text& mode =
        Term(scene, "ModeLabel", view, Top, {-260, -1150}, {700, 110}, "MODE_NORMAL", 50, Palette::Text, true);
    mode.Alignment = Engine::TextAnchor::MiddleLeft;
    lobby.ModeLabel = Engine::Ref<Engine::Text>(&mode);
    Engine::Button& toggle = NeonButton(scene, "TimeAttackButton", view, Top, {400, -1130}, {440, 110},
                                        "LOBBY_MODE_SWITCH", Palette::Magenta, false, 44);
    // Starts hidden, so the mode cannot be switched before the lobby manager shows the button.
    toggle.Owner().SetActive(false);
    lobby.TimeAttackButton = Engine::Ref<Engine::Button>(&toggle);
    Term(scene, "FlickHint", view, Top, {0, -1330}, {1200, 60}, "LOBBY_FLICK_HINT", 38, Palette::TextDim);
}

// Stacks the lower part from the screen's bottom edge: the menu bar up to 240, START from 300 to
// 510 and the row of three from 570, with 60 units between the layers.
void BuildBottom(Engine::Scene& scene, Engine::RectTransform* view, LobbyManager& lobby) {
    // The row above START: the daily missions, the equipped item and the rank pass. The item frame shows no
    // text, so its name says what it is for.
    BuildMissionButton(scene, view, Bottom, {-490, 570}, {420, 170});
    BuildRankPassButton(scene, view, Bottom, {490, 570}, {420, 170});
    // The middle of the row spans x from -260 to 260. The neighbours, 420 wide and centred at 490
    // to either side, begin at 280, so the gaps are 20 units.
    Engine::RectTransform& item = Element(scene, "EquippedItem", view, Bottom, {0, 570}, {520, 170});
    Engine::Image& frame = Box(scene, "EquippedItemButton", &item, {0.0f, 0.5f}, {0, 0}, {140, 140},
                               Engine::UISprite::Ring(10), Palette::Gold);
    // The frame carries the button, so it has to accept touches.
    frame.RaycastTarget = true;
    Engine::Image& icon =
        Box(scene, "Icon", &frame.Rect(), Center, {}, {104, 104}, Engine::UISprite::Circle(), Palette::Text);
    Engine::Image& grade = Box(scene, "Grade", &frame.Rect(), {1.0f, 1.0f}, {-12, -12}, {44, 44},
                               Engine::UISprite::Circle(), Palette::Magenta);
    Term(scene, "Heading", &item, {0.0f, 0.5f}, {160, 36}, {360, 50}, "LOBBY_EQUIPPED_ITEM", 30, Palette::TextDim)
        .Alignment = Engine::TextAnchor::MiddleLeft;
    // Shows the "no item" term until the lobby manager fills in the equipped item.
    Engine::Text& name =
        Term(scene, "Name", &item, {0.0f, 0.5f}, {160, -24}, {360, 90}, "LOBBY_NO_ITEM", 36, Palette::Text, true);
    name.Alignment = Engine::TextAnchor::MiddleLeft;
    auto& itemButton = frame.Owner().AddComponent<Engine::Button>();
    // Sends the same message as the menu bar's upgrade button, so both lead to the same screen.
    SendOnClick(itemButton, UIFlowMessage::ToHyper);
    lobby.EquippedItemFrame = Engine::Ref<Engine::Image>(&frame);
    lobby.EquippedItemIcon = Engine::Ref<Engine::Image>(&icon);
    lobby.EquippedItemGrade = Engine::Ref<Engine::Image>(&grade);
    lobby.EquippedItemName = Engine::Ref<Engine::Text>(&name);

    Engine::Button& start = NeonButton(scene, "StartButton", view, Bottom, {0, 300}, {900, 210}, "LOBBY_NAVI_START",
                                       Palette::Cyan, true, 96);
    // No click is bound here, unlike the menu buttons: starting depends on the selected chapter,
    // which the lobby manager holds.
    lobby.StartButton = Engine::Ref<Engine::Button>(&start);

    // Menu bar: upgrade screen, home (here), shop.
    Engine::Image& menu = Box(scene, "MenuBar", view, Bottom, {0, 0}, {1440, 240}, Engine::UISprite::Flat(),
                              WithAlpha(Palette::Panel, 0.96f));
    // The bar takes touches itself; otherwise a flick between its buttons would reach the drag
    // area behind it.
    menu.RaycastTarget = true;
    Box(scene, "Edge", &menu.Rect(), Top, {0, 0}, {1440, 4}, Engine::UISprite::Flat(), WithAlpha(Palette::Cyan, 0.6f));
    struct MenuEntry {
        const char* name;
        const char* term;
        float x;
        Engine::Color accent;
        std::string_view message;
    };
    const MenuEntry entries[] = {
        {"HyperButton", "LOBBY_NAVI_UPGRADE", -470, Palette::Lime, UIFlowMessage::ToHyper},
        {"HomeButton", "LOBBY_NAVI_HOME", 0, Palette::Cyan, {}},
        {"ShopButton", "LOBBY_NAVI_SHOP", 470, Palette::Gold, UIFlowMessage::ToShop},
    };
    for (const MenuEntry& entry : entries) {
        // An empty message marks the screen the player is already on. That button gets the flag
        // START also has and no click listener.
        const bool here = entry.message.empty();
        Engine::Button& button = NeonButton(scene, entry.name, &menu.Rect(), Center, {entry.x, 0}, {400, 150},
                                            entry.term, entry.accent, here, 50);
        if (!here) SendOnClick(button, entry.message);
        // The sign of x decides which badge a button gets: left is the upgrade screen, right the
        // shop, and home at 0 has none. Moving an entry to the other side would swap the badges.
        if (entry.x < 0) {
            Engine::GameObject& badge = Badge(scene, button.Owner().GetComponent<Engine::RectTransform>(), {-36, -36});
            lobby.HyperButtonIssueBadge = Engine::Ref<Engine::GameObject>(&badge);
        } else if (entry.x > 0) {
            Engine::GameObject& badge = Badge(scene, button.Owner().GetComponent<Engine::RectTransform>(), {-36, -36});
            lobby.ShopButtonIssueBadge = Engine::Ref<Engine::GameObject>(&badge);
        }
    }
}

}  // namespace

// Creates the manager object outside the canvas and the view inside it, and returns the view. The
// cage is optional: with null the manager's Cage reference stays unset.
Engine::GameObject& BuildLobbyView(Engine::Scene& scene, Engine::RectTransform* canvas, Engine::Transform* cage) {
    Engine::GameObject& managerObject = scene.CreateObject("LobbyManager");
    LobbyManager& lobby = managerObject.AddComponent<LobbyManager>();
    if (cage) lobby.Cage = Engine::Ref<Engine::GameObject>(&cage->Owner());
    auto& issues = managerObject.AddComponent<IssueCheckManager>();

    Engine::RectTransform& view = Stretch(scene, std::string(LobbyViewNames::Lobby), canvas);
    BuildBackground(scene, &view, lobby);
    BuildTopBar(scene, &view, lobby);
    BuildSelectors(scene, &view, lobby);
    BuildBottom(scene, &view, lobby);
    // Has to come after BuildBottom, which creates the badge; copied earlier, the reference would
    // still be empty.
    issues.HyperMenuButtonIssueBadge = lobby.HyperButtonIssueBadge;
    Engine::UIFlow::Current().RegisterView(std::string(LobbyViewNames::Lobby), view.Owner());
    return view.Owner();
}

}  // namespace Quorvel
