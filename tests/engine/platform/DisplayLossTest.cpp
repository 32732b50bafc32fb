/*
 * Runs the loss of the display in a forked child, because that path ends the process, and judges
 * it from the parent by the exit status and by the files the child leaves behind.
 */
#include "engine/platform/DisplayLoss.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

using namespace Engine;

namespace {

// The end Xlib gives a lost display, in a child process: our own line, the last step (the saves), status 1.
TEST(DisplayLoss, ALostDisplaySaysWhyRunsTheLastStepAndEndsWithStatusOne) {
    // mkdtemp replaces the six X characters in place, so the pattern has to be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "isomerge-display-XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    const std::filesystem::path saved = folder / "saved";
    const std::filesystem::path err = folder / "stderr";
    const pid_t child = fork();
    if (child == 0) {
        // stderr goes to a file before Lost runs, so the parent can read the message once the
        // child has ended.
        const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(fd, STDERR_FILENO);
        DisplayLoss::Watch([&saved] { std::ofstream(saved) << "written"; });
        DisplayLoss::Lost();
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_TRUE(std::filesystem::exists(saved));
    std::ifstream in(err);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("The display went away"), std::string::npos) << text;
    std::filesystem::remove_all(folder);
}

}  // namespace
