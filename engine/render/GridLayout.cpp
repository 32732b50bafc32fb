/*
 * Gathers the active children that have a RectTransform, then derives each one's place from its
 * index among them, so a hidden child leaves no gap.
 */
#include "engine/render/GridLayout.h"

#include <algorithm>
#include <vector>

#include "engine/render/RectTransform.h"
#include "engine/scene/GameObject.h"

namespace Engine {

void GridLayout::Arrange() {
    std::vector<RectTransform*> items;
    for (int i = 0; i < transform().childCount(); ++i) {
        GameObject& child = transform().GetChild(i).gameObject();
        if (auto* item = dynamic_cast<RectTransform*>(&child.transform()); item && child.activeSelf())
            items.push_back(item);
    }
    // At least one per row, since the index is divided by this below.
    const int perRow = std::max(1, columns);
    const int count = static_cast<int>(items.size());
    for (int index = 0; index < count; ++index) {
        const int row = index / perRow;
        // The last row may be short: 5 items at 3 per row leave it 2, so with 100-wide cells and
        // no spacing rowWidth is 200 and the cells centre on x = -50 and 50.
        const int inRow = std::min(perRow, count - row * perRow);
        const float rowWidth = inRow * cellSize.x + (inRow - 1) * spacing.x;
        RectTransform& item = *items[static_cast<std::size_t>(index)];
        item.anchorMin = {0.5f, 1.0f};
        item.anchorMax = {0.5f, 1.0f};
        item.pivot = {0.5f, 0.5f};
        item.sizeDelta = cellSize;
        const float x = -rowWidth * 0.5f + cellSize.x * 0.5f + (index % perRow) * (cellSize.x + spacing.x);
        const float y = paddingTop + cellSize.y * 0.5f + row * (cellSize.y + spacing.y);
        item.SetAnchoredPosition({x, -y});
    }
}

}  // namespace Engine
