#pragma once
// A cannon whose barrel turns round once per cycle, clockwise or not,
// starting each catch from where the barrel stands.

#include "gimmicks/CannonGimmick.h"

namespace Quorvel {

class SpinCannonGimmick : public CannonGimmick {
public:
    bool Clockwise = false;

    void SetupMove() override;
    void Move() override;
    void SetData(const std::string& data) override;
    std::string GetData() const override;

private:
    float frac = 0.0f;
    float start = 0.0f;
    float end = 360.0f;
};

}  // namespace Quorvel
