#include "src/frame/ConfigHolder.h"

#include "engine/di/DiContainer.h"

namespace ConfigSystem {

// ProcessConfigs is virtual, but a subclass is not built yet while this constructor runs; a subclass that declares
// records loads them through UpdateConfigs.
ConfigHolder::ConfigHolder() {
    ProcessConfigs();
    _isInit = true;
}

void ConfigHolder::UpdateConfigs() {
    ProcessConfigs();
    _isInit = true;
}

std::string ConfigHolder::FullName(const std::type_info& type) {
    std::string name = Engine::DiContainer::TypeName(type);
    for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at + 1))
        name.replace(at, 2, ".");
    return name;
}

std::string ConfigHolder::ResourcePath(const std::type_info& type, const std::optional<std::string>& postfix) const {
    return ConfigCacheFolderPath() + "/" + FullName(type) + postfix.value_or("");
}

}  // namespace ConfigSystem
