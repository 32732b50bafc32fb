#pragma once

#include <string>

namespace Modules::CommonExtensions {

// New random identities for editor-made assets.
class GuidGenerator {
public:
    GuidGenerator() = delete;

    // A version-4 GUID in its 36-character text form, lower case.
    static std::string NewGuid();
};

}  // namespace Modules::CommonExtensions
