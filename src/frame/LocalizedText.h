#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Core {

// Shows the translation of a key in the label on the same object, and follows every change of language while it is
// shown (a hidden label catches up when it is shown again).
class LocalizedText final : public Engine::Component {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    void SetKey(std::string key);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::string _key;
    Engine::ScopedSubscription _languageChanged;
};

}  // namespace Core
