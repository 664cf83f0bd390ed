#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/content/Library.h"
#include "runtime/core/ShownWord.h"
#include "runtime/platform/LaunchOptions.h"
#include "runtime/platform/headless/InputScript.h"

namespace {

using rt::shownPath;
using rt::shownWord;

TEST(ShownWordTest, KeepsPrintableUtf8AndEscapesControlsAndBytesThatAreNotUtf8) {
    const std::pair<std::string, std::string> cases[] = {
        {"banana", "banana"},
        {"", ""},
        {"\xC3\xA4\xC3\x9F \xE4\xB8\xAD \xF0\x9F\x98\x80", "\xC3\xA4\xC3\x9F \xE4\xB8\xAD \xF0\x9F\x98\x80"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x1B[2J\x7F", "\\x1B[2J\\x7F"},
        {"\xC2\x9B" "1m", "\\xC2\\x9B1m"},                // a C1 control, written in UTF-8
        {"\xC2\xA0", "\xC2\xA0"},                         // the first character past them
        {"\xFF\xFE", "\\xFF\\xFE"},                       // never in UTF-8
        {"\x80x", "\\x80x"},                              // a continuation with no lead
        {"\xC0\xAF", "\\xC0\\xAF"},                       // an overlong '/'
        {"\xE0\x80\xAF", "\\xE0\\x80\\xAF"},              // another
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"},              // a surrogate
        {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},     // past U+10FFFF
        {"\xE4\xB8", "\\xE4\\xB8"},                       // cut short at the end
        {"\xE4" "ab", "\\xE4ab"},                         // cut short by plain text
        {"say \"hi\"", "say \\x22hi\\x22"},               // a quote would end the word early
        {"a\\x41", "a\\x5Cx41"},                          // and a backslash would pass for an escape
    };
    for (const auto& [word, shown] : cases) EXPECT_EQ(shownWord(word), '"' + shown + '"') << word;
}

TEST(ShownWordTest, ALongWordIsCutAtACharacterBoundaryAndSaysHowLongItWas) {
    const std::string a(rt::kShownWordBytes, 'a');
    EXPECT_EQ(shownWord(a), '"' + a + '"');
    EXPECT_EQ(shownWord(std::string(5000, 'a')), '"' + a + "...\" (5000 bytes)");
    // A three-byte character that would straddle the cut is left out whole.
    const std::string straddling = std::string(rt::kShownWordBytes - 1, 'a') + "\xE4\xB8\xAD";
    EXPECT_EQ(shownWord(straddling), '"' + std::string(rt::kShownWordBytes - 1, 'a') + "...\" (202 bytes)");
    // Escapes count what they stand for, so the cut lies at the same place in the word.
    EXPECT_EQ(shownWord(std::string(300, '\xFF')).find("..."), 1 + 4 * rt::kShownWordBytes);
}

// A long path keeps its end, so paths that differ only in their file names
// still read apart; the cut falls between characters at both ends.
TEST(ShownWordTest, ALongPathIsCutInTheMiddleAndKeepsItsFileName) {
    const std::string directory = "/home/player/" + std::string(5000, 'd') + "/bgbmds/map1/";
    const std::string shown = shownPath(directory + "map1_3_0.png");
    EXPECT_EQ(shown.rfind("\"/home/player/ddd", 0), 0u) << shown;
    EXPECT_NE(shown.find("ddd...ddd"), std::string::npos) << shown;
    EXPECT_TRUE(shown.ends_with("ddd/bgbmds/map1/map1_3_0.png\" (5038 bytes)")) << shown;
    EXPECT_LT(shown.size(), rt::kShownWordBytes + 30);
    EXPECT_NE(shown, shownPath(directory + "map1_4_0.png"));

    std::string wide;  // three bytes a character, so some cuts fall inside one
    for (int i = 0; i < 100; ++i) wide += "\xE4\xB8\xAD";
    for (std::size_t pad = 0; pad < 3; ++pad) {
        const std::string cut = shownPath(wide + std::string(300, 'x') + wide + std::string(pad, 'z'));
        EXPECT_EQ(cut.find("\\x"), std::string::npos) << "a character is cut in two: " << cut;
    }
    EXPECT_EQ(shownPath("/short/path.png"), "\"/short/path.png\"");
}

// A huge word of bytes that are not UTF-8, in each place a word from outside
// is quoted: the message shows a bounded, escaped part of it.
TEST(ShownWordTest, ParsersQuoteABadWordBoundedAndEscaped) {
    const std::string bad(100000, '\xFF');
    auto library = [](const std::string& symbols) {
        rt::Library::parse("<library>" + symbols + "</library>", "l.xml");
    };
    const std::vector<std::pair<const char*, std::function<void()>>> parsers = {
        {"option value", [&] { rt::LaunchOptions::parse({"--frames", bad}); }},
        {"option", [&] { rt::LaunchOptions::parse({bad}); }},
        {"input script", [&] { rt::InputScript::parse("1 " + bad, "in.txt"); }},
        {"library number", [&] { library("<symbol class='A' base='BitmapData' height='1' width='" + bad + "'/>"); }},
        {"library base", [&] { library("<symbol class='A' base='" + bad + "'/>"); }},
        {"library class", [&] { library("<symbol class='" + bad + "'/><symbol class='" + bad + "'/>"); }},
    };
    for (const auto& [where, parse] : parsers) {
        try {
            parse();
            ADD_FAILURE() << where << ": accepted";
        } catch (const std::exception& e) {
            const std::string message = e.what();
            EXPECT_LT(message.size(), 1000u) << where;
            EXPECT_NE(message.find("\\xFF\\xFF"), std::string::npos) << where << ": " << message;
            EXPECT_NE(message.find("(100000 bytes)"), std::string::npos) << where << ": " << message;
            EXPECT_EQ(message.find('\xFF'), std::string::npos) << where;
        }
    }
}

}  // namespace
