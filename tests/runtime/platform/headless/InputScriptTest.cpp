#include <gtest/gtest.h>

#include "runtime/platform/headless/InputScript.h"

namespace {

using Kind = rt::Input::Kind;

TEST(InputScriptTest, ReadsEveryKindOfEvent) {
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
    EXPECT_EQ(entries[2].input.stageX, 10.5);
    EXPECT_EQ(entries[3].input.kind, Kind::TouchMove);
    EXPECT_EQ(entries[3].input.touchPointID, 1);
    EXPECT_EQ(entries[3].input.stageY, 240);
    EXPECT_EQ(entries[4].input.kind, Kind::Deactivate);
}

TEST(InputScriptTest, BadLinesNameTheFileAndLine) {
    const char* bad[] = {"x key down 65", "-1 key down 65", "1.5 key down 65", "1 key sideways 65", "1 key down",
                         "1 mouse click 1 2", "1 touch begin 0 5", "1 key down 65 banana", "1 activate now"};
    for (const char* line : bad) {
        try {
            rt::InputScript::parse(std::string("0 activate\n") + line, "in.txt");
            ADD_FAILURE() << "accepted: " << line;
        } catch (const rt::InputScriptError& e) {
            EXPECT_NE(std::string(e.what()).find("in.txt:2:"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(rt::InputScript::load("/nonexistent/input.txt"), rt::InputScriptError);
}

}  // namespace
