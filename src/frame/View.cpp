/*
 * Gives a pooled object its default behaviour: a pop activates it, a push deactivates it and drops
 * its listeners, and derived views may override both.
 */
#include "src/frame/View.h"

#include "engine/scene/GameObject.h"

namespace Views {

const std::string& View::Name() {
    // Kept from the first call, so renaming the object later does not change its pool key.
    if (!_hasName) {
        _name = StripClone(gameObject().name());
        _hasName = true;
    }
    return _name;
}

void View::Clear() {
    ViewEvent.Clear();
}

void View::OnPop() {
    if (!IsDestroyPending()) MyGameObject().SetActive(true);
}

void View::OnPush() {
    if (!IsDestroyPending()) MyGameObject().SetActive(false);
    Clear();
}

std::string View::SerializeAdditionalData() {
    return {};
}

void View::ParseAdditionalData(const std::string&) {}

Engine::Transform& View::MyTransform() {
    // Fetched again when the cached one is gone: a UI element may have swapped its transform for a rect.
    if (!_myTransform) _myTransform = &transform();
    return *_myTransform;
}

Engine::GameObject& View::MyGameObject() {
    if (!_gameObject) _gameObject = &gameObject();
    return *_gameObject;
}

std::string View::StripClone(std::string name) {
    static constexpr std::string_view Clone = "(Clone)";
    // The search resumes at the same position because erase moved the rest there:
    // "A(Clone)(Clone)" becomes "A(Clone)", then "A".
    for (auto at = name.find(Clone); at != std::string::npos; at = name.find(Clone, at)) name.erase(at, Clone.size());
    return name;
}

}  // namespace Views
