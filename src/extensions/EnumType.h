#pragma once

#include <functional>
#include <typeinfo>
#include <utility>

namespace Modules::CommonExtensions {

class EnumTypeBase {
public:
    virtual ~EnumTypeBase() = default;
};

// A value object over one value of T: two are equal when they are of the same class and their values are equal.
template <typename T>
class EnumType : public EnumTypeBase {
public:
    explicit EnumType(T value) : Value(std::move(value)) {}

    const T Value;

    bool Equals(const EnumType& other) const { return Value == other.Value; }
    // False for none and for an object of another run-time class (a subclass included).
    bool Equals(const EnumTypeBase* other) const {
        if (!other) return false;
        if (other == this) return true;
        if (typeid(*other) != typeid(*this)) return false;
        return Equals(static_cast<const EnumType&>(*other));
    }
    std::size_t GetHashCode() const { return std::hash<T>{}(Value); }

    friend bool operator==(const EnumType& a, const EnumType& b) { return &a == &b || a.Equals(&b); }
};

}  // namespace Modules::CommonExtensions
