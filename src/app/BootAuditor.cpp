/*
 * Runs both audits in the first Update only, the sound audit even when the wiring has failed, and
 * requests a quit if either one fails.
 */
#include "app/BootAuditor.h"

#include "app/ButtonSoundAudit.h"
#include "app/HookAudit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/UIFlow.h"

namespace Quorvel::App {

void BootAuditor::Update() {
    if (ran) return;
    ran = true;
    const bool wired = AuditWiring(Engine::UIFlow::Current());
    const bool heard = AuditButtonSounds(Owner().GetScene());
    passed = wired && heard;
    if (!passed) Owner().GetScene().GetRuntime().RequestQuit(FailureExitCode);
}

}  // namespace Quorvel::App
