/*
 * Turns a mangled class name into a short one: SimpleName demangles it, then Simplify cuts the
 * scope off and calls itself on each template argument. LastScopePart and Simplify both track
 * bracket depth, so separators nested inside an argument list do not split the outer name.
 */
#include "src/data/TypeExtensions.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace Core::Data {

namespace {

// The last part of a scoped name outside any template argument list: "a::B<c::D>::E" gives "E".
std::string_view LastScopePart(std::string_view name) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<' || name[i] == '(') ++depth;
        if (name[i] == '>' || name[i] == ')') --depth;
        // The first colon of a pair moves start past both. In "a::B<c::D>::E" start goes to 3,
        // ignores the pair at depth 1 and ends at 12, which leaves "E".
        if (depth == 0 && name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

// "Box<ns::Gem, 3>" becomes "Box[Gem,3]": each argument cut to its simple name the same way.
std::string Simplify(std::string_view name) {
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    name = LastScopePart(name);
    const std::size_t open = name.find('<');
    if (open == std::string_view::npos || name.back() != '>') return std::string(name);
    std::string result(name.substr(0, open));
    result += '[';
    int depth = 0;
    std::size_t start = open + 1;
    for (std::size_t i = start; i + 1 < name.size(); ++i) {
        if (name[i] == '<' || name[i] == '(') ++depth;
        if (name[i] == '>' || name[i] == ')') --depth;
        // For "A<B<x,y>,z>" only the second comma splits, giving "A[B[x,y],z]".
        if (depth == 0 && name[i] == ',') {
            result += Simplify(name.substr(start, i - start)) + ",";
            start = i + 1;
        }
    }
    result += Simplify(name.substr(start, name.size() - 1 - start)) + "]";
    return result;
}

}  // namespace

std::string TypeExtensions::SimpleName(const char* mangledName) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), &std::free);
    // A name that cannot be demangled is used as it came.
    const std::string name = status == 0 && demangled ? demangled.get() : mangledName;
    return Simplify(name);
}

}  // namespace Core::Data
