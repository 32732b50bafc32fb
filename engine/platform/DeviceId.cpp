#include "engine/platform/DeviceId.h"

#include <array>
#include <cctype>
#include <fstream>
#include <random>
#include <system_error>

#include <openssl/rand.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {
constexpr std::size_t GeneratedLength = 32;
}

std::string DeviceId::Get(const std::filesystem::path& preferencesFolder, const std::filesystem::path& machineIdFile) {
    if (std::string machineId = ReadFirstLine(machineIdFile); !machineId.empty()) return machineId;

    const std::filesystem::path kept = preferencesFolder / KeptIdFileName;
    if (std::string id = ReadFirstLine(kept); IsGeneratedId(id)) return id;

    std::string id = Generate();
    Keep(kept, id);
    return id;
}

std::string DeviceId::ReadFirstLine(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    if (!in || !std::getline(in, line)) return {};
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

std::string DeviceId::Generate() {
    std::array<unsigned char, GeneratedLength / 2> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        std::random_device device;
        for (auto& byte : bytes) byte = static_cast<unsigned char>(device());
    }
    static constexpr char Hex[] = "0123456789abcdef";
    std::string id;
    for (const unsigned char byte : bytes) {
        id += Hex[byte >> 4];
        id += Hex[byte & 0x0F];
    }
    return id;
}

bool DeviceId::IsGeneratedId(const std::string& text) {
    if (text.size() != GeneratedLength) return false;
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// Written to a side file and renamed over, so a launch that dies half-way never leaves a half id behind.
void DeviceId::Keep(const std::filesystem::path& file, const std::string& id) {
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << id << '\n';
        if (!out.flush()) {
            Log::Error("Could not keep the device id in " + file.string());
            return;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) Log::Error("Could not keep the device id in " + file.string() + ": " + error.message());
}

}  // namespace Engine
