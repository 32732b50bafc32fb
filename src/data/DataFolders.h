#pragma once

#include <string>

namespace Core::Data {

// Where each PathType lies on this machine; given by the platform, or by a test pointing at a temporary folder.
struct DataFolders {
    std::string Persistent;
    std::string Cash;
    std::string Streaming;
    std::string Application;
    std::string Console;
};

}  // namespace Core::Data
