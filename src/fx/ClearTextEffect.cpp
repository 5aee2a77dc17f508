/*
 * Hands out and plays pooled instances, and on disable stops the sequences before the instance is
 * queued for reuse.
 */
#include "fx/ClearTextEffect.h"

#include "framework/Area.h"

namespace Quorvel {

ClearTextEffect* ClearTextEffect::Show(Engine::Vec3 position) {
    ClearTextEffect* effect = Queue::Take(TemplateName, Area::Typo(), position);
    if (effect) effect->Play();
    return effect;
}

void ClearTextEffect::OnDisable() {
    StopSequences();
    Queue::Return(*this);
}

}  // namespace Quorvel
