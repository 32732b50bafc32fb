/*
 * Keeps the migration records behind a shared pointer, so a copy of the struct shares the same
 * vector, while equality compares the contents.
 */
#pragma once

#include <memory>
#include <vector>

#include "src/data/MigrationStatus.h"

namespace Core::Data {

struct MigrationStatuses {
    std::shared_ptr<std::vector<MigrationStatus>> statuses;

    // Both absent equal, one absent unequal, else element by element.
    static bool SafeSequenceEqual(const std::shared_ptr<std::vector<MigrationStatus>>& a,
                                  const std::shared_ptr<std::vector<MigrationStatus>>& b) {
        // A null list and an empty one are unequal, since only one pointer is absent.
        if (!a || !b) return !a && !b;
        return *a == *b;
    }
    bool operator==(const MigrationStatuses& other) const { return SafeSequenceEqual(statuses, other.statuses); }
    static constexpr auto JsonFields() { return std::tuple{Engine::Field("statuses", &MigrationStatuses::statuses)}; }
};

}  // namespace Core::Data
