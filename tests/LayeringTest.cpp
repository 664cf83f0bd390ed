/*
 * Scans every .h and .cpp file under src, tests, bench and tools for include lines and checks each
 * against fixed bans and a per-folder table of allowed includes, giving one line per broken
 * include. layeringViolations walks the tree and hands each include to brokenRule. brokenRule
 * tries the bans in a fixed order, then for src/ and tools/ defers to outsideItsUses, which
 * resolves the include to a file through includedFile and looks up the including folder's row in
 * kUses. One test runs the check over the real source tree; the other builds a fresh ScratchTree
 * per case and expects exactly the named rule, or nothing.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "BuildPaths.h"

// The house rules on includes: the runtime never reaches into the game, nor
// the game into the platform that drives it or the renderer that draws it;
// SDL stays inside its backend (and the render benchmark's SDL peer), and the
// display list knows nothing of the platform nor of the renderer. Besides,
// each folder of src/ and tools/ includes only what the README's map says it
// uses.

namespace {

namespace fs = std::filesystem;

// The bans apply to tests/ and bench/ too, but only src/ and tools/ are held to kUses. A folder a
// tree lacks is skipped.
const char* const kScannedFolders[] = {"src", "tests", "bench", "tools"};
// Matched as path prefixes by isSdlHome, so every file below the first entry counts as a home.
const char* const kSdlHomes[] = {"src/runtime/platform/sdl/", "bench/SdlStageRenderer.h"};

using Uses = std::vector<std::string>;

// The left operand is taken by value and extended, so the named lists stay unchanged; order is
// kept and duplicates are not removed, which contains() does not mind.
Uses operator+(Uses uses, const Uses& more) {
    uses.insert(uses.end(), more.begin(), more.end());
    return uses;
}

// The runtime as the game sees it: every folder but platform/ and render/.
const Uses kGameRuntime = {"src/runtime/content", "src/runtime/core",  "src/runtime/display", "src/runtime/events",
                           "src/runtime/geom",    "src/runtime/media", "src/runtime/system"};
// Only the "src" row uses the whole runtime, so files directly in src/ may include any runtime
// folder, platform and render among them.
const Uses kRuntime =
    kGameRuntime + Uses{"src/runtime/platform", "src/runtime/platform/headless", "src/runtime/platform/nowindow",
                        "src/runtime/platform/sdl", "src/runtime/render"};
// The files of the game that other folders name one by one.
const std::string kCastData = "src/game/CastData.h", kDataManager = "src/game/DataManager.h",
                  kSndAsset = "src/game/SndAsset.h", kObjManager = "src/game/inGame/ObjManager.h";

// What each folder's files include besides their own folder: a folder (its
// own files, not those of its subfolders) or one file. The "uses" column of
// the README's map says the same; change the two together. Outside libraries
// are not checked here.
const std::map<std::string, Uses> kUses = {
    {"src", kRuntime + Uses{"src/game/Main.h", kCastData, kDataManager}},
    {"src/runtime/core", {}},
    {"src/runtime/geom", {"src/runtime/core"}},
    {"src/runtime/events", {"src/runtime/core"}},
    {"src/runtime/display", {"src/runtime/core", "src/runtime/geom", "src/runtime/events", "src/runtime/system"}},
    {"src/runtime/render", {"src/runtime/core", "src/runtime/geom", "src/runtime/display"}},
    {"src/runtime/media", {"src/runtime/core", "src/runtime/system"}},
    {"src/runtime/system", {"src/runtime/core", "src/runtime/events"}},
    {"src/runtime/content", {"src/runtime/core", "src/runtime/display", "src/runtime/media", "src/runtime/system"}},
    {"src/runtime/platform", {"src/runtime/core", "src/runtime/events", "src/runtime/display", "src/runtime/system"}},
    {"src/runtime/platform/headless", {"src/runtime/core", "src/runtime/platform"}},
    {"src/runtime/platform/sdl",
     {"src/runtime/platform", "src/runtime/display", "src/runtime/geom", "src/runtime/media", "src/runtime/system"}},
    {"src/runtime/platform/nowindow", {"src/runtime/platform"}},
    {"src/game",
     kGameRuntime + Uses{"src/game/app/event", "src/game/display", "src/game/media", "src/game/utils",
                         "src/game/inGame/BaseLevel.h"}},
    {"src/game/app/event", {"src/runtime/core", "src/runtime/events"}},
    {"src/game/UI",
     kGameRuntime + Uses{"src/game", "src/game/app/event", "src/game/media", "src/game/tools", "src/game/utils"}},
    {"src/game/inGame",
     kGameRuntime + Uses{"src/game", "src/game/inGame/inGameObjs", "src/game/inGame/inGameObjs/bullets",
                         "src/game/inGame/inGameObjs/enimys", "src/game/inGame/inGameObjs/enimys/bosses",
                         "src/game/inGame/inGameObjs/enimys/enmBullets", "src/game/inGame/inGameObjs/guns",
                         "src/game/inGame/inGameObjs/items", "src/game/geom", "src/game/media", "src/game/tools",
                         "src/game/utils"}},
    {"src/game/inGame/inGameObjs",
     kGameRuntime + Uses{kObjManager, kCastData, kDataManager, kSndAsset, "src/game/display", "src/game/geom",
                         "src/game/inGame/inGameObjs/guns", "src/game/inGame/inGameObjs/items", "src/game/media",
                         "src/game/tools", "src/game/utils"}},
    {"src/game/inGame/inGameObjs/bullets",
     kGameRuntime + Uses{"src/game/inGame/inGameObjs", "src/game/inGame/inGameObjs/enimys", kObjManager, kCastData,
                         "src/game/geom", "src/game/utils"}},
    {"src/game/inGame/inGameObjs/enimys",
     kGameRuntime + Uses{"src/game/inGame/inGameObjs", "src/game/inGame/inGameObjs/enimys/enmBullets", kObjManager,
                         kCastData, kDataManager, "src/game/geom", "src/game/utils"}},
    {"src/game/inGame/inGameObjs/enimys/bosses",
     kGameRuntime + Uses{"src/game/inGame/inGameObjs/enimys", "src/game/inGame/inGameObjs/enimys/enmBullets",
                         "src/game/inGame/inGameObjs", kObjManager, kCastData, kDataManager, "src/game/geom",
                         "src/game/utils"}},
    {"src/game/inGame/inGameObjs/enimys/enmBullets",
     kGameRuntime + Uses{"src/game/inGame/inGameObjs/enimys", "src/game/inGame/inGameObjs/bullets",
                         "src/game/inGame/inGameObjs", kObjManager, kCastData, kDataManager, "src/game/geom",
                         "src/game/utils"}},
    {"src/game/inGame/inGameObjs/guns",
     kGameRuntime + Uses{kObjManager, kSndAsset, "src/game/geom", "src/game/media", "src/game/utils"}},
    {"src/game/inGame/inGameObjs/items",
     kGameRuntime + Uses{"src/game/inGame/inGameObjs", "src/game/inGame/inGameObjs/guns", kObjManager,
                         "src/game/utils"}},
    {"src/game/display", {"src/runtime/core", "src/runtime/display"}},
    {"src/game/geom", {"src/game/utils", "src/runtime/geom", "src/runtime/display"}},
    {"src/game/iflash/utils", {"src/runtime/core"}},
    {"src/game/media", {"src/game/iflash/utils", "src/runtime/media", "src/runtime/events", "src/runtime/display"}},
    {"src/game/tools", {"src/runtime/events"}},
    {"src/game/utils", {"src/runtime/core", "src/runtime/system"}},
    {"tools", {"tools/image", "tools/sound", "tools/sound/music", "tools/tiles", "src/runtime/content"}},
    {"tools/image", {"tools"}},
    {"tools/sound", {"tools", "tools/sound/music"}},
    {"tools/sound/music", {"tools/sound"}},
    {"tools/tiles", {"tools", "tools/image", "src/runtime/content", "src/runtime/display", "src/runtime/geom"}},
};

// rfind from position 0 can only match at index 0, so this is a prefix test; an empty prefix
// always matches.
bool startsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

bool isSdlHome(const std::string& file) {
    for (const char* home : kSdlHomes)
        if (startsWith(file, home)) return true;
    return false;
}

// Exact string equality: a folder entry covers that folder's own files, never its subfolders.
bool contains(const Uses& uses, const std::string& entry) {
    return std::find(uses.begin(), uses.end(), entry) != uses.end();
}

// For example "src/game/App.cpp" gives "src/game", the form kUses is keyed by.
std::string folderOf(const std::string& file) { return fs::path(file).parent_path().generic_string(); }

// The file of the tree an include names, as the compiler finds it (beside the
// including file, else under src/ or tools/); empty for a header from outside.
std::string includedFile(const fs::path& root, const std::string& file, const std::string& included) {
    // Bases are tried in this order and the first existing file wins. lexically_normal folds "..":
    // "src/runtime/core/../../game/App.h" becomes "src/game/App.h". For "ContentGenerator.h"
    // included from tools/image/, tools/image/ and src/ hold no such file, so the result is
    // "tools/ContentGenerator.h".
    for (const fs::path& base : {fs::path(folderOf(file)), fs::path("src"), fs::path("tools")}) {
        const fs::path candidate = (base / included).lexically_normal();
        if (fs::is_regular_file(root / candidate)) return candidate.generic_string();
    }
    // No file in the tree, as for <string> or an SDL header; the caller lets it through.
    return "";
}

// Empty when the folder's row lets it include what it does.
std::string outsideItsUses(const fs::path& root, const std::string& file, const std::string& included) {
    const std::string folder = folderOf(file);
    // The row is looked up before the include is resolved, so an unmapped folder is reported even
    // for <string>.
    const auto row = kUses.find(folder);
    if (row == kUses.end()) return folder + "/ is missing from the map";
    const std::string target = includedFile(root, file, included);
    // Outside headers and includes within the same folder always pass.
    if (target.empty() || folderOf(target) == folder) return "";
    // Either the exact file or the target's folder may be listed. From guns/, "game/geom/BPoint.h"
    // resolves to src/game/geom/BPoint.h, whose folder is in the row, so it passes;
    // "game/UI/ShopPad.h" resolves into src/game/UI, which is not, so it is reported.
    if (contains(row->second, target) || contains(row->second, folderOf(target))) return "";
    return "outside what " + folder + "/ uses";
}

// The rule an include breaks, or empty. `file` is relative to the tree's root.
std::string brokenRule(const fs::path& root, const std::string& file, const std::string& included) {
    // Built once and reused. These test the include's text, not its resolved path: "game/App.h"
    // and "../../game/App.h" both match, since "game/" may start the text or follow a slash.
    static const std::regex game("(^|/)game/");
    // Names beginning "SDL." or "SDL_", optionally under "SDL2/".
    static const std::regex sdl("^(SDL2/)?SDL[._]");
    static const std::regex platform("(^|/)platform/");
    static const std::regex render("(^|/)render/");
    // The first rule that matches is returned, so one include gives at most one message.
    if (startsWith(file, "src/runtime/") && std::regex_search(included, game)) return "the runtime includes game code";
    if (!isSdlHome(file) && std::regex_search(included, sdl)) return "SDL is included outside its folder";
    if (startsWith(file, "src/game/") && std::regex_search(included, platform)) return "the game includes platform/";
    if (startsWith(file, "src/game/") && std::regex_search(included, render)) return "the game includes render/";
    if (startsWith(file, "src/runtime/display/") && std::regex_search(included, platform))
        return "display/ includes platform/";
    if (startsWith(file, "src/runtime/display/") && std::regex_search(included, render))
        return "display/ includes render/";
    // tests/ and bench/ files that pass the bans end with an empty answer here.
    if (startsWith(file, "src/") || startsWith(file, "tools/")) return outsideItsUses(root, file, included);
    return "";
}

// One line per broken rule: "file: #include <what> (rule)".
std::vector<std::string> layeringViolations(const fs::path& root) {
    // Anchored at the line's start with optional spaces around '#' and "include", so "  #  include
    // <x>" is caught while a line starting with "//" is not; group 1 is the name between the
    // brackets or quotes.
    static const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::string> found;
    // Files come in directory iteration order, so the order of the lines found is not fixed; the
    // tests look only at emptiness or a single line.
    for (const char* folder : kScannedFolders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
            // A root-relative path with forward slashes, as brokenRule's prefixes and folderOf
            // expect.
            std::string file = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::smatch match;
            for (std::string line; std::getline(in, line);) {
                if (!std::regex_search(line, match, include)) continue;
                std::string rule = brokenRule(root, file, match[1]);
                // Each message starts "file: #include ", which the second test looks for.
                if (!rule.empty()) found.push_back(file + ": #include " + match[1].str() + " (" + rule + ")");
            }
        }
    }
    return found;
}

// A scratch tree of a few source files.
class ScratchTree {
public:
    // The process id plus a per-process counter give each tree its own folder, so consecutive
    // cases never share files.
    ScratchTree()
        : root_(fs::temp_directory_path() /
                ("velk-layers-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++))) {}
    void add(const std::string& file, const std::string& text) {
        fs::create_directories((root_ / file).parent_path());
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the tree is scanned.
        std::ofstream(root_ / file) << text;
    }
    // Removes the whole root, every file that add created with it.
    ~ScratchTree() { fs::remove_all(root_); }
    // Not copyable, so no two objects remove the same root.
    ScratchTree(const ScratchTree&) = delete;
    ScratchTree& operator=(const ScratchTree&) = delete;

    const fs::path& root() const { return root_; }

private:
    static inline int counter_ = 0;
    fs::path root_;
};

// VELK_SOURCE_DIR comes from BuildPaths.h; on failure every violation line is printed.
TEST(LayeringTest, TheSourceTreeKeepsItsLayers) {
    std::vector<std::string> found = layeringViolations(VELK_SOURCE_DIR);
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

TEST(LayeringTest, EachBrokenRuleIsFoundAndTheAllowedIncludesPass) {
    struct Case {
        const char* file;
        const char* text;
        const char* rule;       // empty when nothing is broken
        const char* also = "";  // a file the include may name, when the tree needs one
    };
    // A case whose include must resolve inside the tree gives that file as "also"; without it the
    // include counts as an outside header and passes the map check.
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
        {"src/game/Main.cpp", "#include \"runtime/platform/Runtime.h\"\n", "the game includes platform/"},
        {"src/game/UI/GameTitle.cpp", "#include \"runtime/render/StageRenderer.h\"\n", "the game includes render/"},
        {"src/game/inGame/inGameObjs/guns/Pistol.cpp", "#include \"game/UI/ShopPad.h\"\n",
         "outside what src/game/inGame/inGameObjs/guns/ uses", "src/game/UI/ShopPad.h"},
        {"src/game/inGame/inGameObjs/guns/Pistol.cpp", "#include \"game/geom/BPoint.h\"\n", "",
         "src/game/geom/BPoint.h"},
        {"tools/image/ImageGenerator.cpp", "#include \"ContentGenerator.h\"\n", "", "tools/ContentGenerator.h"},
        {"tools/image/ImageGenerator.cpp", "#include \"../sound/Synth.h\"\n", "outside what tools/image/ uses",
         "tools/sound/Synth.h"},
        {"src/game/cheats/Cheat.cpp", "#include <string>\n", "src/game/cheats/ is missing from the map"},
        {"src/runtime/display/Loader.cpp", "// #include \"game/App.h\" is not an include\n", ""},
    };
    for (const Case& c : cases) {
        ScratchTree tree;
        tree.add(c.file, c.text);
        // The added file is empty, so it has no include lines and adds no findings of its own.
        if (*c.also != '\0') tree.add(c.also, "");
        std::vector<std::string> found = layeringViolations(tree.root());
        if (*c.rule == '\0') {
            EXPECT_TRUE(found.empty()) << c.file << ": " << ::testing::PrintToString(found);
            continue;
        }
        // ASSERT ends the whole test at the first case with a wrong count, since found[0] is read
        // next.
        ASSERT_EQ(found.size(), 1u) << c.file << ": " << c.text;
        EXPECT_NE(found[0].find(std::string(c.file) + ": #include "), std::string::npos) << found[0];
        // The rule is matched as a substring, so the message may carry more text around it.
        EXPECT_NE(found[0].find(c.rule), std::string::npos) << found[0];
    }
}

}  // namespace
