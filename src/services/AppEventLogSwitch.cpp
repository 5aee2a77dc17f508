/*
 * Turns a click on either button into the stored setting, then repaints both from what
 * SocialSdkManager reads back, so the light follows the stored value and not the click.
 */
#include "services/AppEventLogSwitch.h"

#include "audio/MuteSwitchButton.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "services/SocialSdkManager.h"

namespace Quorvel {

void AppEventLogSwitch::Awake() {
    if (Engine::Button* on = OnButton.Get()) on->OnClick.AddListener(this, [this] { Set(true); });
    if (Engine::Button* off = OffButton.Get()) off->OnClick.AddListener(this, [this] { Set(false); });
}

// The setting has other possible writers, so it is read again whenever the row is enabled.
void AppEventLogSwitch::OnEnable() {
    Refresh();
}

void AppEventLogSwitch::Set(bool allowed) {
    SocialSdkManager::SetAppEventsAllowed(allowed);
    Refresh();
}

void AppEventLogSwitch::Refresh() {
    const bool allowed = SocialSdkManager::AppEventsAllowed();
    MuteSwitchButton::LightChoice(OnButton, allowed);
    MuteSwitchButton::LightChoice(OffButton, !allowed);
}

}  // namespace Quorvel
