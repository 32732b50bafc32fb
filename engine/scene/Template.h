#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Vector.h"

namespace Engine {

class GameObject;
class Transform;
class DiContainer;

// A named builder of an object tree with its editor-set fields (what an editor would save as a prefab). The builder
// receives the fresh root object and adds its components, fields and children.
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template(std::string name, Builder build);
    ~Template();
    Template(Template&&) noexcept;
    Template& operator=(Template&&) noexcept;

    const std::string& name() const { return _name; }
    // A detached tree named `objectName`, injected through `container` when one is given; no hook has run yet.
    std::unique_ptr<GameObject> Build(const std::string& objectName, DiContainer* container = nullptr) const;
    // The template's own object, built once and never placed in a scene, to read its editor-set fields.
    const GameObject& Prototype() const;

private:
    std::string _name;
    Builder _build;
    mutable std::unique_ptr<GameObject> _prototype;
};

// Builds a fresh "<name>(Clone)" tree, injects it through the scene container (the parent's scene, else the active
// scene), then places it under `parent` (keeping its local values) or as a root of that scene, where it wakes.
GameObject& Instantiate(const Template& original, Transform* parent = nullptr);
// Same, then puts the root at a world position and rotation.
GameObject& Instantiate(const Template& original, Vector3 position, float rotation, Transform* parent = nullptr);
// Same, injecting through a given container.
GameObject& Instantiate(const Template& original, Transform* parent, DiContainer& container);

}  // namespace Engine
