/*
 * Drives a component's hooks from its flags. RefreshState compares the state the component should
 * be in with the one last announced and calls only the hooks for the difference, so repeated calls
 * do nothing. Teardown runs disable, destroy, then MarkTornDown, after which no hook runs from
 * here.
 */
#include "engine/scene/Component.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace Engine {

Component::~Component() {
    if (_registryIndex != NotRegistered) ComponentRegistry::Instance().Remove(*this);
}

Transform& Component::transform() const {
    return _gameObject->transform();
}

void Component::SetEnabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    RefreshState();
}

void Component::Inject(DiContainer&) {}

void Component::CallHook(void (Component::*hook)()) {
    try {
        (this->*hook)();
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

void Component::RefreshState() {
    if (_tornDown || !_gameObject) return;
    auto liveAndActive = [this] { return _gameObject->IsLive() && _gameObject->activeInHierarchy(); };
    if (!_awakened && liveAndActive()) {
        // Set before the hook, so a SetEnabled inside Awake cannot wake it twice.
        _awakened = true;
        // Transforms wake too but stay out of the registry, so the frame walks never visit them.
        if (!dynamic_cast<Transform*>(this)) ComponentRegistry::Instance().Add(*this);
        CallHook(&Component::Awake);
        if (_tornDown) return;
    }
    // Read again: Awake may have switched the object or this component off.
    const bool wanted = _awakened && _enabled && liveAndActive();
    if (wanted && !_enabledState) {
        _enabledState = true;
        CallHook(&Component::OnEnable);
    } else if (!wanted && _enabledState) {
        _enabledState = false;
        CallHook(&Component::OnDisable);
    }
}

void Component::RunDisableForTeardown() {
    if (_tornDown || !_enabledState) return;
    _enabledState = false;
    CallHook(&Component::OnDisable);
}

void Component::RunDestroyForTeardown() {
    if (_tornDown || !_awakened) return;
    CallHook(&Component::OnDestroy);
}

// Comes last in teardown, because both steps above return early once _tornDown is set.
void Component::MarkTornDown() {
    if (_tornDown) return;
    _tornDown = true;
    _enabledState = false;
    // The registry holds a raw pointer, so the slot is emptied before the component is freed.
    if (_registryIndex != NotRegistered) ComponentRegistry::Instance().Remove(*this);
    MarkDead();
}

}  // namespace Engine
