/*
 * Recycles waves through PlaceWave with a rising index, which sets both slot and wall count.
 */
#include "bonus/RepositionerWave.h"

#include "bonus/Wave.h"
#include "bonus/WaveMover.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace Quorvel {

void RepositionerWave::OnTriggerEnter(Engine::Collider2D& other) {
    Wave* wave = other.Owner().GetComponent<Wave>();
    WaveMover* mover = Mover.Get();
    if (!wave || !mover) return;
    mover->PlaceWave(*wave, index);
    // Advances only after a placement, so other colliders leave no empty slot.
    ++index;
}

}  // namespace Quorvel
