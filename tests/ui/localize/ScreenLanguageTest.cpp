// The screens drawn in play and between runs speak the chosen language: in
// Korean the upgrade and result screens show Korean labels, and switching
// back to English rewrites the labels of a screen already shown.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "data/PlayDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Localization.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFlow.h"
#include "play/ResultViews.h"
#include "progression/HyperViewBuilder.h"
#include "progression/ItemSlotElement.h"
#include "ui/lobby/LobbyTestGame.h"

namespace Quorvel {
namespace {

// Depth-first search in child order: everything below one child is searched before the next child
// is looked at, so the first match need not be the shallowest. The starting transform itself is
// not tested, and null means no descendant has the name.
Engine::GameObject* FindDeep(Engine::Transform& from, std::string_view name) {
    for (Engine::Transform* child : from.Children()) {
        if (child->Owner().Name() == name) return &child->Owner();
        if (Engine::GameObject* found = FindDeep(*child, name)) return found;
    }
    return nullptr;
}

/// The text shown by the first label at or under `path` of the view `view` (path parts are object names, each
/// found anywhere below the previous one).
std::string Shown(Engine::Runtime& runtime, std::string_view view, std::initializer_list<std::string_view> path) {
    Engine::GameObject* at = runtime.GetScene().Find(view);
    for (std::string_view name : path) {
        if (!at) break;
        at = FindDeep(at->GetTransform(), name);
    }
    // Failures come back as text, so the comparison in the caller fails with a readable message
    // instead of a null access. The last path name is given whichever step failed: with AbilityTab
    // missing, {"AbilityTab", "Caption"} gives "<no Caption>".
    if (!at) return "<no " + std::string(path.size() ? *(path.end() - 1) : view) + ">";
    const Engine::Text* text = at->GetComponent<Engine::Text>();
    if (!text) text = at->GetComponentInChildren<Engine::Text>(true);
    return text ? text->Value : "<no text>";
}

class UILocalizeScreens : public ::testing::Test {
protected:
    void SetUp() override {
        // The saved player has to be in the directory before the game is constructed from it. A
        // failed assertion further down skips the test body, but TearDown still runs.
        Testing::WriteReturningPlayer(data.Path());
        game = std::make_unique<Testing::LobbyTestGame>(data.Path());
        ASSERT_TRUE(game->LobbyIsUp());
        ASSERT_TRUE(Engine::Localization::Current().SetLanguage("ko"));
    }
    void TearDown() override {
        // game is still null when SetUp stopped before creating it. The switch comes while the
        // game is alive, as the members are destroyed after TearDown.
        if (game) Engine::Localization::Current().SetLanguage("en");
    }
    Engine::Runtime& Runtime() { return game->Harness().Runtime(); }
    void Show(const std::string& message) {
        game->Harness().Send(message);
        game->Settle();
    }

    // Declared before game, so destroyed after it: the directory object outlasts the game using
    // it.
    Testing::SharedDataDir data;
    std::unique_ptr<Testing::LobbyTestGame> game;
};

TEST_F(UILocalizeScreens, UpgradeScreenShowsKoreanAndFollowsASwitchBackToEnglish) {
    Show("TO_HYPER");
    ASSERT_TRUE(Engine::UIFlow::Current().IsViewShown(HyperViewNames::Hyper));
    const std::string_view hyper = HyperViewNames::Hyper;
    EXPECT_EQ(Shown(Runtime(), hyper, {"AbilityTab", "Caption"}), "능력");
    EXPECT_EQ(Shown(Runtime(), hyper, {"AbilitySlot - TIMELIMIT", "Name"}), "제한 시간");

    // No frame runs between the switch and the checks, so the labels must be rewritten within
    // SetLanguage; settling here would hide a late update.
    Engine::Localization::Current().SetLanguage("en");
    EXPECT_EQ(Shown(Runtime(), hyper, {"AbilityTab", "Caption"}), "Abilities") << "the shown tab follows at once";
    EXPECT_EQ(Shown(Runtime(), hyper, {"AbilitySlot - TIMELIMIT", "Name"}), "Time limit");
}

TEST_F(UILocalizeScreens, TheEquipButtonReadsReleaseOnTheEquippedItem) {
    PlayDataManager::AddItem(EItem::CLOCK);
    Show("TO_HYPER");
    Engine::GameObject* cell =
        FindDeep(Runtime().GetScene().Find(HyperViewNames::Hyper)->GetTransform(), "ItemSlot - CLOCK");
    ASSERT_NE(cell, nullptr);
    ItemSlotElement* element = cell->GetComponentInChildren<ItemSlotElement>(true);
    Engine::GameObject* button = FindDeep(cell->GetTransform(), "EquipButton");
    ASSERT_NE(element, nullptr);
    ASSERT_NE(button, nullptr);
    Engine::GameObject* itemTab = FindDeep(Runtime().GetScene().Find(HyperViewNames::Hyper)->GetTransform(), "ItemTab");
    ASSERT_NE(itemTab, nullptr);
    // Invokes the tab's click event directly, so no pointer position is involved.
    itemTab->GetComponent<Engine::Button>()->OnClick.Invoke();
    game->Settle();
    // Looks the label up anew at each call and reads the Text on the same object as the
    // LocalizedText, so a plain text elsewhere in the button is not picked.
    const auto caption = [button] {
        const Engine::LocalizedText* term = button->GetComponentInChildren<Engine::LocalizedText>(true);
        const Engine::Text* text = term ? term->Owner().GetComponent<Engine::Text>() : nullptr;
        return text ? text->Value : std::string("<no caption>");
    };
    element->Refresh();
    game->Settle();
    EXPECT_EQ(caption(), "장착");
    // The caption names the action on offer: "장착" (equip) while the item is not worn, "해제"
    // (release) once it is, and equip again after the release.
    element->OnClickEquip();
    game->Settle();
    EXPECT_EQ(caption(), "해제");
    element->OnClickRelease();
    game->Settle();
    EXPECT_EQ(caption(), "장착");
}

TEST_F(UILocalizeScreens, ResultScreenShowsKoreanAndFollowsASwitchBackToEnglish) {
    // Sent straight from the lobby; no run is played first.
    Show("GAME_OVER");
    ASSERT_TRUE(Engine::UIFlow::Current().IsViewShown(ResultViewName));
    EXPECT_EQ(Shown(Runtime(), ResultViewName, {"Title"}), "결과");
    EXPECT_EQ(Shown(Runtime(), ResultViewName, {"TotalLabel"}), "총점");
    EXPECT_EQ(Shown(Runtime(), ResultViewName, {"KILLLabel"}), "처치");

    Engine::Localization::Current().SetLanguage("en");
    EXPECT_EQ(Shown(Runtime(), ResultViewName, {"Title"}), "Result");
    EXPECT_EQ(Shown(Runtime(), ResultViewName, {"TotalLabel"}), "Total score");
    EXPECT_EQ(Shown(Runtime(), ResultViewName, {"KILLLabel"}), "Kills");

    // The home button, hidden while the scores roll, comes up in the language chosen meanwhile.
    Engine::Transform& view = Runtime().GetScene().Find(ResultViewName)->GetTransform();
    Engine::GameObject* area = FindDeep(view, "ButtonArea");
    Engine::GameObject* full = FindDeep(view, "FullButton");
    ASSERT_TRUE(area && full);
    // Either object may come up, so the wait accepts both and the last check picks the label by
    // which one is active: HomeButton with ButtonArea, otherwise HomeButtonBig.
    ASSERT_TRUE(game->Harness().RunUntil([&] { return area->ActiveSelf() || full->ActiveSelf(); }, 20 * 60));
    EXPECT_EQ(Shown(Runtime(), ResultViewName, {area->ActiveSelf() ? "HomeButton" : "HomeButtonBig"}), "Home");
}

}  // namespace
}  // namespace Quorvel
