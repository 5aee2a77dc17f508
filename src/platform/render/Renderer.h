#pragma once
// Base of everything a camera draws in the world. A renderer registers with
// the RenderSystem while it is enabled and active; cameras draw the visible
// ones sorted by (SortingLayer, SortingOrder, registration order). Subclasses
// build their geometry in Draw from Transform::RenderLocalToWorld, so objects
// moved by physics show their interpolated pose.

#include <cstddef>
#include <cstdint>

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

    /// Lies still in the world and looks the same from frame to frame while its PictureKey stays: a camera
    /// that clears may draw it, with its clear and the backdrops sorted before everything else, from one
    /// cached opaque picture copied once per frame (see BackdropCache).
    bool Backdrop = false;

    virtual void Draw(RenderContext& context) = 0;
    /// Changes whenever what Draw gives for a camera that stands still changes: pose, colour, order, shape.
    virtual std::uint64_t PictureKey() const;

    void OnEnable() override;
    void OnDisable() override;

    /// Set by the render system on registration; breaks ties between equal sort keys.
    std::uint64_t RegistrationIndex() const { return registrationIndex; }

protected:
    /// Folds `size` bytes into the key `h` (FNV-1a).
    static std::uint64_t Mix(std::uint64_t h, const void* data, std::size_t size);

private:
    friend class RenderSystem;
    std::uint64_t registrationIndex = 0;
};

}  // namespace Quorvel::Engine
