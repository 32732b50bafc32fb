/*
 * Holds one process-wide list of layer names in which a name's index is its draw order; an unknown
 * name gets the index of Default.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace Engine {
namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> names{"Default"};
    return names;
}
std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}
}  // namespace

void SortingLayers::Define(std::vector<std::string> names) {
    // Order falls back on Default and would call itself without end if the list lacked it.
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    List() = std::move(names);
    // Unknown names are judged against the new list, so each may be reported again.
    Reported().clear();
}

int SortingLayers::Order(const std::string& name) {
    const auto& names = List();
    if (const auto found = std::find(names.begin(), names.end(), name); found != names.end())
        return static_cast<int>(found - names.begin());
    if (Reported().insert(name).second) Log::Warning("Unknown sorting layer \"" + name + "\", drawn as Default");
    return Order("Default");
}

const std::vector<std::string>& SortingLayers::Names() {
    return List();
}

}  // namespace Engine
