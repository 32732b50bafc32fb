#pragma once

#include <string>

namespace Core::CollectionSystem {

// Saved as its integer value, so members keep their numbers.
enum class CollectionType : int {
    None = 0,
    Default = 1,
    London = 2,
    SkyHouse = 3,
    Holland = 4,
    NewYork90 = 5,
    // Not owned by players: the pictures of the special units (values 0 and below).
    SpecialMechanic = 999
};

// The member name; the integer as text for a value with no member.
std::string CollectionTypeName(CollectionType type);

}  // namespace Core::CollectionSystem
