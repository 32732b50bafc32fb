#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"

namespace Core {
class ClickEvent;
}

namespace Core::City {

// Logs where the city was clicked: the world point's x and y cut toward zero (not the cell under the pointer).
class CityClickHandler {
public:
    explicit CityClickHandler(ClickEvent& clickEvent);

    void OnClick(Engine::Vector3 worldPos);

private:
    Engine::ScopedSubscription _onClick;
};

}  // namespace Core::City
