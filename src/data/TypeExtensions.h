#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace Core::Data {

// The short name of a type, used for file names and registry keys: the simple name without namespace or enclosing
// type; a list of ints is List[Int32], a map from strings to such lists Dictionary[String,List[Int32]], and any other
// class template names its arguments the same way (Box[GemSaveData]), so no two records share a file.
class TypeExtensions {
public:
    template <typename T>
    static const std::string& FormattedName() {
        static const std::string name = Name<T>::Get();
        return name;
    }

    // The simple name of a mangled class name: namespaces, enclosing types and functions cut off; template arguments
    // kept in brackets, each cut the same way.
    static std::string SimpleName(const char* mangledName);

private:
    template <typename T>
    struct Name {
        static std::string Get() { return SimpleName(typeid(T).name()); }
    };
    template <template <typename...> class Template, typename... Args>
    struct Name<Template<Args...>> {
        static std::string Get() {
            std::string name = SimpleName(typeid(Template<Args...>).name());
            name.erase(std::min(name.find('['), name.size()));
            std::string arguments;
            ((arguments += (arguments.empty() ? "" : ",") + FormattedName<Args>()), ...);
            return name + "[" + arguments + "]";
        }
    };
    template <typename T, typename A>
    struct Name<std::vector<T, A>> {
        static std::string Get() { return "List[" + FormattedName<T>() + "]"; }
    };
    template <typename K, typename V, typename C, typename A>
    struct Name<std::map<K, V, C, A>> {
        static std::string Get() { return "Dictionary[" + FormattedName<K>() + "," + FormattedName<V>() + "]"; }
    };
    template <typename K, typename V, typename H, typename E, typename A>
    struct Name<std::unordered_map<K, V, H, E, A>> {
        static std::string Get() { return "Dictionary[" + FormattedName<K>() + "," + FormattedName<V>() + "]"; }
    };
};

template <>
struct TypeExtensions::Name<std::string> {
    static std::string Get() { return "String"; }
};
template <>
struct TypeExtensions::Name<bool> {
    static std::string Get() { return "Boolean"; }
};
template <>
struct TypeExtensions::Name<std::uint8_t> {
    static std::string Get() { return "Byte"; }
};
template <>
struct TypeExtensions::Name<std::int16_t> {
    static std::string Get() { return "Int16"; }
};
template <>
struct TypeExtensions::Name<std::int32_t> {
    static std::string Get() { return "Int32"; }
};
template <>
struct TypeExtensions::Name<std::int64_t> {
    static std::string Get() { return "Int64"; }
};
template <>
struct TypeExtensions::Name<std::uint32_t> {
    static std::string Get() { return "UInt32"; }
};
template <>
struct TypeExtensions::Name<std::uint64_t> {
    static std::string Get() { return "UInt64"; }
};
template <>
struct TypeExtensions::Name<float> {
    static std::string Get() { return "Single"; }
};
template <>
struct TypeExtensions::Name<double> {
    static std::string Get() { return "Double"; }
};

}  // namespace Core::Data
