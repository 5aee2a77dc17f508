/*
 * Keeps a screen-root canvas sized to the screen. Enabling registers it with the UI system and
 * measures it at once; UpdateScreen then stores the scale factor and screen height that the
 * header's coordinate conversions rely on.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace Quorvel::Engine {

Canvas& Canvas::Create(Scene& scene, std::string name, int sortingOrder) {
    Scene::ConstructionScope scope(scene);
    RectTransform& rt = RectTransform::Create(scene, std::move(name));
    // The RectTransform has to exist first, since Awake asserts that it is there.
    Canvas& canvas = rt.Owner().AddComponent<Canvas>();
    canvas.SortingOrder = sortingOrder;
    return canvas;
}

float Canvas::ComputeScaleFactor(int screenWidth, int screenHeight) const {
    if (screenWidth <= 0 || screenHeight <= 0 || ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0) return 1.0f;
    // In log2 space halving and doubling are equally large steps. A 1440x1480 screen against a
    // 1440x2960 reference gives 0 and -1: Expand takes -1, a factor of 0.5, while a match of 0.5
    // takes -0.5, about 0.71.
    const float logWidth = std::log2(static_cast<float>(screenWidth) / ReferenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screenHeight) / ReferenceResolution.y);
    if (Expand) return std::exp2(std::min(logWidth, logHeight));
    const float logWeighted = Mathf::Lerp(logWidth, logHeight, MatchWidthOrHeight);
    return std::exp2(logWeighted);
}

void Canvas::UpdateScreen(int screenWidth, int screenHeight) {
    scaleFactor = ComputeScaleFactor(screenWidth, screenHeight);
    this->screenHeight = screenHeight;
    RectTransform& rt = Rect();
    // Dividing by the factor turns pixels into canvas units: 1440x1480 at 0.5 becomes 2880x2960.
    rt.SetFixed({0, 0}, {0, 0}, {0, 0},
                {static_cast<float>(screenWidth) / scaleFactor, static_cast<float>(screenHeight) / scaleFactor});
}

RectTransform& Canvas::Rect() const {
    RectTransform* rt = GetComponent<RectTransform>();
    assert(rt && "Canvas: the object needs a RectTransform (use Canvas::Create)");
    return *rt;
}

void Canvas::Awake() {
    assert(GetComponent<RectTransform>() && "Canvas: add a RectTransform before the Canvas (use Canvas::Create)");
}

void Canvas::OnEnable() {
    Runtime& rt = Owner().GetScene().GetRuntime();
    if (UISystem* ui = UISystem::Of(rt)) {
        ui->RegisterCanvas(*this);
        // Sized here too, so the rectangle does not wait for the next per-frame update.
        UpdateScreen(rt.ScreenWidth(), rt.ScreenHeight());
    }
}

void Canvas::OnDisable() {
    if (UISystem* ui = UISystem::Of(Owner().GetScene().GetRuntime())) ui->UnregisterCanvas(*this);
}

}  // namespace Quorvel::Engine
