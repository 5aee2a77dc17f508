#pragma once
// What the ball, flippers and zones need from subsystems built beside them
// (the play controller, the enemies, the hyper presentation, the items).
// Each hook has a safe default; the owning subsystem sets it when it starts.
// Tests set them too and put the defaults back (RestoreDefaults).

#include <functional>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "types/EEnemyPart.h"

namespace Quorvel {

struct BallHooks {
    /// The play controller's BallSpeedWeight (1 + the run's additional ball speed rate). Default 1.
    static inline std::function<float()> BallSpeedWeight;
    /// The play controller's BallScale, given to the ball when it appears. Default (1, 1, 1).
    static inline std::function<Engine::Vec3()> BallScale;
    /// The play controller's CatchZoneAdditionalSlowenValue. Default 0.
    static inline std::function<float()> CatchZoneAdditionalSlowenValue;
    /// The enemy-part kind of a touched object when it carries an enemy part. Default: none.
    static inline std::function<std::optional<EEnemyPart>(Engine::GameObject&)> EnemyPartOf;
    /// Disables a weapon's attacking object (its Disable); false when the object carries none. Default false.
    static inline std::function<bool(Engine::GameObject&)> DisableAttacker;
    /// Shows the hyper back-blast effect at a position, turned by degrees about z. Default: nothing.
    static inline std::function<void(Engine::Vec3, float)> ShowBackBlast;
    /// Shows the pooled charge notice at a world position. Default: nothing.
    static inline std::function<void(Engine::Vec3)> ShowChargeNotice;

    static float CallBallSpeedWeight() { return BallSpeedWeight ? BallSpeedWeight() : 1.0f; }
    static Engine::Vec3 CallBallScale() { return BallScale ? BallScale() : Engine::Vec3::One(); }
    static float CallCatchZoneAdditionalSlowenValue() {
        return CatchZoneAdditionalSlowenValue ? CatchZoneAdditionalSlowenValue() : 0.0f;
    }
    static std::optional<EEnemyPart> CallEnemyPartOf(Engine::GameObject& o) {
        return EnemyPartOf ? EnemyPartOf(o) : std::nullopt;
    }
    static bool CallDisableAttacker(Engine::GameObject& o) { return DisableAttacker ? DisableAttacker(o) : false; }
    static void CallShowBackBlast(Engine::Vec3 position, float degrees) {
        if (ShowBackBlast) ShowBackBlast(position, degrees);
    }
    static void CallShowChargeNotice(Engine::Vec3 position) {
        if (ShowChargeNotice) ShowChargeNotice(position);
    }

    static void RestoreDefaults() {
        BallSpeedWeight = nullptr;
        BallScale = nullptr;
        CatchZoneAdditionalSlowenValue = nullptr;
        EnemyPartOf = nullptr;
        DisableAttacker = nullptr;
        ShowBackBlast = nullptr;
        ShowChargeNotice = nullptr;
    }
};

}  // namespace Quorvel
