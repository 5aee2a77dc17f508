#pragma once
// Splits a simple polygon into convex pieces of at most `maxVertices`
// vertices: ear clipping into triangles, then merging neighbours across
// their shared edges while the result stays convex and small enough.

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace Quorvel::Engine {

struct PolygonDecomposition {
    std::vector<std::vector<Vec2>> Pieces;  // counter-clockwise
    /// Empty on success; otherwise why (part of) the path could not be split.
    std::string Error;

    static PolygonDecomposition Split(const std::vector<Vec2>& path, int maxVertices = 8);
};

}  // namespace Quorvel::Engine
