#pragma once
// The glow of the last chapter's frame: it breathes like ChapterFrameGlower
// and also cycles through a pastel rainbow, one loop every otherLoopDuration
// seconds, starting at a random hue.

#include "ui/ChapterFrameGlower.h"

namespace Quorvel {

class LastChapterGlower : public ChapterFrameGlower {
public:
    float otherLoopDuration = 6.5f;

    void Awake() override;
    void Update() override;
    float Hue() const { return hue; }

    /// HSV (each 0..1) to RGB, opaque.
    static Engine::Color FromHSV(float h, float s, float v);

private:
    float hue = 0.0f;
};

}  // namespace Quorvel
