#pragma once

#include "engine/core/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {

// Rows of equal cells: places the active children of its object from the top left, `columns` to a row, each row
// centred, every child sized to `cellSize`. The canvas layout calls Arrange before laying the children out.
class GridLayout final : public Component {
public:
    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    int columns = 1;
    float paddingTop = 0.0f;

    void Arrange();
};

}  // namespace Engine
