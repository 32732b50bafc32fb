#include "src/collections/CollectionConfig.h"

#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

namespace Core::CollectionSystem {

namespace {

Engine::Color ReadColor(const nlohmann::ordered_json& json, const char* key) {
    Engine::Color color;
    const auto it = json.find(key);
    if (it == json.end()) return color;
    color.r = it->value("r", color.r);
    color.g = it->value("g", color.g);
    color.b = it->value("b", color.b);
    color.a = it->value("a", color.a);
    return color;
}

}  // namespace

void CollectionConfig::SetUniqGuid() {
    static std::mt19937_64 source{std::random_device{}()};
    const std::uint64_t high = source();
    std::uint64_t low = source();
    // Version 4, variant 1: the form every GUID reader accepts.
    const std::uint64_t versioned = (high & ~0xF000ull) | 0x4000ull;
    low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);
    char text[37];
    std::snprintf(text, sizeof text, "%08llx-%04llx-%04llx-%04llx-%012llx",
                  static_cast<unsigned long long>(versioned >> 32),
                  static_cast<unsigned long long>((versioned >> 16) & 0xFFFF),
                  static_cast<unsigned long long>(versioned & 0xFFFF), static_cast<unsigned long long>(low >> 48),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    Guid = text;
}

CollectionConfig CollectionConfig::FromJson(const nlohmann::ordered_json& json) {
    CollectionConfig config;
    config.Guid = json.value("Guid", std::string{});
    config.nameKey = json.value("nameKey", std::string{});
    config.Type = static_cast<CollectionType>(json.value("Type", 0));
    for (const auto& item : json.value("Items", nlohmann::ordered_json::array()))
        config.Items.push_back({item.value("Score", 0), item.value("View", std::string{})});
    config.offsetY = json.value("offsetY", 0.0f);
    config.colorCube = ReadColor(json, "colorCube");
    config.upBackColor = ReadColor(json, "upBackColor");
    config.downBackColor = ReadColor(json, "downBackColor");
    return config;
}

}  // namespace Core::CollectionSystem
