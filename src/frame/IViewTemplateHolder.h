#pragma once

#include <memory>
#include <vector>

namespace Engine {
class Template;
}

namespace Views {

// A list of pooled-view templates; the pool gathers every bound holder's list.
class IViewTemplateHolder {
public:
    virtual ~IViewTemplateHolder() = default;
    // Null when the holder has no list.
    virtual const std::vector<std::shared_ptr<Engine::Template>>* Templates() const = 0;
};

}  // namespace Views
