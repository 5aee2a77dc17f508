#pragma once
// Base of a pooled effect component T: when its object is deactivated (the
// effect finished and switched its object off) it returns to EffectPool<T>.
//
//   class ComboTextEffect : public PooledEffect<ComboTextEffect> { ... };
//   ComboTextEffect* fx = EffectPool<ComboTextEffect>::Take(name, Area::Typo(), pos);
//
// A derived class that overrides OnDisable must call PooledEffect<T>::OnDisable.

#include "framework/EffectPool.h"
#include "platform/core/Component.h"

namespace Quorvel {

template <class T>
class PooledEffect : public Engine::Component {
public:
    void OnDisable() override { EffectPool<T>::Return(static_cast<T&>(*this)); }
};

}  // namespace Quorvel
