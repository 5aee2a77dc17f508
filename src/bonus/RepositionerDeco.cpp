/*
 * Answers a row's trigger contact with a shift by the mover's distance and a fresh look.
 */
#include "bonus/RepositionerDeco.h"

#include "bonus/BonusDeco.h"
#include "bonus/WaveMover.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"

namespace Quorvel {

void RepositionerDeco::OnTriggerEnter(Engine::Collider2D& other) {
    BonusDeco* deco = other.Owner().GetComponent<BonusDeco>();
    WaveMover* mover = Mover.Get();
    if (!deco || !mover) return;
    Engine::Transform& t = deco->GetTransform();
    // Shifting from the current position keeps the spacing between rows, however late the contact
    // comes.
    t.SetLocalPosition(t.LocalPosition() + mover->DecoTranslateDistance());
    deco->Replace();
}

}  // namespace Quorvel
