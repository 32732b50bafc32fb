#include "src/frame/WindowScenario.h"

#include "engine/core/Log.h"
#include "engine/render/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/tasks/Delay.h"
#include "engine/tasks/Yield.h"
#include "src/frame/BaseWindow.h"
#include "src/frame/Const.h"

namespace Core::WindowSystem {

namespace {

// Long enough for the scene's entrance to have played, so its frames do not share their time with the preparing.
constexpr int QuietAfterMs = 1000;

}  // namespace

WindowScenario::WindowScenario(WindowPool poolWindows, WindowFactory::Factory& windowFactory)
    : _poolWindows(std::move(poolWindows)), _windowFactory(windowFactory) {
    PrepareWindows(Engine::WeakRef<WindowScenario>(this)).Forget();
}

Engine::Task<> WindowScenario::PrepareWindows(Engine::WeakRef<WindowScenario> self) {
    auto quiet = Engine::Delay(QuietAfterMs, Engine::DelayType::Real);  // a named local: its token owns a state
    co_await quiet;
    for (std::size_t next = 0; self && next < self->_poolWindows.size(); ++next) {
        if (const auto& windowTemplate = self->_poolWindows[next]) {
            try {
                windowTemplate->Prototype();
            } catch (const std::exception&) {
                // The show that needs this window reports what is wrong with it, as it would without the preparing.
            }
        }
        co_await Engine::Yield();
    }
}

void WindowScenario::ShowWindow(WindowType windowType, const OpenData& openData) {
    if (CheckWindowInCache(windowType, openData)) return;
    BaseWindow* window = CreateWindow(windowType, openData);
    if (!window) {
        Engine::Log::Error("Not found window in pool!");
        return;
    }
    // Set only when the window is made, before its first show; later shows go through the cache
    // and leave the canvas alone.
    if (auto* canvas = window->gameObject().GetComponent<Engine::Canvas>()) canvas->sortingLayerName = Const::UiLayer;
    window->Show(openData);
}

BaseWindow* WindowScenario::GetWindowBase(WindowType type) const {
    // A destroyed window yields null here and is skipped, so the next ShowWindow of its type makes
    // a new one.
    for (const auto& window : _openedWindows)
        if (BaseWindow* live = window.Get(); live && live->GetWindowType() == type) return live;
    return nullptr;
}

std::vector<BaseWindow*> WindowScenario::OpenedWindows() const {
    std::vector<BaseWindow*> windows;
    for (const auto& window : _openedWindows)
        if (BaseWindow* live = window.Get()) windows.push_back(live);
    return windows;
}

bool WindowScenario::CheckWindowInCache(WindowType windowType, const OpenData& openData) {
    BaseWindow* window = GetWindowBase(windowType);
    if (!window) return false;
    window->Show(openData);
    return true;
}

BaseWindow* WindowScenario::CreateWindow(WindowType windowType, const OpenData& openData) {
    for (const auto& windowTemplate : _poolWindows) {
        // Null entries and other types are passed over; if two templates share a type, the earlier
        // one in the pool wins.
        if (!windowTemplate || TypeOf(*windowTemplate) != windowType) continue;
        BaseWindow* window = _windowFactory.Create({windowTemplate.get(), openData});
        // A template may be authored open; the first show must still be an opening, so a pausing window takes its
        // pause there.
        window->gameObject().SetActive(false);
        _openedWindows.emplace_back(window);
        return window;
    }
    return nullptr;
}

WindowType WindowScenario::TypeOf(const Engine::Template& windowTemplate) {
    // Reads the type from the template's prototype, so no window has to be instantiated just to be
    // compared.
    const auto* window = windowTemplate.Prototype().GetComponent<BaseWindow>();
    return window ? window->GetWindowType() : WindowType::None;
}

}  // namespace Core::WindowSystem
