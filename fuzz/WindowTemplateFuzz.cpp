// Window templates as the game loads them, with the game's own window classes: any bytes, written as a template
// file, either fail the load with a message that names the file, or load into a template whose build succeeds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include <unistd.h>

#include "engine/backend/sdl/SdlImages.h"
#include "engine/platform/Localization.h"
#include "engine/platform/Resources.h"
#include "engine/runtime/EngineServices.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "src/composition/SceneObjects.h"
#include "src/frame/WindowTemplates.h"

namespace {

constexpr const char* File = "Windows/FuzzedWindow.json";

// The engine's services, the picture loader and the texts, and a folder of our own in front of the assets.
class Host {
public:
    Host() : _folder(std::filesystem::temp_directory_path() / ("isomerge-window-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_folder / "Windows");
        Engine::SdlImages::InstallGraphics();
        Engine::Localization::Load();
        Engine::Resources::SetExtraFolder(_folder);
        classes.emplace(Core::SceneObjects::WindowClasses());
    }
    ~Host() {
        Engine::Resources::SetExtraFolder(std::nullopt);
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    void Write(const std::uint8_t* data, std::size_t size) const {
        std::ofstream(_folder / File, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

private:
    Engine::EngineServices _engine;
    std::filesystem::path _folder;

public:
    // Made once, with the pictures and texts in place: the classes read templates and tables of their own (the
    // entrance window's icons) as they are made.
    std::optional<Core::WindowSystem::WindowTemplates> classes;
};

[[noreturn]] void Fault(const char* what, const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", what, error.what());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Host host;
    host.Write(data, size);
    std::shared_ptr<const Engine::Template> made;
    try {
        made = host.classes->Load(File);
    } catch (const std::exception& error) {
        if (std::string(error.what()).find(File) == std::string::npos)
            Fault("a broken template was refused without naming its file", error);
        return 0;
    }
    try {
        (void)made->Build(made->name());
    } catch (const std::exception& error) {
        Fault("a template that passed its load check failed to build", error);
    }
    return 0;
}
