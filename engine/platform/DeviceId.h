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

    // The machine id without its line end; where that is missing or empty, an id generated once and kept in
    // preferencesFolder, so later launches find the same one.
    static std::string Get(const std::filesystem::path& preferencesFolder,
                           const std::filesystem::path& machineIdFile = MachineIdFile);

private:
    static std::string ReadFirstLine(const std::filesystem::path& file);
    static std::string Generate();
    static bool IsGeneratedId(const std::string& text);
    static void Keep(const std::filesystem::path& file, const std::string& id);
};

}  // namespace Engine
