#pragma once
// Places the item cells on a grid of GridColumns columns, left to right and
// top to bottom, inside padding, and sizes the grid's content area to fit.

#include "platform/core/Math.h"

namespace Quorvel {

struct ItemGridCustomLayout {
    float PaddingLeft = 40.0f;
    float PaddingRight = 40.0f;
    float PaddingTop = 40.0f;
    float PaddingBottom = 40.0f;
    int GridColumns = 4;
    int GridRows = 6;
    Engine::Vec2 CellSize{300.0f, 360.0f};
    Engine::Vec2 Space{30.0f, 30.0f};

    /// Local position of cell `index` from the content's top-left corner (y grows downwards as negative).
    Engine::Vec2 GetLocalPositionByIndex(int index) const;
    Engine::Vec2 ContentSize() const;
    /// Normalised vertical scroll position (1 = top) that brings the row of cell `index` into view.
    static float ScrollTargetOf(int index, int itemCount, int columns = 4);
};

}  // namespace Quorvel
