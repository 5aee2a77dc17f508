#pragma once
// A rectangle centred on the offset, axis-aligned in the object's space.

#include "platform/physics/Collider2D.h"

namespace Quorvel::Engine {

class BoxCollider : public Collider2D {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec2 size) : size(size) {}

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value);

protected:
    void Describe(const Affine2& toBody, std::vector<ShapePiece>& out) const override;

private:
    Vec2 size{1.0f, 1.0f};
};

}  // namespace Quorvel::Engine
