/*
 * Start connects the Button on the same object, if there is one, to Click, which sends a reference
 * to this tab.
 */
#include "ui/TabButton.h"

#include "events/GameEvents.h"
#include "events/UIEvent.h"
#include "platform/ui/Button.h"

namespace Quorvel {

void TabButton::Start() {
    if (auto* button = GetComponent<Engine::Button>()) button->OnClick.AddListener(this, [this] { Click(); });
}

void TabButton::Click() {
    Events().UI.OnClickUpgradableTabButton.Invoke(Engine::Ref<TabButton>(this));
}

}  // namespace Quorvel
