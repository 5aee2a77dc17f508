#include "gimmicks/SwingCannonGimmick.h"

#include "gimmicks/GimmickData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace Quorvel {

using namespace Engine;

void SwingCannonGimmick::SetupMove() {
    if (frac >= -0.5f) return;
    const float a = CurrentAngle();
    if (a < MinDegree) {
        // Below the range: a sweep that wraps past 360 places the barrel on its way back.
        frac = MaxDegree < 360.0f ? 0.0f : Mathf::Clamp01((a + 360.0f - MinDegree) / ((MaxDegree - MinDegree) * 2.0f));
    } else {
        // Beyond the maximum the sweep starts from there, on its way back.
        frac = a > MaxDegree ? 0.5f : 0.0f;
    }
}

void SwingCannonGimmick::Move() {
    frac += Time::DeltaTime() / CycleDuration;
    SetAngle(MinDegree + (MaxDegree - MinDegree) * Curve.Evaluate(frac));
    if (frac >= 1.0f) frac = 0.0f;
}

void SwingCannonGimmick::SetData(const std::string& data) {
    if (data.empty()) return;
    auto v = GimmickData::ReadVec3(data, Owner().Name());
    if (!v) return;
    MinDegree = v->x;
    MaxDegree = v->y;
    if (v->z > 0.0f) {
        CycleDuration = v->z;
    } else {
        Log::Error("Gimmick", "{}: Data: z: a cycle must last more than 0 seconds; it stays {}", Owner().Name(),
                   CycleDuration);
    }
}

std::string SwingCannonGimmick::GetData() const {
    return GimmickData::Write(Vec3{MinDegree, MaxDegree, CycleDuration});
}

}  // namespace Quorvel
