/*
 * Keeps one shared touch list and renews it each frame. BeginFrame drops finished touches, sets
 * the rest to Stationary, replays held-back and new pointer events, then works out movement by
 * comparing each touch with where it stood at the start of the frame. The mouse queries read the
 * same list through pointer id 0, so their answers hold until the next BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

namespace Engine {

const char* DeviceOrientationName(DeviceOrientation orientation) {
    switch (orientation) {
        case DeviceOrientation::Unknown:
            return "Unknown";
        case DeviceOrientation::Portrait:
            return "Portrait";
        case DeviceOrientation::PortraitUpsideDown:
            return "PortraitUpsideDown";
        case DeviceOrientation::LandscapeLeft:
            return "LandscapeLeft";
        case DeviceOrientation::LandscapeRight:
            return "LandscapeRight";
        case DeviceOrientation::FaceUp:
            return "FaceUp";
        case DeviceOrientation::FaceDown:
            return "FaceDown";
    }
    // Reached by a value outside the enum. With no default case above, compilers can warn when a
    // new value lacks a name.
    return "Unknown";
}

Input::Data& Input::State() {
    static Data data;
    return data;
}

void Input::Reset() {
    // Held-back events go too, so an old press or release cannot turn up in the next frame.
    State() = Data{};
}

Touch* Input::Find(std::int64_t pointerId) {
    auto& list = State().touches;
    const auto found = std::find_if(list.begin(), list.end(), [&](const Touch& t) { return t.fingerId == pointerId; });
    // Points into the vector, so it is good only until a touch is added or erased; BeginFrame
    // looks it up anew for each event.
    return found == list.end() ? nullptr : &*found;
}

void Input::BeginFrame(const PlatformEvents& events, Vector2Int screenSize) {
    Data& s = State();
    s.screenSize = screenSize;
    // Removing these here lets an ended touch be seen for one frame. It must come before the loop
    // below, which would turn them back into Stationary.
    std::erase_if(s.touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });

    // start[i] belongs to touches[i]. The two stay in step because from here on both are only
    // appended to, together.
    std::vector<Vector2> start;
    start.reserve(s.touches.size());
    for (Touch& t : s.touches) {
        start.push_back(t.position);
        t.phase = TouchPhase::Stationary;
        t.delta = {};
    }
    // Flips y to the bottom-left origin: in a window 600 high, y = 100 from the top becomes 500.
    auto toScreen = [&](const PointerEvent& e) { return Vector2{e.x, static_cast<float>(screenSize.y) - e.y}; };

    // Events held back from the last frame come first, in their order; a pointer with a held event holds back the
    // rest of its events too, so each touch sees its presses and releases in order, one phase per frame.
    std::vector<PointerEvent> queue = std::exchange(s.postponed, {});
    // The stored list was emptied when it was taken over, so postpone can fill it for the next
    // frame while this queue is walked.
    queue.insert(queue.end(), events.pointers.begin(), events.pointers.end());
    std::vector<std::int64_t> holding;
    auto postpone = [&](const PointerEvent& e) {
        s.postponed.push_back(e);
        if (std::find(holding.begin(), holding.end(), e.pointerId) == holding.end()) holding.push_back(e.pointerId);
    };
    for (const PointerEvent& e : queue) {
        if (std::find(holding.begin(), holding.end(), e.pointerId) != holding.end()) {
            postpone(e);
            continue;
        }
        Touch* touch = Find(e.pointerId);
        const Vector2 position = toScreen(e);
        switch (e.kind) {
            case PointerEvent::Kind::Down:
                // For a held finger that sends Up then Down, the Up shows this frame; next frame
                // the ended touch is erased first and the Down starts a new one.
                if (touch && touch->phase == TouchPhase::Ended) postpone(e);  // pressed again as it was released
                if (touch) break;  // a second press of a pointer that is down already changes nothing
                s.touches.push_back({e.pointerId, TouchPhase::Began, position, {}, position});
                start.push_back(position);
                break;
            case PointerEvent::Kind::Move:
                // A Move in the same frame as its Down shifts position but leaves rawPosition
                // where the finger landed. A Move of a pointer that is not down is dropped.
                if (touch && touch->phase != TouchPhase::Ended) touch->position = position;
                break;
            case PointerEvent::Kind::Up:
                if (!touch || touch->phase == TouchPhase::Ended) break;
                if (touch->phase == TouchPhase::Began) {
                    postpone(e);  // pressed and released in one frame: the release shows next frame
                } else {
                    touch->position = position;
                    touch->phase = TouchPhase::Ended;
                }
                break;
        }
    }

    for (std::size_t i = 0; i < s.touches.size(); ++i) {
        Touch& t = s.touches[i];
        // A new touch reports no movement in its first frame, even if a Move came right after the
        // Down.
        if (t.phase == TouchPhase::Began) continue;
        t.delta = t.position - start[i];
        // Net movement counts: 5 right and 5 left within one frame stays Stationary. An Ended
        // touch keeps its phase but still gets its last delta.
        if (t.phase == TouchPhase::Stationary && (t.delta.x != 0.0f || t.delta.y != 0.0f)) t.phase = TouchPhase::Moved;
    }
    // With no pointer 0 in the list, the last known position stays.
    if (const Touch* mouse = Find(0)) s.mousePosition = mouse->position;
}

Touch Input::GetTouch(int index) {
    const auto& list = State().touches;
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : Touch{};
}

bool Input::GetMouseButton(int button) {
    const Touch* t = button == 0 ? Find(0) : nullptr;
    // True from the Began frame on, and already false in the frame where GetMouseButtonUp is true.
    return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}

bool Input::GetMouseButtonDown(int button) {
    const Touch* t = button == 0 ? Find(0) : nullptr;
    return t && t->phase == TouchPhase::Began;
}

bool Input::GetMouseButtonUp(int button) {
    const Touch* t = button == 0 ? Find(0) : nullptr;
    return t && t->phase == TouchPhase::Ended;
}

DeviceOrientation Input::deviceOrientation() {
    const Vector2Int size = State().screenSize;
    // Covers the time before the first BeginFrame, when the size is still zero.
    if (size.x <= 0 || size.y <= 0) return DeviceOrientation::Unknown;
    // A square window counts as landscape: 500 by 500 gives LandscapeLeft.
    return size.y > size.x ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
}

}  // namespace Engine
