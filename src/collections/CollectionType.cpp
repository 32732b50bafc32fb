/*
 * Turns a collection type into text, which the collection holder puts in its error messages. The
 * switch has no default branch, so a compiler can warn about a new member left without a name.
 */
#include "src/collections/CollectionType.h"

namespace Core::CollectionSystem {

std::string CollectionTypeName(CollectionType type) {
    switch (type) {
        case CollectionType::None:
            return "None";
        case CollectionType::Default:
            return "Default";
        case CollectionType::London:
            return "London";
        case CollectionType::SkyHouse:
            return "SkyHouse";
        case CollectionType::Holland:
            return "Holland";
        case CollectionType::NewYork90:
            return "NewYork90";
        case CollectionType::SpecialMechanic:
            return "SpecialMechanic";
    }
    // Reached for integers cast to the enum without a matching member: 7 gives "7".
    return std::to_string(static_cast<int>(type));
}

}  // namespace Core::CollectionSystem
