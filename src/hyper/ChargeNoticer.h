#pragma once
// The recharge notice that rises from the catch line when the hyper points
// refill: it climbs 0.5 units in 0.5 s of real time, fading out towards the
// end (alpha 1 - f^4), then switches itself off and goes back to its pool.

#include "framework/PooledEffect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"

namespace Quorvel {

class ChargeNoticer final : public PooledEffect<ChargeNoticer> {
public:
    /// Leans the content towards the screen centre.
    Engine::Ref<Engine::GameObject> Offset;
    Engine::Ref<Engine::TextRenderer> Text;
    Engine::Ref<Engine::SpriteRenderer> Icon;

    /// Starts the notice where it stands now.
    void Display();
    float Progress() const { return f; }

    void Update() override;

private:
    void SetAlpha(float alpha);

    Engine::Vec3 p;
    float f = 0.0f;
    bool displaying = false;
};

}  // namespace Quorvel
