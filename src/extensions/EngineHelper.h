#pragma once

#include <memory>

#include "engine/core/WeakRef.h"

namespace Engine {
class GameObject;
}

namespace Modules::CommonExtensions {

// Whether a reference leads nowhere: none, or an engine object that has been destroyed.
class EngineHelper {
public:
    EngineHelper() = delete;

    static inline const Engine::WeakRef<Engine::GameObject> Null{};

    static bool IsNull(std::nullptr_t) { return true; }
    template <typename T>
    static bool IsNull(const Engine::WeakRef<T>& object) {
        return !object.IsAlive();
    }
    // Not an engine object: only none counts.
    template <typename T>
    static bool IsNull(const std::shared_ptr<T>& object) {
        return object == nullptr;
    }
    template <typename T>
    static bool IsNull(const T* object) {
        return object == nullptr;
    }
};

}  // namespace Modules::CommonExtensions
