#pragma once
// A cannon whose barrel sweeps from MinDegree to MaxDegree and back once per
// cycle. Its phase is placed on the first catch from where the barrel stands
// and kept between catches.

#include "gimmicks/CannonGimmick.h"

namespace Quorvel {

class SwingCannonGimmick : public CannonGimmick {
public:
    float MinDegree = 360.0f;
    float MaxDegree = 360.0f;

    void SetupMove() override;
    void Move() override;
    void SetData(const std::string& data) override;
    std::string GetData() const override;

    // For the stage editor: take the current angle as a limit, or turn to the middle.
    void SetAsMinDegree() { MinDegree = CurrentAngle(); }
    void SetAsMaxDegree() { MaxDegree = CurrentAngle(); }
    void SetToCenter() { SetAngle((MinDegree + MaxDegree) / 2.0f); }

    float Phase() const { return frac; }

private:
    float frac = -1.0f;  // below -0.5: not placed yet
};

}  // namespace Quorvel
