#include "app/BootAuditor.h"

#include "app/HookAudit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/UIFlow.h"

namespace Quorvel::App {

void BootAuditor::Update() {
    if (ran) return;
    ran = true;
    passed = AuditWiring(Engine::UIFlow::Current());
    if (!passed) Owner().GetScene().GetRuntime().RequestQuit(FailureExitCode);
}

}  // namespace Quorvel::App
