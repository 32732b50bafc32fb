#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

// The fuzz target this program is linked with.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> InputsBelow(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> inputs;
    std::error_code error;
    if (std::filesystem::is_regular_file(root, error)) {
        inputs.push_back(root);
        return inputs;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    if (error) std::fprintf(stderr, "cannot read %s: %s\n", root.c_str(), error.message().c_str());
    std::sort(inputs.begin(), inputs.end());  // the same order on every machine, so a failure repeats
    return inputs;
}

}  // namespace

// Plays a fuzz target over seed files without libFuzzer, so every build keeps the target compiling and passing on
// the real assets. Each argument is a file or a folder walked for files.
int main(int argc, char** argv) {
    std::size_t played = 0;
    for (int i = 1; i < argc; ++i) {
        const auto inputs = InputsBelow(argv[i]);
        if (inputs.empty()) {
            std::fprintf(stderr, "no seed files in %s\n", argv[i]);
            return 1;
        }
        for (const auto& path : inputs) {
            std::ifstream file(path, std::ios::binary);
            const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++played;
        }
    }
    std::printf("played %zu seed files\n", played);
    return played > 0 ? 0 : 1;
}
