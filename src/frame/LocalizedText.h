#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Core {

// Shows the translation of a key in the label on the same object, and follows every change of language while it is
// shown (a hidden label catches up when it is shown again). A suffix that is no word (a number) may follow the
// translation: "Mission" and " 12" read "Mission 12", and "Миссия 12" after a switch.
class LocalizedText final : public Engine::Component {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string key) : _key(std::move(key)) {}

    const std::string& Key() const { return _key; }
    void SetKey(std::string key, std::string suffix = {});
    // Shows a key with its suffix on the label of an object, giving the object a LocalizedText when it has none.
    static LocalizedText& Show(Engine::GameObject& label, std::string key, std::string suffix = {});

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::string _key;
    std::string _suffix;
    Engine::ScopedSubscription _languageChanged;
};

}  // namespace Core
