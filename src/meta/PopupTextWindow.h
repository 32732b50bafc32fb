#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "src/frame/BaseWindow.h"
#include "src/meta/PopupTextWindowDto.h"

namespace Core {
class LocalizedText;
}

namespace Core::Windows {

// The confirmation dialog: a question and OK or Cancel. Open data: one PopupTextWindowDto, which it keeps until the
// next show. It answers before it hides and makes no sound of its own.
class PopupTextWindow final : public WindowSystem::BaseWindow {
public:
    // Throws std::invalid_argument when the open data does not start with a PopupTextWindowDto.
    void Show(const WindowSystem::OpenData& openData) override;

    void OnConfirm() { Answer(true); }
    void OnCancel() { Answer(false); }

    const Dto::PopupTextWindowDto& Data() const { return _data; }

protected:
    void Awake() override;

private:
    void Answer(bool ok);

    Dto::PopupTextWindowDto _data;
    Engine::WeakRef<LocalizedText> _description;
    std::vector<Engine::ScopedSubscription> _subscriptions;
};

}  // namespace Core::Windows
