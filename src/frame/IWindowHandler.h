#pragma once

#include <any>
#include <typeinfo>
#include <vector>

#include "src/frame/WindowType.h"

namespace Core::WindowSystem {
class BaseWindow;
// What a window is opened with; each window defines its own layout, and most take an empty list.
using OpenData = std::vector<std::any>;
}  // namespace Core::WindowSystem

// The scene's window service as its callers see it.
class IWindowHandler {
public:
    virtual ~IWindowHandler() = default;

    // Shows the window of that type, made from its template the first time it is asked for.
    virtual void ShowWindow(Core::WindowSystem::WindowType windowType,
                            const Core::WindowSystem::OpenData& openData) = 0;
    // The first window made of that type, or null when none has been made yet; never makes one.
    virtual Core::WindowSystem::BaseWindow* GetWindowBase(Core::WindowSystem::WindowType type) const = 0;

    // The same as a T; a made window of another class throws std::bad_cast.
    template <typename T>
    T* GetWindow(Core::WindowSystem::WindowType type) const {
        Core::WindowSystem::BaseWindow* window = GetWindowBase(type);
        if (!window) return nullptr;
        T* cast = dynamic_cast<T*>(window);
        if (!cast) throw std::bad_cast();
        return cast;
    }
};
