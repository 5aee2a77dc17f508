/*
 * Builds the leaderboard popup's widgets in code and stores references to them in the popup's
 * fields, where LeaderboardPopup later fills and recolours them. The popup gets its board ids and
 * colours first, then its tabs, title, rows, status line and close button. Last of all the manager
 * receives the popup, without which its ShowLeaderboard does nothing.
 */
#include "services/LeaderboardViewBuilder.h"

#include <string>

#include "fx/ViewBuilderKit.h"
#include "platform/core/GameObject.h"
#include "services/LeaderboardManager.h"
#include "services/LeaderboardPopup.h"
#include "ui/PopupManager.h"
#include "ui/PopupViewBuilder.h"

namespace Quorvel {

namespace {

using namespace ViewBuilderKit;
using Engine::Vec2;

constexpr Vec2 PanelSize{1240, 2240};
constexpr float RowHeight = 132.0f;
// Rows are placed from the panel's centre, y growing upwards: row i sits at 520 - 132 * i, so the
// tenth is at -668.
constexpr float FirstRowY = 520.0f;

void BuildTabs(Engine::Scene& scene, Engine::Image& panel, LeaderboardPopup& popup) {
    const LeaderboardIds& ids = popup.Boards;
    constexpr float width = 150.0f;
    constexpr float gap = 12.0f;
    for (int i = 0; i < 7; ++i) {
        const bool score = i == 0;
        const std::string name = score ? "HighScoreTab" : "Chapter" + std::to_string(i) + "Tab";
        // Centres the seven tabs on the panel: the step is 162, so x runs from -486 to 486. With
        // half a tab added the strip reaches 561, inside the panel's half width of 620; a wider
        // tab or an eighth one needs this checked again.
        const float x = (static_cast<float>(i) - 3.0f) * (width + gap);
        Engine::Button& tab = NeonButton(scene, name, &panel.Rect(), Top, {x, -250}, {score ? width : width, 110},
                                         score ? "LEADERBOARD_TAB_SCORE" : "", Palette::Cyan, true, 38);
        // Chapter tabs have an empty button caption and get their digit from this child label
        // instead.
        if (!score)
            Label(scene, "Number", tab.Owner().GetComponent<Engine::RectTransform>(), Center, {}, {width, 110},
                  std::to_string(i), 54, Palette::Night, true);
        // TimeAttack is indexed by the chapter number itself, 1 to 6, so it needs at least seven
        // entries; entry 0 is not used here.
        popup.Tabs.push_back(
            {score ? ids.HighScore : ids.TimeAttack[static_cast<std::size_t>(i)], Engine::Ref<Engine::Button>(&tab)});
    }
}

void BuildRows(Engine::Scene& scene, Engine::Image& panel, LeaderboardPopup& popup) {
    for (int i = 0; i < LeaderboardPopup::ShownRows; ++i) {
        const float y = FirstRowY - static_cast<float>(i) * RowHeight;
        Engine::Image& back =
            Box(scene, "Row" + std::to_string(i + 1), &panel.Rect(), Center, {0, y},
                {PanelSize.x - 100, RowHeight - 14}, Engine::UISprite::Rounded(30), WithAlpha(Palette::Cyan, 0.07f));
        // The row's texts are children of its background, so switching that one object on or off
        // shows or hides the whole row.
        Engine::RectTransform& rect = back.Rect();
        LeaderboardPopup::Row row;
        row.Object = Engine::Ref<Engine::GameObject>(&back.Owner());
        row.Back = Engine::Ref<Engine::Image>(&back);
        row.Rank = Engine::Ref<Engine::Text>(
            &Label(scene, "Rank", &rect, {0.0f, 0.5f}, {70, 0}, {100, 100}, "", 56, Palette::Gold, true));
        // Name and date share the same x and width, so their left-aligned texts start at one edge,
        // the name above the row's middle and the date below it.
        Engine::Text& name = Label(scene, "Name", &rect, {0.0f, 0.5f}, {390, 16}, {480, 70}, "", 46, Palette::Text);
        name.Alignment = Engine::TextAnchor::MiddleLeft;
        Engine::Text& date = Label(scene, "Date", &rect, {0.0f, 0.5f}, {390, -34}, {480, 46}, "", 32, Palette::TextDim);
        date.Alignment = Engine::TextAnchor::MiddleLeft;
        Engine::Text& value =
            Label(scene, "Value", &rect, {1.0f, 0.5f}, {-230, 0}, {420, 90}, "", 58, Palette::Text, true);
        value.Alignment = Engine::TextAnchor::MiddleRight;
        row.Name = Engine::Ref<Engine::Text>(&name);
        row.Date = Engine::Ref<Engine::Text>(&date);
        row.Value = Engine::Ref<Engine::Text>(&value);
        back.Owner().SetActive(false);
        // Fill puts entry i into Rows[i], so the rows must be added from top to bottom.
        popup.Rows.push_back(row);
    }
}

}  // namespace

LeaderboardPopup& BuildLeaderboardPopup(Engine::Scene& scene, Engine::RectTransform* popupCanvas,
                                        LeaderboardManager& manager) {
    PopupFrameParts frame = BuildPopupFrame(scene, LeaderboardManager::PopupName, popupCanvas, PanelSize, Palette::Gold,
                                            "POPUP_LEADERBOARD_TITLE");
    LeaderboardPopup& popup = frame.Root.AddComponent<LeaderboardPopup>();
    popup.PopupName = LeaderboardManager::PopupName;
    // Must come before BuildTabs, which copies the board ids out of the popup into the tabs.
    popup.Boards = manager.Boards;
    popup.Accent = Palette::Gold;
    popup.Dim = Palette::TextDim;
    // The name must be the one ShowLeaderboard passes to PopupManager::ShowPopup.
    PopupManager::Register(LeaderboardManager::PopupName, frame.Root);

    BuildTabs(scene, frame.Panel, popup);
    Engine::Text& title = Label(scene, "BoardTitle", &frame.Panel.Rect(), Top, {0, -385}, {PanelSize.x - 120, 90}, "",
                                56, Palette::Gold, true);
    popup.BoardTitle = Engine::Ref<Engine::Text>(&title);
    BuildRows(scene, frame.Panel, popup);
    // This text covers y 100 to 300, the same area as the third and fourth rows. They do not clash
    // because LoadBoard hides the rows before it shows a message, and Fill shows rows only with an
    // empty status.
    Engine::Text& status = Label(scene, "Status", &frame.Panel.Rect(), Center, {0, 200}, {PanelSize.x - 160, 200}, "",
                                 48, Palette::TextDim);
    status.LineSpacing = 1.25f;
    popup.Status = Engine::Ref<Engine::Text>(&status);
    popup.CloseButton =
        Engine::Ref<Engine::Button>(&NeonButton(scene, "CloseButton", &frame.Panel.Rect(), Bottom, {0, 130}, {560, 150},
                                                "COMMON_CLOSE", Palette::Gold, true, 60));
    manager.Popup = Engine::Ref<LeaderboardPopup>(&popup);
    return popup;
}

}  // namespace Quorvel
