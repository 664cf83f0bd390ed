#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

std::string binary() {
    const char* fromTest = std::getenv("VELK_BINARY");
    return fromTest ? fromTest : VELK_BINARY_DIR "/velkandrost";
}

int exitStatus(const std::string& arguments) {
    int status = std::system((binary() + " " + arguments + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MainTest, HeadlessRunsTheGivenTicksAndExitsCleanly) {
    EXPECT_EQ(exitStatus("--headless --frames 30 --seed 7"), 0);
    EXPECT_EQ(exitStatus("--help"), 0);
    EXPECT_EQ(exitStatus(""), 1);  // no window backend yet
    EXPECT_EQ(exitStatus("--frames"), 2);
}

}  // namespace
