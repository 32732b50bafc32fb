#pragma once

#include "engine/di/IInstaller.h"
#include "src/data/DataFolders.h"

namespace Core::Data {

// Binds the writer, the store and the codec, one of each for the whole application, made on first use.
class DataProviderInstaller final : public Engine::IInstaller {
public:
    void Install(Engine::DiContainer& container) override;

    // The platform's folders for each PathType; the persistent one is the only one the game uses.
    static DataFolders PlatformFolders();
};

}  // namespace Core::Data
