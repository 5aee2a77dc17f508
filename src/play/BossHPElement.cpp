/*
 * Turns a clamped health share into a bar width: 0.25 of the default 1000 units gives 250.
 */
#include "play/BossHPElement.h"

#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel {

void BossHPElement::UpdateHP(float progress) {
    Engine::RectTransform* bar = Bar.Get();
    if (!bar) return;
    bar->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, Width * Engine::Mathf::Clamp01(progress));
}

}  // namespace Quorvel
