#pragma once

#include <stdexcept>

namespace Engine {

// A composition fault: nothing bound, a cycle, a binding without a way to build its object.
class DiError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
