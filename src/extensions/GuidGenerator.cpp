/*
 * Draws 128 random bits, overwrites six of them with the fixed version and variant fields, and
 * prints the result as hex.
 */
#include "src/extensions/GuidGenerator.h"

#include <cstdint>
#include <cstdio>
#include <random>

namespace Modules::CommonExtensions {

std::string GuidGenerator::NewGuid() {
    // Seeded once, at the first call; later calls carry on the same sequence.
    static std::mt19937_64 source{std::random_device{}()};
    const std::uint64_t high = source();
    std::uint64_t low = source();
    // Version 4, variant 1: the form every GUID reader accepts.
    const std::uint64_t versioned = (high & ~0xF000ull) | 0x4000ull;
    // The top two bits become binary 10, so the fourth group starts with 8, 9, a or b.
    low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48);
    char text[37];
    std::snprintf(text, sizeof text, "%08llx-%04llx-%04llx-%04llx-%012llx",
                  static_cast<unsigned long long>(versioned >> 32),
                  static_cast<unsigned long long>((versioned >> 16) & 0xFFFF),
                  static_cast<unsigned long long>(versioned & 0xFFFF), static_cast<unsigned long long>(low >> 48),
                  static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

}  // namespace Modules::CommonExtensions
