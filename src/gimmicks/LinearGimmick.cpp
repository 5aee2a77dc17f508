#include "gimmicks/LinearGimmick.h"

#include "ball/BallController.h"
#include "ball/BallMover.h"
#include "gimmicks/GimmickData.h"
#include "platform/core/GameObject.h"

namespace Quorvel {

using namespace Engine;

namespace {
// Bars and glows stop short of the rounded ends; the side zones match the glow.
constexpr float BarInset = 0.4f;
constexpr float GlowInset = 0.46f;
}  // namespace

Vec2 LinearGimmick::FaceNormal(int index) const {
    if (index != 0 && index != 1) return {};
    const auto& points = index == 0 ? LeftPoints : RightPoints;
    if (!points[0] || !points[1]) return {};
    return GimmickParent::FaceNormal(GetTransform().Position().XY(), points[0]->GetTransform().Position().XY(),
                                     points[1]->GetTransform().Position().XY());
}

void LinearGimmick::OnBounce(Transform& other, int index) {
    BallController* ball = BallOf(other.Owner());
    if (ball == nullptr) return;
    if (index == 0 || index == 1) {
        PunchPosition(Anchor[static_cast<std::size_t>(index)].Get(), {index == 0 ? -0.4f : 0.4f, 0.0f, 0.0f});
    }
    const Vec2 normal = FaceNormal(index);
    const Vec2 incoming = ball->Mover->Velocity().Normalized();
    Play(EClip::SFX_GimmickLinearBound);
    // A fast ball may already have bounced off the bar's body in the step
    // before its zone reported it; it is leaving already and keeps its way.
    const bool approaching = Vec2::Dot(incoming, normal) < 0.0f;
    Kick(*ball, approaching ? Vec2::Reflect(incoming, normal) : incoming);
}

void LinearGimmick::SetData(const std::string& data) {
    if (data.empty()) return;
    if (auto length = GimmickData::ReadLength(data, Owner().Name())) {
        BodyLength = *length;
        UpdateLength();
    }
}

std::string LinearGimmick::GetData() const {
    return GimmickData::Write(BodyLength);
}

void LinearGimmick::UpdateLength() {
    if (BodyRenderer) BodyRenderer->Shape.Size = {BodyRenderer->Shape.Size.x, BodyLength};
    // A bar's or glow's object may carry more layers of the same stripe (its halo): all follow.
    auto stretch = [](const std::vector<Ref<SpriteRenderer>>& stripes, float length) {
        for (const auto& stripe : stripes) {
            if (!stripe) continue;
            std::vector<SpriteRenderer*> layers;
            stripe->Owner().GetComponents<SpriteRenderer>(layers);
            for (SpriteRenderer* r : layers) r->Shape.Size = {length, r->Shape.Size.y};
        }
    };
    stretch(BarRenderer, BodyLength - BarInset);
    stretch(GlowRenderer, BodyLength - GlowInset);
    if (BodyCollider) BodyCollider->SetSize({BodyCollider->Size().x, BodyLength});
    for (const auto& trigger : TriggerCollider) {
        if (trigger) trigger->SetSize({trigger->Size().x, BodyLength - GlowInset});
    }
}

}  // namespace Quorvel
