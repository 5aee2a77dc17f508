/*
 * Takes a pooled instance and plays it; on disable the sequences stop before the instance is
 * queued for reuse.
 */
#include "fx/ComboTextEffect.h"

#include "framework/Area.h"

namespace Quorvel {

ComboTextEffect* ComboTextEffect::Show(Engine::Vec3 position) {
    ComboTextEffect* effect = Queue::Take(TemplateName, Area::Typo(), position);
    if (effect) effect->Play();
    return effect;
}

void ComboTextEffect::OnDisable() {
    StopSequences();
    Queue::Return(*this);
}

}  // namespace Quorvel
