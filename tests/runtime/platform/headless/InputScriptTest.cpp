/*
 * Checks rt::InputScript. parse turns script text into tick-stamped Input entries and throws
 * InputScriptError naming the file, the line and the offending word. load refuses any path that is
 * not a regular file of at most 16777216 bytes.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "runtime/platform/headless/InputScript.h"

namespace {

namespace fs = std::filesystem;
using Kind = rt::Input::Kind;

TEST(InputScriptTest, ReadsEveryKindOfEvent) {
    // Each line is a tick, an event and its arguments. A # starts a comment, and blank and
    // comment-only lines give no entry, so the five event lines yield five entries.
    auto entries = rt::InputScript::parse(
        "# a comment line\n"
        "0 key down 65 97 shift\n"
        "2 key up 65   # trailing comment\n"
        "\n"
        "3 mouse down 10.5 20\n"
        "4 touch move 1 400 240\n"
        "5 deactivate\n",
        "t.txt");
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].tick, 0u);
    EXPECT_EQ(entries[0].input.kind, Kind::KeyDown);
    EXPECT_EQ(entries[0].input.keyCode, 65u);
    EXPECT_EQ(entries[0].input.charCode, 97u);
    EXPECT_TRUE(entries[0].input.shiftKey);
    EXPECT_FALSE(entries[0].input.altKey);
    EXPECT_EQ(entries[1].input.kind, Kind::KeyUp);
    EXPECT_EQ(entries[2].input.kind, Kind::MouseDown);
    // Coordinates may be fractional, unlike ticks.
    EXPECT_EQ(entries[2].input.stageX, 10.5);
    EXPECT_EQ(entries[3].input.kind, Kind::TouchMove);
    EXPECT_EQ(entries[3].input.touchPointID, 1);
    EXPECT_EQ(entries[3].input.stageY, 240);
    EXPECT_EQ(entries[4].input.kind, Kind::Deactivate);
}

TEST(InputScriptTest, BadLinesNameTheFileTheLineAndTheWholeBadWord) {
    const std::pair<std::string, const char*> bad[] = {
        {"x key down 65", "bad tick \"x\""},
        {"-1 key down 65", "bad tick \"-1\""},
        {"1.5 key down 65", "bad tick \"1.5\""},
        {"1e30 key down 65", "bad tick \"1e30\""},
        {"18446744073709551616 activate", "bad tick \"18446744073709551616\""},
        {"1 key sideways 65", "key takes down or up, not \"sideways\""},
        {"1 key down", "missing key code"},
        {"1 mouse click 1 2", "unknown event \"mouse click\""},
        {"1 wiggle", "unknown event \"wiggle\""},
        {"1 touch begin 0 5", "missing y"},
        {"1 mouse move 5 Infinity", "not a number for y: \"Infinity\""},
        {"1 key down 65 banana", "unexpected \"banana\""},
        {"1 activate now", "unexpected \"now\""},
        {std::string("1 key\0down 65", 14), "unknown event \"key\\x00down\""},
    };
    for (const auto& [line, problem] : bad) {
        try {
            rt::InputScript::parse("0 activate\n" + line, "in.txt");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const rt::InputScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("\"in.txt\":2: ") + problem), std::string::npos)
                << e.what();
        }
    }
    // The tick range reaches UINT64_MAX; one more is the bad tick above.
    EXPECT_EQ(rt::InputScript::parse("18446744073709551615 activate", "in.txt")[0].tick, UINT64_MAX);
}

// A script is a regular file of a sane size: anything else is refused at once,
// without blocking on a FIFO or reading a device without end.
TEST(InputScriptTest, OnlyARegularFileOfASaneSizeIsLoaded) {
    // mkdtemp replaces the XXXXXX in place with a unique suffix and creates the directory.
    std::string pattern = (fs::temp_directory_path() / "velk-input-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    const fs::path fifo = dir / "fifo", huge = dir / "huge.txt", good = dir / "good.txt";
    // Opening this FIFO for reading would block with no writer, so load has to reject it before
    // reading.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(huge) << "0 activate\n";
    // 16 << 20 is 16777216, so the file is one byte over the limit; resizing pads it with zero
    // bytes.
    fs::resize_file(huge, (16 << 20) + 1);
    std::ofstream(good) << "3 activate\n";

    const std::pair<fs::path, const char*> refused[] = {
        {dir / "missing.txt", "cannot be read (No such file or directory)"},
        {dir, "is a directory, not a file"},
        {fifo, "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {huge, "is larger than 16777216 bytes"},
    };
    for (const auto& [path, problem] : refused) {
        try {
            rt::InputScript::load(path.string());
            ADD_FAILURE() << "accepted: " << path;
        } catch (const rt::InputScriptError& e) {
            // Messages are matched whole: the quoted path, a colon and the reason, with missing
            // files carrying the system's error text.
            EXPECT_EQ(std::string(e.what()), "\"" + path.string() + "\": " + problem);
        }
    }
    EXPECT_EQ(rt::InputScript::load(good.string()).at(0).tick, 3u);
    // Removes the temporary directory together with its FIFO and files.
    fs::remove_all(dir);
}

}  // namespace
