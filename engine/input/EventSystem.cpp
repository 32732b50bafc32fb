/*
 * Turns the frame's touches into calls on handler components. Process walks the touch list: a
 * touch that began is hit-tested and stored as a press under its finger id, and later phases start
 * from that record rather than from what lies under the finger now. Moved may turn the press into
 * a drag, and Ended closes it as a drag, a click or a plain release. The records hold weak
 * references because handlers may destroy objects while a press is still open.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/PointerEvents.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiLayout.h"
#include "engine/scene/GameObject.h"

namespace Engine {
namespace {

template <typename Handler>
std::vector<Handler*> HandlersOn(GameObject& object) {
    // Collected before a handler is called, so one that adds or removes components cannot upset
    // the loop over them.
    std::vector<Handler*> found;
    for (const auto& component : object.components())
        if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->isActiveAndEnabled())
            found.push_back(handler);
    return found;
}

// The object itself or the nearest parent that answers this kind of event.
template <typename Handler>
GameObject* HandlerObject(GameObject* from) {
    // A disabled handler counts as absent, so the search moves on to the parent.
    for (GameObject* o = from; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (!HandlersOn<Handler>(*o).empty()) return o;
    return nullptr;
}

template <typename Handler, typename Call>
void Execute(GameObject* object, Call call) {
    if (!object) return;
    for (Handler* handler : HandlersOn<Handler>(*object)) call(*handler);
}

PointerEventData DataOf(const Touch& touch, Vector2 pressPosition) {
    return {touch.fingerId, touch.position, touch.delta, pressPosition};
}

// Compared left to right: layer, then order, then creation index, so two canvases with equal
// sorting still have a fixed winner.
auto SortKey(const Canvas& c) {
    return std::tuple(SortingLayers::Order(c.sortingLayerName), c.sortingOrder, c.CreationIndex());
}

auto ColliderKey(const Collider2D& collider) {
    const SpriteRenderer* sr = collider.GetComponent<SpriteRenderer>();
    // The collider's own sprite decides its place, else one found among its children; with neither
    // it sorts as layer 0, order 0.
    if (!sr) sr = collider.GetComponentInChildren<SpriteRenderer>();
    const int layer = sr ? SortingLayers::Order(sr->sortingLayerName) : 0;
    const int order = sr ? sr->sortingOrder : 0;
    // z is negated so that the smaller z wins: at equal layer and order, z = -1 gives 1 and beats
    // z = 0.
    return std::tuple(layer, order, -collider.transform().position().z, collider.CreationIndex());
}

}  // namespace

std::unordered_map<std::int64_t, EventSystem::Press>& EventSystem::Presses() {
    static std::unordered_map<std::int64_t, Press> presses;
    return presses;
}

void EventSystem::Reset() {
    Presses().clear();
}

EventSystem::Hit EventSystem::HitTest(Vector2 screenPoint) {
    const Vector2Int screen = Screen::size();
    const Camera* camera = Camera::main();

    std::vector<Canvas*> canvases;
    for (Canvas* c : InstanceList<Canvas>::Items())
        if (c->isActiveAndEnabled() && c->IsRoot() && c->renderMode == Canvas::RenderMode::ScreenSpaceOverlay)
            canvases.push_back(c);
    // Highest key first, so the first hit found below is also the topmost and the search can stop
    // there.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return SortKey(*a) > SortKey(*b); });
    // UI placements count y from the top while touches count from the bottom: on a screen 800
    // high, y = 100 becomes 700.
    const Vector2 target{screenPoint.x, static_cast<float>(screen.y) - screenPoint.y};
    for (Canvas* canvas : canvases) {
        const auto items = UiLayout::Build(*canvas, screen, camera);
        // Walked from the back, so where graphics of one canvas overlap, the one listed last takes
        // the hit.
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (it->raycast && UiLayout::Contains(it->placement, target)) return {&it->graphic->gameObject(), true};
    }

    // Reached when no UI caught the point, so UI hides the colliders behind it. Without a main
    // camera there is no world point to test.
    if (!camera) return {};
    const Vector2 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f}).xy();
    Collider2D* best = nullptr;
    for (Collider2D* collider : InstanceList<Collider2D>::Items()) {
        if (!collider->isActiveAndEnabled() || !collider->OverlapPoint(world)) continue;
        if (!best || ColliderKey(*collider) > ColliderKey(*best)) best = collider;
    }
    return best ? Hit{&best->gameObject(), false} : Hit{};
}

// Answers from the press record, so it is false for an unknown pointer, and already false inside
// the handlers of a release, because Process erases the record before calling Ended.
bool EventSystem::IsPointerOverUi(std::int64_t pointerId) {
    const auto found = Presses().find(pointerId);
    return found != Presses().end() && found->second.ui;
}

void EventSystem::Process() {
    // A copy: handlers may start new touches' work (scene loads, windows) while we walk.
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            Began(touch);
            continue;
        }
        const auto found = Presses().find(touch.fingerId);
        // A touch without a record, such as one held down across a Reset, is ignored until it is
        // pressed again.
        if (found == Presses().end()) continue;
        if (touch.phase == TouchPhase::Moved) Moved(touch, found->second);
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            // Copied and erased before handlers run, so Ended does not depend on the map, which a
            // handler may clear through Reset.
            Press press = found->second;
            Presses().erase(found);
            Ended(touch, press);
        }
    }
}

void EventSystem::Began(const Touch& touch) {
    const Hit hit = HitTest(touch.position);
    Press press;
    press.pressPosition = touch.position;
    press.ui = hit.ui;
    press.hit = hit.object;
    GameObject* downTarget = HandlerObject<IPointerDownHandler>(hit.object);
    GameObject* clickTarget = HandlerObject<IPointerClickHandler>(hit.object);
    // The click object is preferred because Ended compares it with the click object under the
    // release. With a down handler on a child and a click handler on its parent, the child gets
    // OnPointerDown and the parent is kept here.
    press.pressed = clickTarget ? clickTarget : downTarget;
    press.dragged = HandlerObject<IDragHandler>(hit.object);
    // Stored before OnPointerDown goes out, so a handler that asks IsPointerOverUi already sees
    // this press.
    Presses()[touch.fingerId] = press;
    const PointerEventData data = DataOf(touch, touch.position);
    Execute<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::Moved(const Touch& touch, Press& press) {
    const PointerEventData data = DataOf(touch, press.pressPosition);
    if (!press.dragging) {
        // Distance is taken from the press position, not from the last frame, so slow movement
        // adds up. A finger now (6, 8) away is exactly 10 pixels off and starts the drag. With no
        // live drag object the press stays a possible click however far it travels.
        if (!press.dragged.IsAlive() || (touch.position - press.pressPosition).Magnitude() < DragThreshold) return;
        press.dragging = true;
        // The press turns into a drag: the pressed element lets go and will not be clicked.
        Execute<IPointerUpHandler>(HandlerObject<IPointerUpHandler>(press.hit.Get()),
                                   [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        press.pressed = nullptr;
        Execute<IDragHandler>(press.dragged.Get(), [&](IDragHandler& h) { h.OnBeginDrag(data); });
    }
    // The frame that starts a drag falls through to here, so OnBeginDrag is followed at once by a
    // first OnDrag.
    Execute<IDragHandler>(press.dragged.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Ended(const Touch& touch, Press& press) {
    const PointerEventData data = DataOf(touch, press.pressPosition);
    if (press.dragging) {
        Execute<IDragHandler>(press.dragged.Get(), [&](IDragHandler& h) { h.OnEndDrag(data); });
        // A drag got its OnPointerUp when it started, so the release sends neither a second one
        // nor a click.
        return;
    }
    // The release goes to the object first hit, wherever the finger lifts, so a pressed element
    // can let go.
    Execute<IPointerUpHandler>(HandlerObject<IPointerUpHandler>(press.hit.Get()),
                               [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Read after OnPointerUp, since that handler may have destroyed the object.
    GameObject* pressed = press.pressed.Get();
    if (!pressed) return;
    // A click needs the release to lead to the same click object, not the same graphic: pressing a
    // button's label and lifting over its background both resolve to the button.
    const Hit release = HitTest(touch.position);
    if (HandlerObject<IPointerClickHandler>(release.object) == pressed)
        Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
}

}  // namespace Engine
