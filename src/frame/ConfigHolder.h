#pragma once

#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/JsonUtility.h"
#include "engine/platform/Resources.h"
#include "src/frame/IConfigHolder.h"

namespace ConfigSystem {

// Reads configuration records from JSON text resources. The game declares no record yet, so it is ready as soon as
// it exists.
class ConfigHolder : public IConfigHolder {
public:
    ConfigHolder();
    ConfigHolder(const ConfigHolder&) = delete;
    ConfigHolder& operator=(const ConfigHolder&) = delete;

    bool IsInit() const override { return _isInit; }

    virtual std::string ResourcesFolderPath() const { return "Resources"; }
    virtual std::string ConfigCacheFolderPath() const { return "RemoteConfigs"; }
    // Loads the records this holder declares.
    virtual void ProcessConfigs() {}

    void UpdateConfigs();

    // The record T from the resource "<ConfigCacheFolderPath>/<full name of T><postfix>"; throws when that resource
    // is missing or its text is not a T. The key is not used.
    template <typename T>
    T Parse(const std::string& /*key*/, const std::optional<std::string>& postfix = std::nullopt) const {
        return Engine::JsonUtility::FromJson<T>(Engine::Resources::LoadText(ResourcePath(typeid(T), postfix)));
    }

    // "Core::Game::GameConfig" becomes "Core.Game.GameConfig".
    static std::string FullName(const std::type_info& type);
    std::string ResourcePath(const std::type_info& type, const std::optional<std::string>& postfix) const;

private:
    bool _isInit = false;
};

}  // namespace ConfigSystem
