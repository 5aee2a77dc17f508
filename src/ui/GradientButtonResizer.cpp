/*
 * Morphs a button from its expanded look at progress 0 to its shrunk look at 1; size and label
 * stretch follow their own curves, while colours and label offsets move linearly.
 */
#include "ui/GradientButtonResizer.h"

#include <string>

namespace Quorvel {

void GradientButtonResizer::UpdateTween(float p) {
    if (Target) Target->SizeDelta = Engine::Mathf::Lerp(ExpandSize, ShrinkSize, Curve.Evaluate(p));
    if (Gradient) {
        Gradient->Color1 = Engine::Mathf::Lerp(ExpandColorTop, ShrinkColorTop, p);
        Gradient->Color2 = Engine::Mathf::Lerp(ExpandColorBottom, ShrinkColorBottom, p);
    }
    if (LabelBody) {
        Engine::Transform& t = LabelBody->Owner().GetTransform();
        Engine::Vec3 scale = t.LocalScale();
        scale.x = ScaleCurve.Evaluate(p);
        t.SetLocalScale(scale);
        const Engine::Vec2 min = Engine::Mathf::Lerp(ExpandOffsetMin, ShrinkOffsetMin, p);
        const Engine::Vec2 max = Engine::Mathf::Lerp(ExpandOffsetMax, ShrinkOffsetMax, p);
        const Engine::Vec2 size = max - min;
        LabelBody->SizeDelta = size;
        // Turns the two edge offsets into a position for the pivot: edges at 20 and 120 with pivot
        // 0.5 give 20 + 100 x 0.5 = 70.
        LabelBody->AnchoredPosition = min + Engine::Vec2{size.x * LabelBody->Pivot.x, size.y * LabelBody->Pivot.y};
    }
    if (Label) {
        const std::string_view term = p < 0.5f ? StartTerm : HomeTerm;
        if (Label->Term() != term) Label->SetTerm(std::string(term));
    }
}

}  // namespace Quorvel
