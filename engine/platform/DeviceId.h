#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// The device's unique identifier, the pass phrase of the save-file key: it must never change between launches,
// or every save file becomes unreadable.
class DeviceId {
public:
    static constexpr const char* MachineIdFile = "/etc/machine-id";
    static constexpr const char* KeptIdFileName = "device-id";

    // The id kept in preferencesFolder; at the first launch the machine id without its line end (an id generated
    // where that is missing, empty or the first-boot placeholder), which is then kept there, so later launches find
    // the same one whatever becomes of the machine id.
    static std::string Get(const std::filesystem::path& preferencesFolder,
                           const std::filesystem::path& machineIdFile = MachineIdFile);

private:
    static std::string ReadFirstLine(const std::filesystem::path& file);
    static std::string Generate();
    static bool IsUsableId(const std::string& text);
    static void Keep(const std::filesystem::path& file, const std::string& id);
};

}  // namespace Engine
