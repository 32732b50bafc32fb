#pragma once

#include "engine/core/Event.h"
#include "src/frame/BaseWindow.h"

namespace Core::Windows {

// Tells the player that the shop needs a connection; its one button closes it, silently.
class NoInternetWindow final : public WindowSystem::BaseWindow {
public:
    void OnCancel() { Hide(); }

protected:
    void Awake() override;

private:
    Engine::ScopedSubscription _onCancel;
};

}  // namespace Core::Windows
