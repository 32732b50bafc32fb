#pragma once

#include <string>
#include <vector>

namespace Engine {

// Named sorting layers, drawn in list order (the first at the back). "Default" always exists; a name that was never
// defined sorts as "Default" and is reported once.
class SortingLayers {
public:
    static void Define(std::vector<std::string> names);
    static int Order(const std::string& name);
    static const std::vector<std::string>& Names();
};

}  // namespace Engine
