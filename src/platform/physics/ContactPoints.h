#pragma once
// The contact points of one pair of colliders, kept inline: contact events are
// built and copied on every physics step, and a list on the heap would cost an
// allocation for each. A pair meets at a few points (two per touching fixture
// pair); past Capacity the further points are left out.

#include <array>
#include <cstddef>
#include <stdexcept>

#include "platform/core/Math.h"

namespace Quorvel::Engine {

struct ContactPoint2D {
    Vec2 Point;
    /// Unit normal pointing from the other collider towards this one (the way this object is pushed).
    Vec2 Normal;
    /// Negative while the shapes overlap.
    float Separation = 0.0f;
};

class ContactPoints {
public:
    static constexpr std::size_t Capacity = 8;

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    /// False (and nothing kept) when the list is full.
    bool push_back(const ContactPoint2D& p) {
        if (count == Capacity) return false;
        points[count++] = p;
        return true;
    }
    void clear() { count = 0; }

    ContactPoint2D* begin() { return points.data(); }
    ContactPoint2D* end() { return points.data() + count; }
    const ContactPoint2D* begin() const { return points.data(); }
    const ContactPoint2D* end() const { return points.data() + count; }
    const ContactPoint2D& front() const { return at(0); }
    const ContactPoint2D& operator[](std::size_t i) const { return points[i]; }
    const ContactPoint2D& at(std::size_t i) const {
        if (i >= count) throw std::out_of_range("contact point index out of range");
        return points[i];
    }

private:
    std::array<ContactPoint2D, Capacity> points{};
    std::size_t count = 0;
};

}  // namespace Quorvel::Engine
