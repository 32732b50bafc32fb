/*
 * Turns a canvas's object tree into a flat list of graphics with their placement in target pixels,
 * and tests pixels against such a placement. Build settles the canvas root first, then a Walker
 * descends depth first, laying out an element from its parent's rectangle before listing its
 * graphics and visiting its children. Alpha, raycast blocking and clipping are passed down by
 * value, so one branch cannot affect its siblings.
 */
#include "engine/render/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/GridLayout.h"
#include "engine/render/ScrollList.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

struct Walker {
    Vector2Int screen;
    const Camera* camera;
    bool world;
    std::vector<UiItem>& out;

    // Flips y, which counts up from the bottom before and down from the top after: on a screen 600
    // high, 500 becomes 100.
    Vector2 ToTarget(Vector3 p) const {
        if (world && camera) p = camera->WorldToScreenPoint(p);
        return {p.x, static_cast<float>(screen.y) - p.y};
    }

    // Three corners fix the parallelogram, so a rotated element keeps its shape; axisX runs along
    // the top edge and axisY down the left one.
    Quad QuadOf(const RectTransform& rt) const {
        const Rect r = rt.rect();
        const Vector2 topLeft = ToTarget(rt.TransformPoint({r.x, r.y + r.height, 0.0f}));
        const Vector2 topRight = ToTarget(rt.TransformPoint({r.x + r.width, r.y + r.height, 0.0f}));
        const Vector2 bottomLeft = ToTarget(rt.TransformPoint({r.x, r.y, 0.0f}));
        return {topLeft, topRight - topLeft, bottomLeft - topLeft};
    }

    void Walk(GameObject& object, const Rect& parentRect, UiPlacement inherited, bool raycast, bool isRoot) {
        if (!object.activeSelf()) return;
        auto* rt = dynamic_cast<RectTransform*>(&object.transform());
        if (rt && !isRoot) rt->Layout(parentRect);
        if (const auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
            // Nested groups multiply, so 0.5 inside 0.5 gives 0.25, and a child group cannot turn
            // raycasts back on below a blocking parent.
            inherited.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
            raycast = raycast && group->blocksRaycasts;
        }
        UiPlacement placement = inherited;
        if (rt) {
            placement.quad = QuadOf(*rt);
            const float h = rt->rect().height;
            // A rectangle 50 units high whose left edge spans 100 pixels gives 2; a zero height
            // keeps the inherited value instead of dividing by it.
            if (h > 0.0f) placement.pixelsPerUnit = placement.quad.axisY.Magnitude() / h;
        }
        for (Graphic* graphic : object.GetComponents<Graphic>())
            if (graphic->enabled()) out.push_back({graphic, placement, raycast && graphic->raycastTarget});

        UiPlacement forChildren = placement;
        if (auto* grid = object.GetComponent<GridLayout>(); grid && grid->enabled()) grid->Arrange();
        // The clip goes into the children's placement only; the list's own graphics were added
        // above without it.
        if (auto* list = object.GetComponent<ScrollList>(); list && list->enabled() && rt) {
            list->Arrange(placement.pixelsPerUnit);
            ClipTo(forChildren, placement.quad);
        }
        const Rect rect = rt ? rt->rect() : parentRect;
        for (int i = 0; i < object.transform().childCount(); ++i)
            Walk(object.transform().GetChild(i).gameObject(), rect, forChildren, raycast, false);
    }

    // The clip is the upright box around the quad, rounded outwards and cut with any outer clip:
    // 10.4 to 50.2 becomes 10 to 51, and inside an outer 20 to 40 it ends as 20 to 40.
    static void ClipTo(UiPlacement& p, const Quad& q) {
        const float xs[4] = {q.origin.x, q.origin.x + q.axisX.x, q.origin.x + q.axisY.x,
                             q.origin.x + q.axisX.x + q.axisY.x};
        const float ys[4] = {q.origin.y, q.origin.y + q.axisX.y, q.origin.y + q.axisY.y,
                             q.origin.y + q.axisX.y + q.axisY.y};
        int x0 = static_cast<int>(std::floor(*std::min_element(xs, xs + 4)));
        int y0 = static_cast<int>(std::floor(*std::min_element(ys, ys + 4)));
        int x1 = static_cast<int>(std::ceil(*std::max_element(xs, xs + 4)));
        int y1 = static_cast<int>(std::ceil(*std::max_element(ys, ys + 4)));
        if (p.clipped) {
            x0 = std::max(x0, p.clipX0);
            y0 = std::max(y0, p.clipY0);
            x1 = std::min(x1, p.clipX1);
            y1 = std::min(y1, p.clipY1);
        }
        p.clipped = true;
        p.clipX0 = x0;
        p.clipY0 = y0;
        // Clips that do not overlap would end before they start; 100 to 50 becomes 100 to 100,
        // which holds no pixel.
        p.clipX1 = std::max(x0, x1);
        p.clipY1 = std::max(y0, y1);
    }
};

}  // namespace

std::vector<UiItem> UiLayout::Build(Canvas& canvas, Vector2Int screen, const Camera* camera) {
    std::vector<UiItem> items;
    const bool world = canvas.renderMode == Canvas::RenderMode::WorldSpace;
    if (world && !camera) return items;
    if (!world) canvas.FitScreen(screen);
    Walker walker{screen, camera, world, items};
    const Rect none{};
    if (world) {
        // A world canvas's own rect is placed from its anchors like any element, relative to its parent's origin.
        if (auto* rt = canvas.rectTransform()) rt->Layout(none);
    }
    walker.Walk(canvas.gameObject(), none, UiPlacement{}, true, true);
    return items;
}

// Solves the offset from the origin as u along axisX plus v along axisY. With axes (100, 0) and
// (0, 50), an offset of (50, 25) gives a det of 5000 and u = v = 0.5, so it is inside.
bool UiLayout::Contains(const UiPlacement& p, Vector2 t) {
    if (p.clipped && (t.x < p.clipX0 || t.x >= p.clipX1 || t.y < p.clipY0 || t.y >= p.clipY1)) return false;
    const Quad& q = p.quad;
    const float det = q.axisX.x * q.axisY.y - q.axisY.x * q.axisX.y;
    // A quad collapsed to a line or point has no solution and is never hit.
    if (std::fabs(det) < 1e-9f) return false;
    const Vector2 d = t - q.origin;
    const float u = (q.axisY.y * d.x - q.axisY.x * d.y) / det;
    const float v = (-q.axisX.y * d.x + q.axisX.x * d.y) / det;
    return u >= 0.0f && u <= 1.0f && v >= 0.0f && v <= 1.0f;
}

}  // namespace Engine
