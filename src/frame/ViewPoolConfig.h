#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/IInstaller.h"
#include "src/frame/IViewTemplateHolder.h"

namespace Views {

// An asset that lists pooled-view templates and installs itself as one of the scene's template holders (several may
// be bound side by side, so it is bound as an instance, not as the single one).
class ViewPoolConfig final : public Engine::IInstaller,
                             public IViewTemplateHolder,
                             public std::enable_shared_from_this<ViewPoolConfig> {
public:
    // Gives the template of a name written in the asset; null when the game has none of that name.
    using TemplateCatalogue = std::function<std::shared_ptr<Engine::Template>(const std::string& name)>;

    explicit ViewPoolConfig(std::vector<std::shared_ptr<Engine::Template>> templates)
        : templates(std::move(templates)) {}

    std::vector<std::shared_ptr<Engine::Template>> templates;

    const std::vector<std::shared_ptr<Engine::Template>>* Templates() const override { return &templates; }
    void Install(Engine::DiContainer& container) override;

    // Reads the asset {"templates": ["NumericHintView", ...]}; a name the catalogue does not know throws, as a
    // missing template would only show up later, in the middle of a game.
    static std::shared_ptr<ViewPoolConfig> Load(const std::string& resourcePath, const TemplateCatalogue& catalogue);
};

}  // namespace Views
