/*
 * A plain value holding one file's names, length and last write time.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Core::Data {

struct FileInformation {
    std::string Name;
    std::string FullName;
    std::uintmax_t Length = 0;
    std::filesystem::file_time_type LastWriteTime;
};

}  // namespace Core::Data
