/*
 * Folds the outcome text, the score in decimal and then each non-static body into one running
 * 64-bit hash, so changing the order of the steps changes the result.
 */
#include "replay/RunFingerprint.h"

#include <bit>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Body2D.h"
#include "replay/ReplayFormat.h"

namespace Quorvel::RunFingerprint {

namespace {

void Mix(std::uint64_t& hash, float value) {
    // The float's exact bits are hashed, lowest byte first whatever the machine's byte order:
    // 1.0f, bits 0x3F800000, goes in as 00 00 80 3F.
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
    char bytes[4];
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(bits >> (8 * i));
    hash = ReplayFormat::Fnv1a(std::string_view(bytes, 4), hash);
}

}  // namespace

std::uint64_t Of(const Engine::Scene& scene, std::string_view outcome, int score) {
    std::uint64_t hash = ReplayFormat::Fnv1a(outcome);
    hash = ReplayFormat::Fnv1a(std::to_string(score), hash);
    for (const Engine::Body2D* body : scene.FindObjectsOfType<Engine::Body2D>()) {
        if (body->Type() == Engine::BodyType::Static) continue;
        hash = ReplayFormat::Fnv1a(body->Owner().Name(), hash);
        const Engine::Vec2 p = body->Position();
        const Engine::Vec2 v = body->Velocity();
        for (const float f : {p.x, p.y, body->Rotation(), v.x, v.y, body->AngularVelocity()}) Mix(hash, f);
    }
    return hash;
}

}  // namespace Quorvel::RunFingerprint
