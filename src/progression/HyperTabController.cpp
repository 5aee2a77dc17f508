/*
 * Keeps one tab group active at a time. Enabling the screen and clicking a tab both end in Select,
 * which hides the outside views, restores the backdrop, and then shows the chosen group's view
 * while hiding the rest.
 */
#include "progression/HyperTabController.h"

#include "events/GameEvents.h"
#include "events/UIEvent.h"
#include "platform/core/GameObject.h"
#include "ui/TabButton.h"

namespace Quorvel {

void HyperTabController::Awake() {
    Events().UI.OnClickUpgradableTabButton.AddListener(this, [this](Engine::Ref<TabButton> tab) {
        if (tab.Get()) Select(tab.Get(), false);
    });
}

void HyperTabController::OnEnable() {
    Select(TabOf(FirstDisplay), true);
}

TabButton* HyperTabController::TabOf(EUpgradable upgradable) const {
    for (const TabGroup& group : TabGroups) {
        // The first match wins, so each upgradable should have one group.
        if (group.Upgradable == upgradable) return group.Tab.Get();
    }
    return nullptr;
}

void HyperTabController::Select(const TabButton* tab, bool directly) {
    bool known = false;
    for (const TabGroup& group : TabGroups) known = known || group.Tab.Get() == tab;
    // A tab outside TabGroups changes nothing; the check precedes the first view change so that no
    // half-switched screen results.
    if (!known) return;
    for (const auto& other : OtherViews) {
        if (Engine::GameObject* view = other.Get()) view->SetActive(false);
    }
    if (Engine::GameObject* backdrop = Backdrop.Get()) backdrop->SetActive(true);
    for (const TabGroup& group : TabGroups) {
        const bool on = group.Tab.Get() == tab;
        if (on) FirstDisplay = group.Upgradable;
        if (Engine::GameObject* view = group.View.Get()) view->SetActive(on);
        TabButton* button = group.Tab.Get();
        if (!button) continue;
        // Enabling takes the direct variants, a click the plain ones; exactly one of these four
        // calls runs for each button.
        if (on && directly) button->ToDestinationDirectly();
        if (on && !directly) button->ToDestination();
        if (!on && directly) button->ToOriginDirectly();
        if (!on && !directly) button->ToOrigin();
    }
}

}  // namespace Quorvel
