/*
 * Turns a JSON list of template names into a template holder that can bind itself in the
 * container. Load resolves each name through the catalogue, and Install then shares the same
 * object with the container.
 */
#include "src/frame/ViewPoolConfig.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/JsonUtility.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/Resources.h"

namespace Views {

void ViewPoolConfig::Install(Engine::DiContainer& container) {
    // shared_from_this needs an object that a shared_ptr already owns, such as the one Load
    // returns; otherwise it throws std::bad_weak_ptr.
    container.Bind<IViewTemplateHolder>().To<ViewPoolConfig>().FromInstance(shared_from_this());
}

std::shared_ptr<ViewPoolConfig> ViewPoolConfig::Load(const std::string& resourcePath,
                                                     const TemplateCatalogue& catalogue) {
    const auto json = Engine::JsonUtility::Parse(Engine::Resources::LoadText(resourcePath));
    std::vector<std::shared_ptr<Engine::Template>> templates;
    // at throws when the asset has no "templates" key; order and repeated names are kept as
    // written.
    for (const auto& name : json.at("templates")) {
        auto found = catalogue(name.get<std::string>());
        if (!found)
            throw std::runtime_error("View pool asset " + resourcePath +
                                     " names an unknown template: " + name.get<std::string>());
        templates.push_back(std::move(found));
    }
    return std::make_shared<ViewPoolConfig>(std::move(templates));
}

}  // namespace Views
