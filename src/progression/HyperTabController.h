#pragma once
// The upgrade screen's two tabs (abilities, items). When enabled, the tab of
// FirstDisplay is on and its view shown; a tab click (UIEvent.
// OnClickUpgradableTabButton) turns its group on, the other off, and becomes
// FirstDisplay so the screen reopens on it.

#include <vector>

#include "items/EUpgradable.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Quorvel {

class TabButton;

class HyperTabController : public Engine::Component {
public:
    struct TabGroup {
        EUpgradable Upgradable = EUpgradable::Ability;
        Engine::Ref<TabButton> Tab;
        Engine::Ref<Engine::GameObject> View;
    };

    EUpgradable FirstDisplay = EUpgradable::Ability;
    std::vector<TabGroup> TabGroups;
    /// Views outside the two tabs (the skin floor's), hidden whenever a tab is chosen.
    std::vector<Engine::Ref<Engine::GameObject>> OtherViews;
    /// Shown whenever a tab is chosen (the other views may hide it).
    Engine::Ref<Engine::GameObject> Backdrop;

    void Awake() override;
    void OnEnable() override;

    /// The tab of `upgradable`, or null.
    TabButton* TabOf(EUpgradable upgradable) const;

private:
    void Select(const TabButton* tab, bool directly);
};

}  // namespace Quorvel
