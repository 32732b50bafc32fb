/*
 * Makes ids from two 64-bit draws and prints them as 32 lowercase hex digits, high half first.
 */
#include "src/board/UnitId.h"

#include <cstdio>
#include <random>

namespace Core::Game {

UnitId UnitId::NewId() {
    static std::mt19937_64 source{std::random_device{}()};
    UnitId id;
    // All zeros means an empty id, so such a draw is repeated.
    do {
        id.High = source();
        id.Low = source();
    } while (id.IsEmpty());
    return id;
}

std::string UnitId::ToString() const {
    // 32 digits and the terminating zero.
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(High),
                  static_cast<unsigned long long>(Low));
    return text;
}

}  // namespace Core::Game
