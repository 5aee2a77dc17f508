#pragma once
// Base of everything the UI draws. A graphic fills its RectTransform's
// rectangle: it builds triangles in the element's space (batches, one per
// texture), mesh effects on the same object (and on ancestors that ask for it)
// change them, and the UI renderer multiplies canvas-group alpha, clips and
// draws them. RaycastTarget graphics receive pointer events.

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/RenderDevice.h"
#include "platform/ui/UIMesh.h"
#include "platform/ui/UITextMetrics.h"

namespace Quorvel::Engine {

class RectTransform;

struct UIBatch {
    TextureId texture = 0;
    BlendMode blend = BlendMode::Alpha;
    UIMesh mesh;
};

struct UIDrawContext {
    UITextMetrics metrics;
    /// Screen pixels per canvas unit.
    float scale = 1.0f;
    /// How much larger texts are drawn (a player's larger-text choice); each text grows only as far as
    /// it still fits its rectangle.
    float textScale = 1.0f;
};

class Graphic : public Component {
public:
    /// The graphic's colour; textures (text glyphs included) are modulated by it.
    Color Tint = Color::White();
    bool RaycastTarget = true;
    BlendMode Blend = BlendMode::Alpha;
    /// Multiplied over Tint by selectables (pressed and disabled tints) so Tint stays the authored colour.
    Color StateTint = Color::White();

    RectTransform& Rect() const;

    /// Appends this graphic's triangles in element space.
    virtual void BuildBatches(const UIDrawContext& context, std::vector<UIBatch>& out) = 0;
    /// True when `localPoint` (element space) counts as a hit.
    virtual bool HitTest(Vec2 localPoint) const;

    void Awake() override;
};

/// Base of the effects that change a graphic's vertices (gradients, colour factors).
class UIMeshEffect : public Component {
public:
    /// When true the effect also applies to every graphic below this object.
    bool IncludeChildren = false;
    /// `rect` is the graphic's rectangle in element space.
    virtual void ModifyMesh(UIMesh& mesh, const UIRect& rect) const = 0;
};

}  // namespace Quorvel::Engine
