#pragma once
// One page of a tutorial slideshow: a guide text and a picture that is a
// horizontal strip of SlideCount frames, shown one after another every
// SlideInterval seconds of real time.

#include <string>

#include "platform/ui/Image.h"

namespace Quorvel {

struct TutorialSlideshowData {
    int Index = 0;
    std::string GuideTextKey;
    Engine::UISprite Texture;
    int SlideCount = 1;
    float SlideInterval = 0.1f;
    bool IsLast = false;

    /// The width of one frame as a fraction of the strip.
    float SliceValue() const { return SlideCount == 1 ? 1.0f : 1.0f / static_cast<float>(SlideCount); }
};

}  // namespace Quorvel
