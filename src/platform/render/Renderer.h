#pragma once
// Base of everything a camera draws in the world. A renderer registers with
// the RenderSystem while it is enabled and active; cameras draw the visible
// ones sorted by (SortingLayer, SortingOrder, registration order). Subclasses
// build their geometry in Draw from Transform::RenderLocalToWorld, so objects
// moved by physics show their interpolated pose.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderContext.h"

namespace Quorvel::Engine {

class SpriteMask;

class Renderer : public Component {
public:
    int SortingLayer = 0;
    int SortingOrder = 0;
    /// Multiplies the renderer's own colours.
    Color Tint = Color::White();
    /// Hidden renderers stay registered (and particles keep simulating) but draw nothing.
    bool Visible = true;
    /// When set, drawing is clipped to the mask's rectangle.
    Ref<SpriteMask> Mask;

    virtual void Draw(RenderContext& context) = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// Set by the render system on registration; breaks ties between equal sort keys.
    std::uint64_t RegistrationIndex() const { return registrationIndex; }

private:
    friend class RenderSystem;
    std::uint64_t registrationIndex = 0;
};

}  // namespace Quorvel::Engine
