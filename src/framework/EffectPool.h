#pragma once
// A per-class queue of idle short-lived effect instances. Showing an effect
// takes the oldest idle instance, or spawns a new one from the class's
// template; an instance goes back to the queue when its object is
// deactivated (PooledEffect does that). Pools only grow: the number of
// instances reaches the most shown at once and stays there.
//
// The queue holds Refs, so instances destroyed with their anchor (a stage or
// scene change) simply drop out of it. The queues live in the game state
// (EffectPoolsState), so every Runtime starts with empty pools.

#include <deque>
#include <string_view>

#include "framework/EffectPoolsState.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"

namespace Quorvel {

template <class T>
class EffectPool {
public:
    EffectPool() = delete;

    /// An instance placed at a world position and rotation (degrees) and active:
    /// an idle one (it stays under the anchor it was spawned under), else a new
    /// one built from `templateName` under `parent`. Null (with an error) when the
    /// template is unknown or builds no T.
    static T* Take(std::string_view templateName, Engine::Transform* parent, Engine::Vec3 position,
                   Engine::Vec3 eulerDegrees = {}) {
        std::deque<Engine::Ref<T>>& idle = Idle();
        while (!idle.empty()) {
            Engine::Ref<T> ref = idle.front();
            idle.pop_front();
            T* instance = ref.Get();
            if (!instance || instance->Owner().IsDestroying()) continue;
            Engine::Transform& t = instance->Owner().GetTransform();
            t.SetPosition(position);
            t.SetEulerAngles(eulerDegrees);
            instance->Owner().SetActive(true);
            return instance;
        }
        Engine::GameObject* spawned = Engine::Instantiate(templateName, parent, position, eulerDegrees);
        if (!spawned) return nullptr;
        T* instance = spawned->GetComponentInChildren<T>(true);
        if (!instance) {
            Engine::Log::Error("Effects", "template '{}' has no component of the pooled effect", templateName);
            spawned->Destroy();
            return nullptr;
        }
        spawned->SetActive(true);
        return instance;
    }

    /// Appends an idle instance (once; a destroying instance is not kept).
    static void Return(T& instance) {
        if (instance.Owner().IsDestroying()) return;
        std::deque<Engine::Ref<T>>& idle = Idle();
        for (const Engine::Ref<T>& r : idle) {
            if (r == &instance) return;
        }
        idle.emplace_back(&instance);
    }

    /// Idle instances that are still alive.
    static int IdleCount() {
        int n = 0;
        for (const Engine::Ref<T>& r : Idle()) n += r ? 1 : 0;
        return n;
    }

    /// Forgets every idle instance (the instances themselves belong to their anchors).
    static void Clear() { Idle().clear(); }

private:
    static std::deque<Engine::Ref<T>>& Idle() { return EffectPoolsState::Current<T, std::deque<Engine::Ref<T>>>(); }
};

}  // namespace Quorvel
