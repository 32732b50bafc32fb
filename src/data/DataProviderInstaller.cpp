/*
 * Wires the storage chain: the store is constructed from the writer and the parser, and the parser
 * from the key provider, which another installer must bind.
 */
#include "src/data/DataProviderInstaller.h"

#include "engine/di/DiContainer.h"
#include "engine/platform/Application.h"
#include "src/data/CipherDataParser.h"
#include "src/data/LocalDataProvider.h"
#include "src/data/LocalDataWriter.h"

namespace Core::Data {

DataFolders DataProviderInstaller::PlatformFolders() {
    const auto persistent = Engine::Application::persistentDataPath();
    const auto executable = Engine::Application::executableDirectory();
    // The values follow the field order of DataFolders: Persistent, Cash, Streaming, Application,
    // Console. All are strings, so a swapped pair would still compile.
    return {persistent.string(), (std::filesystem::temp_directory_path() / "isomerge").string(),
            (executable / "StreamingAssets").string(), executable.string(), (persistent / "console.log").string()};
}

void DataProviderInstaller::Install(Engine::DiContainer& container) {
    container.Bind<IDataWriter, ILocalDataWriter>()
        .To<LocalDataWriter>()
        .FromMethod([](Engine::DiContainer&) { return std::make_shared<LocalDataWriter>(PlatformFolders()); })
        .AsSingle();
    // The parser this needs is bound just below; that order works because dependencies are
    // resolved when the store is made, not here.
    container.Bind<ILocalDataProvider>()
        .To<LocalDataProvider>()
        .Construct<std::shared_ptr<ILocalDataWriter>, std::shared_ptr<IDataParser>>()
        .AsSingle();
    container.Bind<IDataParser>()
        .To<CipherDataParser>()
        .Construct<std::shared_ptr<IDataProtectionProvider>>()
        .AsSingle();
}

}  // namespace Core::Data
