#include "src/data/TypeExtensions.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace Core::Data {

std::string TypeExtensions::SimpleName(const char* mangledName) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangledName;
    // Template arguments of a class are not part of its simple name.
    if (const auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    if (const auto scope = name.rfind("::"); scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

}  // namespace Core::Data
