/*
 * Gives graphics their default behaviour: they find the RectTransform on their own object, assert
 * on Awake that it exists, and count any point inside its rectangle as a hit.
 */
#include "platform/ui/Graphic.h"

#include <cassert>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Quorvel::Engine {

RectTransform& Graphic::Rect() const {
    RectTransform* rt = GetComponent<RectTransform>();
    assert(rt && "Graphic: the object needs a RectTransform");
    return *rt;
}

bool Graphic::HitTest(Vec2 localPoint) const {
    return Rect().Rect().Contains(localPoint);
}

void Graphic::Awake() {
    assert(GetComponent<RectTransform>() && "Graphic: add a RectTransform before a UI graphic");
}

}  // namespace Quorvel::Engine
