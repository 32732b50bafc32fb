#pragma once

#include <memory>

namespace Engine {

// Base of objects whose liveness others may ask about (scene objects, components). Not copyable: identity matters.
class Liveness {
public:
    Liveness() : _alive(std::make_shared<bool>(true)) {}
    Liveness(const Liveness&) = delete;
    Liveness& operator=(const Liveness&) = delete;
    virtual ~Liveness() { *_alive = false; }

    std::weak_ptr<bool> LivenessToken() const { return _alive; }

protected:
    // Marks the object dead before its memory goes (a destroyed object that still exists until the end of the frame).
    void MarkDead() { *_alive = false; }
    bool IsAliveFlag() const { return *_alive; }

private:
    std::shared_ptr<bool> _alive;
};

// A reference that answers whether its object still lives. Never keep a raw pointer to a scene object across frames.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : _object(object), _token(object ? object->LivenessToken() : std::weak_ptr<bool>{}) {}  // NOLINT

    template <typename U>
    WeakRef(const WeakRef<U>& other) : _object(other.Get()), _token(other.Token()) {}  // NOLINT

    bool IsAlive() const {
        const auto alive = _token.lock();
        return alive && *alive;
    }
    explicit operator bool() const { return IsAlive(); }

    // The object, or nullptr when it has been destroyed.
    T* Get() const { return IsAlive() ? _object : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    std::weak_ptr<bool> Token() const { return _token; }

    friend bool operator==(const WeakRef& a, const WeakRef& b) { return a._object == b._object; }

private:
    T* _object = nullptr;
    std::weak_ptr<bool> _token;
};

}  // namespace Engine
