#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "BuildPaths.h"

// The house rules on includes: the runtime never reaches into the game, SDL
// stays inside its backend (and the render benchmark's SDL peer), and the
// display list knows nothing of the platform that drives it nor of the
// renderer that draws it.

namespace {

namespace fs = std::filesystem;

const char* const kScannedFolders[] = {"src", "tests", "bench", "tools"};
const char* const kSdlHomes[] = {"src/runtime/platform/sdl/", "bench/SdlStageRenderer.h"};

bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

bool isSdlHome(const std::string& file) {
    for (const char* home : kSdlHomes)
        if (startsWith(file, home)) return true;
    return false;
}

// The rule an include breaks, or empty. `file` is relative to the tree's root.
std::string brokenRule(const std::string& file, const std::string& included) {
    static const std::regex game("(^|/)game/");
    static const std::regex sdl("^(SDL2/)?SDL[._]");
    static const std::regex platform("(^|/)platform/");
    static const std::regex render("(^|/)render/");
    if (startsWith(file, "src/runtime/") && std::regex_search(included, game)) return "the runtime includes game code";
    if (!isSdlHome(file) && std::regex_search(included, sdl)) return "SDL is included outside its folder";
    if (startsWith(file, "src/runtime/display/") && std::regex_search(included, platform))
        return "display/ includes platform/";
    if (startsWith(file, "src/runtime/display/") && std::regex_search(included, render))
        return "display/ includes render/";
    return "";
}

// One line per broken rule: "file: #include <what> (rule)".
std::vector<std::string> layeringViolations(const fs::path& root) {
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::string> found;
    for (const char* folder : kScannedFolders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::smatch match;
            for (std::string line; std::getline(in, line);) {
                if (!std::regex_search(line, match, include)) continue;
                std::string rule = brokenRule(file, match[1]);
                if (!rule.empty()) found.push_back(file + ": #include " + match[1].str() + " (" + rule + ")");
            }
        }
    }
    return found;
}

// A scratch tree holding one source file.
class ScratchTree {
public:
    ScratchTree(const std::string& file, const std::string& text)
        : root_(fs::temp_directory_path() /
                ("velk-layers-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {
        fs::create_directories((root_ / file).parent_path());
        std::ofstream(root_ / file) << text;
    }
    ~ScratchTree() { fs::remove_all(root_); }
    ScratchTree(const ScratchTree&) = delete;
    ScratchTree& operator=(const ScratchTree&) = delete;

    const fs::path& root() const { return root_; }

private:
    static inline int counter_ = 0;
    fs::path root_;
};

TEST(LayeringTest, TheSourceTreeKeepsItsLayers) {
    std::vector<std::string> found = layeringViolations(VELK_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

TEST(LayeringTest, EachBrokenRuleIsFoundAndTheAllowedIncludesPass) {
    struct Case {
        const char* file;
        const char* text;
        const char* rule;  // empty when nothing is broken
    };
    const Case cases[] = {
        {"src/runtime/display/Shape.cpp", "#include \"game/App.h\"\n", "the runtime includes game code"},
        {"src/runtime/core/Trace.cpp", "#include \"../../game/App.h\"\n", "the runtime includes game code"},
        {"src/game/App.cpp", "#include <SDL.h>\n", "SDL is included outside its folder"},
        {"src/main.cpp", "  #  include <SDL2/SDL_video.h>\n", "SDL is included outside its folder"},
        {"tests/runtime/render/CanvasTest.cpp", "#include \"SDL_pixels.h\"\n", "SDL is included outside its folder"},
        {"src/runtime/display/Loader.cpp", "#include \"runtime/platform/Runtime.h\"\n", "display/ includes platform/"},
        {"src/runtime/display/Loader.cpp", "#include \"../platform/Runtime.h\"\n", "display/ includes platform/"},
        {"src/runtime/display/BitmapData.cpp", "#include \"runtime/render/DisplayRenderer.h\"\n",
         "display/ includes render/"},
        {"src/runtime/display/HitTest.cpp", "#include \"../render/Path.h\"\n", "display/ includes render/"},
        {"src/runtime/render/Canvas.h", "#include \"runtime/display/BitmapData.h\"\n", ""},
        {"src/runtime/platform/sdl/SdlAudio.h", "#include <SDL.h>\n", ""},
        {"bench/SdlStageRenderer.h", "#include <SDL.h>\n", ""},
        {"src/runtime/platform/Runtime.cpp", "#include \"runtime/display/Stage.h\"\n", ""},
        {"src/game/Main.cpp", "#include \"runtime/platform/Runtime.h\"\n", ""},
        {"src/runtime/display/Loader.cpp", "// #include \"game/App.h\" is not an include\n", ""},
    };
    for (const Case& c : cases) {
        ScratchTree tree(c.file, c.text);
        std::vector<std::string> found = layeringViolations(tree.root());
        if (*c.rule == '\0') {
            EXPECT_TRUE(found.empty()) << c.file << ": " << ::testing::PrintToString(found);
            continue;
        }
        ASSERT_EQ(found.size(), 1u) << c.file << ": " << c.text;
        EXPECT_NE(found[0].find(std::string(c.file) + ": #include "), std::string::npos) << found[0];
        EXPECT_NE(found[0].find(c.rule), std::string::npos) << found[0];
    }
}

}  // namespace
