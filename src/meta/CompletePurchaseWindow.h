#pragma once

#include "engine/core/Event.h"
#include "src/frame/BaseWindow.h"

namespace Core::Windows {

// Says that a purchase went through; its one button closes it, silently.
class CompletePurchaseWindow final : public WindowSystem::BaseWindow {
public:
    void OnConfirm() { Hide(); }

protected:
    void Awake() override;

private:
    Engine::ScopedSubscription _onConfirm;
};

}  // namespace Core::Windows
