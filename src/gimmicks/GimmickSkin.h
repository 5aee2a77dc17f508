#pragma once
// The two colours a chapter gives its gimmicks. The chapter skin record holds
// them among its other looks; gimmicks need only these, so they take this
// small value and stay independent of how skins are stored.

#include "platform/core/Math.h"

namespace Quorvel {

struct GimmickSkin {
    Engine::Color GimmickBodyColor{0.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color GimmickGlowColor{0.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace Quorvel
