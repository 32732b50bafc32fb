#include "engine/platform/DeviceId.h"

#include <algorithm>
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
constexpr std::size_t MaxIdLength = 256;
}  // namespace

// The first usable id is kept beside the preferences and wins from then on: a machine id that appears, changes or
// still holds its first-boot placeholder later must not make every save file unreadable.
std::string DeviceId::Get(const std::filesystem::path& preferencesFolder, const std::filesystem::path& machineIdFile) {
    const std::filesystem::path kept = preferencesFolder / KeptIdFileName;
    if (std::string id = ReadFirstLine(kept); IsUsableId(id)) return id;

    std::string id = ReadFirstLine(machineIdFile);
    if (!IsUsableId(id)) id = Generate();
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

bool DeviceId::IsUsableId(const std::string& text) {
    if (text.empty() || text.size() > MaxIdLength || text == "uninitialized") return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isgraph(static_cast<unsigned char>(c)) != 0; });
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
