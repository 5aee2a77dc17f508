#pragma once
// What kind of enemy part an object is; the ball asks it on contact to raise
// its core and weakpoint events.

#include <optional>

#include "platform/core/GameObject.h"
#include "types/EEnemyPart.h"

namespace Quorvel {

class IEnemyPart {
public:
    /// The first component of `object` that is an enemy part, or null (the ball and weapons ask this on contact).
    static IEnemyPart* Of(const Engine::GameObject& object) {
        for (const auto& component : object.Components()) {
            if (component->IsDestroying()) continue;
            if (auto* found = dynamic_cast<IEnemyPart*>(component.get())) return found;
        }
        return nullptr;
    }

    virtual EEnemyPart GetEnemyPartType() const = 0;

protected:
    ~IEnemyPart() = default;
};

/// The kind of enemy part `object` carries, or nothing (for the ball's contact step).
inline std::optional<EEnemyPart> EnemyPartKindOf(const Engine::GameObject& object) {
    if (const IEnemyPart* part = IEnemyPart::Of(object)) return part->GetEnemyPartType();
    return std::nullopt;
}

}  // namespace Quorvel
