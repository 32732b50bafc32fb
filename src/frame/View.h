#pragma once

#include <any>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/scene/Component.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Views {

// A scene object that goes back to a pool when it is done instead of being destroyed. Its pool key is its object's
// name without "(Clone)", so a template and every copy made from it share one name.
class View : public Engine::Component {
public:
    int Id = 0;
    // Raised by OnViewEvent; the pool itself does not listen.
    Engine::Event<const std::string&, const std::any&> ViewEvent;
    // Returns the view to the pool that made it; the pool sets it when it creates the view.
    std::function<void()> Push;

    virtual const std::string& Name();
    // Drops every ViewEvent listener.
    virtual void Clear();
    virtual void OnPop();
    virtual void OnPush();
    virtual std::string SerializeAdditionalData();
    virtual void ParseAdditionalData(const std::string& json);

    void OnViewEvent(const std::string& name) { ViewEvent.Raise(name, std::any{}); }
    void OnViewEvent(const std::string& name, const std::any& payload) { ViewEvent.Raise(name, payload); }

    Engine::Transform& MyTransform();
    Engine::GameObject& MyGameObject();

    // A name with every "(Clone)" taken out.
    static std::string StripClone(std::string name);

private:
    std::string _name;
    bool _hasName = false;
    Engine::WeakRef<Engine::Transform> _myTransform;
    Engine::WeakRef<Engine::GameObject> _gameObject;
};

}  // namespace Views
