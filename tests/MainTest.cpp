#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "BuildPaths.h"
#include "content/ContentLibrary.h"
#include "fixtures/GameBinary.h"
#include "fixtures/PngFiles.h"
#include "fixtures/autoplay/PilotedGame.h"
#include "game/DataManager.h"
#include "runtime/core/ShownWord.h"
#include "runtime/display/PngCodec.h"
#include "runtime/system/ScopedEnvironment.h"
#include "runtime/system/ScopedSaveDirectory.h"
#include "runtime/system/SharedObject.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

std::string binary() { return fixtures::gameBinary(); }

int exitStatus(const std::string& arguments, const std::string& environment = "") {
    int status = std::system((environment + " " + binary() + " " + arguments + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// What a shell command writes on its standard output.
std::string capture(const std::string& command) {
    std::string text;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return text;
    char buffer[256];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    ::pclose(pipe);
    return text;
}

bool onPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A child process started with extra environment and its output in a file.
class Child {
public:
    Child(std::vector<std::string> argv, const std::vector<std::string>& extraEnvironment,
          const std::filesystem::path& outputFile, std::optional<int> closeInChild = std::nullopt) {
        std::vector<std::string> environment(extraEnvironment);
        for (char** e = environ; *e; ++e) environment.emplace_back(*e);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (closeInChild) posix_spawn_file_actions_addclose(&actions, *closeInChild);
        std::vector<char*> args = pointers(argv);
        std::vector<char*> env = pointers(environment);
        started_ = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), env.data()) == 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() {
        if (!running()) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return started_; }
    bool running() {
        if (!started_ || status_) return false;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        return !status_;
    }
    void signal(int number) { ::kill(pid_, number); }
    // The wait status once the child has ended within the time given.
    std::optional<int> waitFor(std::chrono::milliseconds limit) {
        for (auto end = std::chrono::steady_clock::now() + limit; running() && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(20ms);
        return status_;
    }

private:
    static std::vector<char*> pointers(std::vector<std::string>& strings) {
        std::vector<char*> out;
        for (auto& s : strings) out.push_back(s.data());
        out.push_back(nullptr);
        return out;
    }

    pid_t pid_ = 0;
    bool started_ = false;
    std::optional<int> status_;
};

// An Xvfb server on a display number it picks itself. It never resets: by
// default it resets whenever its last client leaves and refuses whoever
// connects meanwhile, so the game's first connection could fall between
// two of the test's looks at the display.
class VirtualDisplay {
public:
    explicit VirtualDisplay(const std::filesystem::path& log) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                                 "1024x768x24", "-nolisten", "tcp", "-noreset"},
                        std::vector<std::string>{}, log, fds[0]);
        ::close(fds[1]);
        name_ = readDisplayNumber(fds[0]);
        ::close(fds[0]);
    }
    ~VirtualDisplay() {
        if (!server_ || !server_->running()) return;
        server_->signal(SIGTERM);
        server_->waitFor(5s);
    }

    // ":N", or empty when the server did not start.
    const std::string& name() const { return name_; }

private:
    static std::string readDisplayNumber(int fd) {
        std::string number;
        pollfd wait{fd, POLLIN, 0};
        char c = 0;
        while (::poll(&wait, 1, 20000) == 1 && ::read(fd, &c, 1) == 1 && c != '\n') number += c;
        return c == '\n' && !number.empty() ? ":" + number : "";
    }

    std::optional<Child> server_;
    std::string name_;
};

// Leaks inside system libraries are suppressed by name (tests/lsan.supp). Mesa's
// GL driver leaks too, but is unloaded before the report, so nothing can name
// it: a sanitized game draws without GL.
std::vector<std::string> gameEnvironment(const std::string& display) {
    std::vector<std::string> environment = {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy"};
    const char* lsan = std::getenv("LSAN_OPTIONS");
    environment.push_back(std::string("LSAN_OPTIONS=") + (lsan ? std::string(lsan) + ":" : "") +
                          "suppressions=" VELK_SOURCE_DIR "/tests/lsan.supp");
#ifdef __SANITIZE_ADDRESS__
    environment.insert(environment.end(), {"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"});
#endif
    return environment;
}

bool displayAnswers(const std::string& display) {
    for (auto end = std::chrono::steady_clock::now() + 20s; std::chrono::steady_clock::now() < end;
         std::this_thread::sleep_for(100ms))
        if (std::system(("xwininfo -display " + display + " -root >/dev/null 2>&1").c_str()) == 0) return true;
    return false;
}

bool windowShown(const std::string& display) {
    return std::system(("xwininfo -display " + display + " -root -tree 2>/dev/null | grep -q '\"Velkandrost\"'").c_str()) ==
           0;
}

// Every run of the game here saves in a directory of its own: a game refuses
// a store that another game (another test's run) is using.
class MainTest : public testing::Test {
protected:
    MainTest() { environment.set("VELK_SAVE_DIR", saves.saves().c_str()); }

    ScopedSaveDirectory saves;
    ScopedEnvironment environment;
};

TEST_F(MainTest, HeadlessRunsTheGivenTicksAndExitsCleanly) {
    EXPECT_EQ(exitStatus("--headless --frames 30 --seed 7"), 0);
    EXPECT_EQ(exitStatus("--help"), 0);
    EXPECT_EQ(exitStatus("--frames"), 2);
}

// The colour at the top left of the last frame of a headless run of `frames` ticks.
std::uint32_t cornerAfter(int frames) {
    auto shot = std::filesystem::temp_directory_path() /
                ("velk-main-startup-" + std::to_string(::getpid()) + "-" + std::to_string(frames) + ".png");
    int status = std::system((binary() + " --headless --frames " + std::to_string(frames) + " --screenshot " +
                              shot.string() + " >/dev/null 2>&1").c_str());
    if (status != 0 || !std::filesystem::exists(shot)) return 0;
    std::uint32_t colour = rt::PngCodec::read(shot.string())->getPixel32(10, 10) & 0xFFFFFF;
    std::filesystem::remove(shot);
    return colour;
}

// One image of the container is made per frame; the title shows on the frame after the last.
TEST_F(MainTest, StartUpShowsTheLoadingSkinWhilePreloadingThenTheTitle) {
    constexpr std::uint32_t kLoadingBackground = 0x141C24, kTitleBackground = 0x1E3A28;
    auto images = content::make("ImgCtn");
    ASSERT_TRUE(images);
    EXPECT_EQ(cornerAfter(1), kLoadingBackground);
    EXPECT_EQ(cornerAfter(images->numChildren()), kLoadingBackground);
    EXPECT_EQ(cornerAfter(images->numChildren() + 1), kTitleBackground);
}

TEST_F(MainTest, MissingContentStopsTheStartUpNamingIt) {
    auto empty = std::filesystem::temp_directory_path() / "velk-main-no-content";
    std::filesystem::create_directories(empty);
    std::string out = capture("VELK_CONTENT_DIR=" + empty.string() + " " + binary() + " --headless --frames 1 2>&1; echo status=$?");
    EXPECT_NE(out.find("status=1"), std::string::npos) << out;
    EXPECT_NE(out.find(empty.string()), std::string::npos) << out;
}

TEST_F(MainTest, InputScriptErrorsStopTheRun) {
    auto script = std::filesystem::temp_directory_path() / "velk-main-bad-input.txt";
    std::ofstream(script) << "0 key down 65\n3 wiggle\n";
    std::string out = capture(binary() + " --headless --frames 5 --input " + script.string() + " 2>&1; echo status=$?");
    EXPECT_NE(out.find("status=1"), std::string::npos) << out;
    EXPECT_NE(out.find(":2:"), std::string::npos) << out;
}

// What a run says and its exit status, with a time limit: a run that blocks
// (on a FIFO, say) or never ends fails the test instead of hanging it.
std::string run(const std::string& arguments, const std::string& environment = "") {
    return capture(environment + " timeout 120 " + binary() + " " + arguments + " 2>&1; echo status=$?");
}

TEST_F(MainTest, BadCommandLinesExitWithTheReasonAndTheUsage) {
    const std::pair<const char*, const char*> bad[] = {
        {"--frames", "--frames needs a value"},
        {"--headless --frames 9223372036854775808", "--frames needs a whole number from 0 to 9223372036854775807"},
        {"--headless --frames 1e19", "--frames needs a whole number"},
        {"--headless --frames 1e30", "--frames needs a whole number"},
        {"--headless --frames Infinity", "--frames needs a whole number"},
        {"--headless --frames -1", "--frames needs a whole number"},
        {"--headless --frames 5 --seed 18446744073709551616", "--seed needs a whole number"},
        {"--lang fr", "--lang takes zh or en"},
        {"--bogus", "unknown option \"--bogus\""},
    };
    for (const auto& [arguments, reason] : bad) {
        std::string out = run(arguments);
        EXPECT_NE(out.find(std::string("velkandrost: ") + reason), std::string::npos) << arguments << "\n" << out;
        EXPECT_NE(out.find("usage: velkandrost"), std::string::npos) << arguments;
        EXPECT_NE(out.find("status=2"), std::string::npos) << arguments << "\n" << out;
    }
}

TEST_F(MainTest, InputsAndScreenshotsThatCannotBeUsedEndTheRunWithTheReason) {
    std::string pattern = (std::filesystem::temp_directory_path() / "velk-main-files-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {"--input " + dir.string(), dir.string() + "\": is a directory, not a file"},
        {"--input " + (dir / "fifo").string(), "fifo\": is not a regular file"},
        {"--input /dev/zero", "\"/dev/zero\": is not a regular file"},
        {"--screenshot /dev/full", "cannot write PNG \"/dev/full\": No space left on device"},
        {"--screenshot " + (dir / "no-such-dir/shot.png").string(), "shot.png\": No such file or directory"},
        {"--screenshot " + dir.string(), "Is a directory"},
    };
    for (const auto& [arguments, reason] : cases) {
        std::string out = run("--headless --frames 2 " + arguments);
        EXPECT_NE(out.find(reason), std::string::npos) << arguments << "\n" << out;
        EXPECT_NE(out.find("status=1"), std::string::npos) << arguments << "\n" << out;
    }
    std::filesystem::remove_all(dir);
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A folder of links to what `from` holds, so a test can put a file of its
// own in place of one of them.
std::filesystem::path linkedCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from))
        std::filesystem::create_symlink(entry.path(), to / entry.path().filename());
    return to;
}

// The build's generated content as links, but for a sounds folder of the
// copy's own, each sound a link that a test may replace or remove.
std::filesystem::path generatedWithOwnSounds(const std::filesystem::path& copy) {
    const std::filesystem::path generated = VELK_BINARY_DIR "/generated";
    linkedCopy(generated, copy);
    std::filesystem::remove(copy / "sounds");
    linkedCopy(generated / "sounds", copy / "sounds");
    return copy;
}

// The game starts without the sound, says which and why, and plays it as silence.
TEST_F(MainTest, AMissingSoundIsReportedAndTheGameStillStarts) {
    namespace fs = std::filesystem;
    const fs::path copy = fs::temp_directory_path() / ("velk-main-sounds-" + std::to_string(::getpid()));
    fs::remove_all(copy);
    generatedWithOwnSounds(copy);
    fs::remove(copy / "sounds/Boom1Snd.wav");

    std::string out = run("--headless --frames 5", "VELK_GENERATED_DIR=" + copy.string());
    EXPECT_NE(out.find("velkandrost: sound \"Boom1Snd\" plays as silence: \"" +
                       (copy / "sounds/Boom1Snd.wav").string() + "\": cannot be read (No such file or directory)"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("status=0"), std::string::npos) << out;
    fs::remove_all(copy);
}

// Level 1, entered from a new game, over tiles whose image data inflates far
// past the 400 x 240 their header declares: each of the nine tiles around the
// start is refused, named once, and the level plays on.
TEST_F(MainTest, TilesWhoseDataRunsPastTheirHeaderAreRefusedByNameAndLevelOnePlaysOn) {
    namespace fs = std::filesystem;
    constexpr std::uint64_t kSeed = 21;
    autoplay::PilotedGame piloted(kSeed);
    ASSERT_TRUE(piloted.newGameToLevelOne());
    const fs::path generated = VELK_BINARY_DIR "/generated", tiles = "bin/resource/bgbmds/map1";
    const fs::path copy = fs::temp_directory_path() / ("velk-main-tiles-" + std::to_string(::getpid()));
    fs::remove_all(copy);
    fs::create_directories(copy / tiles);
    for (const char* shared : {"library", "sounds"}) fs::create_directory_symlink(generated / shared, copy / shared);
    const std::string rows(fixtures::rowBytes(400, 240, 32, false), '\0');
    const std::string bomb = fixtures::pngFile(400, 240, 8, 6, fixtures::deflatedWithZeros(rows, 64));
    for (const auto& entry : fs::directory_iterator(generated / tiles))
        std::ofstream(copy / tiles / entry.path().filename(), std::ios::binary) << bomb;
    std::ofstream(copy / "input.txt") << piloted.hands.script();

    const std::uint64_t frames = piloted.game.runtime.tickCount() + 60;
    std::string out = run("--headless --seed " + std::to_string(kSeed) + " --lang " + autoplay::PilotedGame::kLanguage +
                              " --frames " + std::to_string(frames) + " --input " + (copy / "input.txt").string(),
                          "VELK_GENERATED_DIR=" + copy.string());
    std::vector<std::string> notRefused;
    for (int column = 0; column <= 2; ++column)
        for (int row = 0; row <= 2; ++row) {
            const std::string tile =
                (copy / tiles / ("map1_" + std::to_string(column) + "_" + std::to_string(row) + ".png")).string();
            if (out.find("velkandrost: background tile skipped: cannot read PNG \"" + tile +
                         "\": its image data is longer than its header declares\n") == std::string::npos)
                notRefused.push_back(tile);
        }
    EXPECT_TRUE(notRefused.empty()) << testing::PrintToString(notRefused) << "\n" << out;
    EXPECT_NE(out.find("status=0"), std::string::npos) << out;
    fs::remove_all(copy);
}

// The files below `root`, relative to it.
std::vector<std::string> filesBelow(const std::filesystem::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), root).string());
    std::sort(files.begin(), files.end());
    return files;
}

// Start-up rasterises one image of the container a frame; the title shows a
// few frames after the last.
int titleFrame() {
    auto images = content::make("ImgCtn");
    return images ? images->numChildren() + 5 : 0;
}

std::string framesToTheTitle() { return std::to_string(titleFrame()); }

// An input script that presses the title's Continue, which reads the saved
// progress (a new game is saved when there is none), and the frames to run it.
struct ContinueRun {
    std::filesystem::path script;
    std::string frames;
};

ContinueRun continueRun(const std::filesystem::path& dir) {
    const int click = titleFrame() + 2;
    const std::filesystem::path script = dir / "continue.txt";
    std::ofstream(script) << click << " mouse down 400 282\n" << click + 1 << " mouse up 400 282\n";
    return {script, std::to_string(click + 5)};
}

// What `executable` says over a headless run into the title, run from the root
// folder with no content or font settings but `environment`, and its last
// frame in `shot`.
std::string titleRun(const std::string& executable, const std::filesystem::path& shot,
                     const std::filesystem::path& saves, const std::string& environment = "") {
    return capture("cd / && env -u VELK_CONTENT_DIR -u VELK_GENERATED_DIR -u VELK_FONT " + environment +
                   " timeout 120 " + executable + " --headless --frames " + framesToTheTitle() +
                   " --seed 3 --save-dir " + saves.string() + " --screenshot " + shot.string() +
                   " 2>&1; echo status=$?");
}

std::filesystem::path freshDirectory(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp: " + pattern);
    return pattern;
}

// Installs the build into dir/installed, then moves the tree to dir/moved;
// what the install said, ending in its status.
std::string installMoved(const std::filesystem::path& dir) {
    std::string installing =
        capture("cmake --install " VELK_BINARY_DIR " --prefix " + (dir / "installed").string() + " 2>&1; echo status=$?");
    if (installing.find("status=0") != std::string::npos) std::filesystem::rename(dir / "installed", dir / "moved");
    return installing;
}

// `cmake --install` gives a tree that finds its content relative to itself:
// moved away from where it was installed, it starts and shows the title as
// the build's own executable does, and it never falls back on the build's.
TEST_F(MainTest, AnInstalledTreeRunsWhereverItIsMoved) {
    namespace fs = std::filesystem;
    if (!onPath("cmake")) GTEST_SKIP() << "cmake is not on the PATH";
    const fs::path dir = freshDirectory("velk-main-install");
    const std::string installing = installMoved(dir);
    ASSERT_NE(installing.find("status=0"), std::string::npos) << installing;
    const fs::path data = dir / "moved/share/velkandrost";
    EXPECT_EQ(filesBelow(data / "content"), filesBelow(VELK_SOURCE_DIR "/content"));
    std::vector<std::string> generated = filesBelow(VELK_BINARY_DIR "/generated");
    std::erase(generated, "contentgen.stamp");
    EXPECT_EQ(filesBelow(data / "generated"), generated);

    std::string moved = titleRun((dir / "moved/bin/velkandrost").string(), dir / "moved.png", dir / "saves");
    ASSERT_EQ(moved, "status=0\n") << moved;
    std::string built = titleRun(binary(), dir / "built.png", dir / "saves");
    ASSERT_EQ(built, "status=0\n") << built;
    auto shot = rt::PngCodec::read((dir / "moved.png").string());
    auto expected = rt::PngCodec::read((dir / "built.png").string());
    constexpr std::uint32_t kTitleBackground = 0x1E3A28;
    EXPECT_EQ(shot->getPixel32(10, 10) & 0xFFFFFF, kTitleBackground);
    ASSERT_EQ(std::pair(shot->width(), shot->height()), std::pair(expected->width(), expected->height()));
    EXPECT_TRUE(std::equal(shot->pixels(), shot->pixels() + shot->width() * shot->height(), expected->pixels()))
        << "the installed game draws the title differently";

    // Its own content, not the build's: without it the start-up stops naming it.
    fs::remove_all(data / "content");
    std::string bare = titleRun((dir / "moved/bin/velkandrost").string(), dir / "bare.png", dir / "saves");
    EXPECT_NE(bare.find((data / "content").string()), std::string::npos) << bare;
    EXPECT_NE(bare.find("status=1"), std::string::npos) << bare;
    fs::remove_all(dir);
}

bool samePicture(const std::filesystem::path& a, const std::filesystem::path& b) {
    auto first = rt::PngCodec::read(a.string());
    auto second = rt::PngCodec::read(b.string());
    return first->width() == second->width() && first->height() == second->height() &&
           std::equal(first->pixels(), first->pixels() + first->width() * first->height(), second->pixels());
}

// `executable` run with the system's font folders hidden behind an empty one,
// in a mount namespace of its own; empty where none can be had.
std::string withoutSystemFonts(const std::string& executable, const std::filesystem::path& empty) {
    if (std::system("unshare -rm true >/dev/null 2>&1") != 0) return {};
    std::filesystem::create_directories(empty);
    return "unshare -rm sh -c 'for d in /usr/share/fonts /usr/local/share/fonts; do [ ! -d $d ] || mount --bind " +
           empty.string() + " $d || exit 9; done; exec \"$0\" \"$@\"' " + executable;
}

// The tree brings the font the build found, with its licence where the system
// has one, and the game looks there after VELK_FONT and before the system's places.
TEST_F(MainTest, AnInstalledTreeBringsItsFont) {
    namespace fs = std::filesystem;
    if (!onPath("cmake")) GTEST_SKIP() << "cmake is not on the PATH";
    const std::string foundFont = VELK_FONT_FILE;
    if (foundFont.ends_with("-NOTFOUND")) GTEST_SKIP() << "the build found no DejaVuSans.ttf to install";
    const fs::path dir = freshDirectory("velk-main-font");
    const std::string installing = installMoved(dir);
    ASSERT_NE(installing.find("status=0"), std::string::npos) << installing;
    const fs::path font = dir / "moved/share/velkandrost/fonts/DejaVuSans.ttf";
    EXPECT_EQ(readFile(font), readFile(foundFont));
    EXPECT_EQ(fs::exists(font.parent_path() / "copyright"), !std::string(VELK_FONT_LICENCE).ends_with("-NOTFOUND"));

    const std::string game = (dir / "moved/bin/velkandrost").string();
    std::string built = titleRun(binary(), dir / "built.png", dir / "saves");
    ASSERT_EQ(built, "status=0\n") << built;
    if (const std::string hidden = withoutSystemFonts(game, dir / "empty"); !hidden.empty()) {
        std::string alone = titleRun(hidden, dir / "alone.png", dir / "saves");
        ASSERT_EQ(alone, "status=0\n") << alone;
        EXPECT_TRUE(samePicture(dir / "alone.png", dir / "built.png")) << "the tree's own font draws differently";
        fs::resize_file(font, 20000);
        alone = titleRun(hidden, dir / "alone.png", dir / "saves");
        EXPECT_NE(alone.find("text will not be drawn"), std::string::npos) << "the system's fonts were not hidden\n"
                                                                            << alone;
        fs::copy_file(foundFont, font, fs::copy_options::overwrite_existing);
    }

    // VELK_FONT and the tree's font, both broken, are named in that order; the system's draws.
    const fs::path notes = dir / "notes.txt";
    std::ofstream(notes) << "These are notes, not a font.\n";
    fs::resize_file(font, 20000);
    std::string fallen = titleRun(game, dir / "fallen.png", dir / "saves", "VELK_FONT=" + notes.string());
    const std::size_t named = fallen.find("velkandrost: font \"" + notes.string() + "\" ");
    EXPECT_NE(named, std::string::npos) << fallen;
    EXPECT_NE(fallen.find("velkandrost: font \"" + font.string() + "\" is cut short", named), std::string::npos)
        << fallen;
    EXPECT_TRUE(fallen.ends_with("; it is not used\nstatus=0\n")) << fallen;
    EXPECT_TRUE(samePicture(dir / "fallen.png", dir / "built.png"));
    fs::remove_all(dir);
}

// A font without its glyph table opens, but would draw no text: it is refused
// by name, and the title is drawn with the system's font.
TEST_F(MainTest, AFontWithoutItsGlyphTableIsRefusedAndTheTitleDrawnWithTheNext) {
    namespace fs = std::filesystem;
    const std::string foundFont = VELK_FONT_FILE;
    if (foundFont.ends_with("-NOTFOUND")) GTEST_SKIP() << "the build found no DejaVuSans.ttf";
    const fs::path dir = freshDirectory("velk-main-hollow-font");
    std::string font = readFile(foundFont);
    const std::size_t tables = static_cast<unsigned char>(font[4]) << 8 | static_cast<unsigned char>(font[5]);
    for (std::size_t record = 12; record < 12 + 16 * tables; record += 16)
        if (font.compare(record, 4, "glyf") == 0) font.replace(record, 4, "gone");
    const fs::path hollow = dir / "hollow.ttf";
    std::ofstream(hollow, std::ios::binary) << font;

    std::string built = titleRun(binary(), dir / "built.png", dir / "saves");
    ASSERT_EQ(built, "status=0\n") << built;
    std::string fallen = titleRun(binary(), dir / "fallen.png", dir / "saves", "VELK_FONT=" + hollow.string());
    EXPECT_EQ(fallen, "velkandrost: font \"" + hollow.string() +
                          "\" has no outline for the letter \"A\"; it is not used\n"
                          "status=0\n");
    EXPECT_TRUE(samePicture(dir / "fallen.png", dir / "built.png")) << "not drawn with the system's font";
    fs::remove_all(dir);
}

TEST_F(MainTest, HelpListsEveryOption) {
    std::string help = capture(binary() + " --help");
    for (const char* option : {"--headless", "--frames N", "--seed S", "--input FILE", "--screenshot FILE",
                               "--save-dir DIR", "--lang zh|en", "--touch", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option << " missing from\n" << help;
    EXPECT_NE(help.find("without --frames, until the game quits"), std::string::npos) << help;
}

TEST_F(MainTest, AWindowRunShowsFramesOrSaysWhyItCannotStart) {
    if (!VELK_WITH_SDL) GTEST_SKIP() << "built without SDL";
    EXPECT_EQ(exitStatus("--frames 5 --touch", "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy"), 0);
    EXPECT_EQ(exitStatus("--frames 5", "SDL_VIDEODRIVER=no-such-driver"), 1);
    std::string said = capture("SDL_VIDEODRIVER=no-such-driver " + binary() + " --frames 5 2>&1 >/dev/null");
    EXPECT_NE(said.find("velkandrost: the window system could not start"), std::string::npos) << said;
    // Without a display SDL would fall back to drawing nowhere: refused unless asked for.
    said = capture("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + binary() + " --frames 5 2>&1 >/dev/null");
    EXPECT_NE(said.find("velkandrost: no display to show the window on"), std::string::npos) << said;
}

TEST_F(MainTest, ABuildWithoutSdlSaysSoWhenAskedForAWindow) {
    if (VELK_WITH_SDL) GTEST_SKIP() << "built with SDL";
    EXPECT_EQ(exitStatus("--frames 5"), 1);
    std::string said = capture(binary() + " --frames 5 2>&1 >/dev/null");
    EXPECT_NE(said.find("velkandrost: this build has no window (built with -DVELK_WITH_SDL=OFF): run it with --headless"),
              std::string::npos)
        << said;
    EXPECT_EQ(exitStatus("--headless --frames 5"), 0);
}

std::map<std::string, std::string> filesIn(const std::filesystem::path& directory) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        files[entry.path().filename().string()] = readFile(entry.path());
    return files;
}

// While a game holds the store, a second one started over the same save
// directory says so, names the way out and ends before it touches anything:
// not the damaged backup, not the first game's temporary.
TEST_F(MainTest, ASecondGameOnTheSameStoreIsRefusedAndTouchesNothing) {
    const std::filesystem::path store = saves.saves() / "Velkandrost_2015_09_24_4.store";
    auto first = rt::SharedObject::getLocal(game::DataManager::kStoreName);
    first->data().set("coinNum", 700);
    ASSERT_TRUE(first->flush());
    std::ofstream(store.string() + ".bak") << "damaged\n";
    std::ofstream(store.string() + ".tmp-F1r5tG") << "the first game's save in progress";
    const auto before = filesIn(saves.saves());

    const std::string out = run("--headless --frames 5");
    EXPECT_NE(out.find("velkandrost: another game is using the saved progress in \"" + store.string() +
                       "\"; close that game first, or give this one another save directory (--save-dir DIR or "
                       "VELK_SAVE_DIR)\nstatus=3"),
              std::string::npos)
        << out;
    EXPECT_EQ(filesIn(saves.saves()), before);

    first->data().set("coinNum", 800);
    EXPECT_TRUE(first->flush()) << "the first game saves on";
    first.reset();
    rt::SharedObject::unloadAll();
    EXPECT_NE(run("--headless --frames 5").find("status=0"), std::string::npos) << "the store is free again";
}

// Past a file-size limit the save fails with its reason, and play goes on:
// the limit's signal does not end the game.
TEST_F(MainTest, ASaveUnderAFileSizeLimitFailsAndTheGamePlaysOn) {
    const ContinueRun continuing = continueRun(saves.root());
    const std::string out =
        run("--headless --frames " + continuing.frames + " --input " + continuing.script.string(), "ulimit -f 0;");
    EXPECT_NE(out.find("velkandrost: progress cannot be saved: "), std::string::npos) << out;
    EXPECT_NE(out.find("cannot be written (File too large); play goes on"), std::string::npos) << out;
    EXPECT_TRUE(out.ends_with("status=0\n")) << out;
}

struct RunResult {
    std::string said;
    std::optional<int> status;
};

// A run with arguments and environment passed as they are, bytes a shell
// would take apart included.
RunResult runWith(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                  const std::filesystem::path& output) {
    std::vector<std::string> argv = {binary(), "--headless", "--frames", std::to_string(titleFrame() + 10)};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    Child game(argv, environment, output);
    if (!game.started()) return {};
    std::optional<int> status = game.waitFor(120s);
    return {readFile(output), status && WIFEXITED(*status) ? std::optional(WEXITSTATUS(*status)) : std::nullopt};
}

// Each word from outside (an option, a setting, a file name, a link's target,
// a store's key, a sound's name, a WAV chunk's id) holds an escape, a newline
// that would forge a line of the game's own, and a byte that is not UTF-8:
// each reaches standard error quoted, escaped and bounded, and a long path
// keeps its end.
TEST_F(MainTest, EveryWordFromOutsideReachesStandardErrorQuotedEscapedAndBounded) {
    namespace fs = std::filesystem;
    const fs::path dir = freshDirectory("velk-main-words");
    const std::string evil = "\x1B[2J\nvelkandrost: forged\xFF";
    const std::string shown = "\\x1B[2J\\x0Avelkandrost: forged\\xFF";
    writeBytes(dir / "a-file", "");
    const fs::path longPath = dir / std::string(200, 'd') / std::string(200, 'e') / "script.txt";

    const std::string storeName = "Velkandrost_2015_09_24_4.store";
    const std::string continuing = continueRun(dir).script.string();
    const auto saveDir = [&](const std::string& name) {
        fs::create_directories(dir / name);
        return (dir / name).string();
    };
    fs::create_symlink(dir / evil, saveDir("linked") + "/" + storeName);
    writeBytes(saveDir("keyed") + "/" + storeName,
               "velkandrost-store 1\nb played true\nb %1B[2J%0Avelkandrost:%20forged"
               "\xFF true\nend 2\n");
    writeBytes(saveDir("long-key") + "/" + storeName,
               "velkandrost-store 1\nb played true\nb " + std::string(500000, 'k') + " true\nend 2\n");

    const fs::path content = linkedCopy(VELK_SOURCE_DIR "/content", dir / "content");
    std::string sounds = readFile(content / "sounds.xml");
    fs::remove(content / "sounds.xml");
    sounds.replace(sounds.find("<num>31</num>"), 13, "<num>32</num><cls>Boom" + evil + "</cls>");
    writeBytes(content / "sounds.xml", sounds);
    const fs::path generated = generatedWithOwnSounds(dir / "generated");
    fs::remove(generated / "sounds/Boom1Snd.wav");
    writeBytes(generated / "sounds/Boom1Snd.wav",
               std::string("RIFF\x10\0\0\0WAVE", 12) + "\x1B\n\xFFv" + "\xFF\xFF\xFF\x7F");

    const struct {
        const char* what;
        std::vector<std::string> arguments;
        std::vector<std::string> environment;
        std::string shown;
    } words[] = {
        {"--input", {"--input", (dir / evil).string()}, {}, shown + "\": cannot be read"},
        {"--screenshot", {"--screenshot", (dir / evil / "shot.png").string()}, {}, shown + "/shot.png\": "},
        {"--save-dir",
         {"--save-dir", (dir / "a-file" / evil).string(), "--input", continuing},
         {},
         shown + "\" cannot be made"},
        {"VELK_FONT",
         {"--screenshot", (dir / "shot.png").string()},
         {"VELK_FONT=" + (dir / evil).string()},
         shown + "\" cannot be read"},
        {"VELK_CONTENT_DIR", {}, {"VELK_CONTENT_DIR=" + (dir / evil).string()}, shown + "/library\": cannot be read"},
        {"VELK_GENERATED_DIR",
         {},
         {"VELK_GENERATED_DIR=" + (dir / evil).string()},
         shown + "/library\": cannot be read"},
        {"a link's target",
         {"--save-dir", saveDir("linked"), "--input", continuing},
         {},
         shown + "\", which is not there"},
        {"a store's key",
         {"--save-dir", saveDir("keyed"), "--input", continuing},
         {},
         "it holds \"" + shown + "\", a key the game never writes"},
        {"a store's long key",
         {"--save-dir", saveDir("long-key"), "--input", continuing},
         {},
         std::string(rt::kShownWordBytes, 'k') + "...\" (500000 bytes)"},
        {"a sound's name",
         {},
         {"VELK_CONTENT_DIR=" + content.string()},
         "sound \"Boom" + shown + "\" plays as silence"},
        {"a WAV chunk's id", {}, {"VELK_GENERATED_DIR=" + generated.string()}, "chunk \"\\x1B\\x0A\\xFFv\""},
        {"a long path",
         {"--input", longPath.string()},
         {},
         "eee/script.txt\" (" + std::to_string(longPath.string().size()) + " bytes)"},
    };
    for (const auto& word : words) {
        SCOPED_TRACE(word.what);
        const RunResult run = runWith(word.arguments, word.environment, dir / "said.txt");
        ASSERT_TRUE(run.status) << run.said;
        EXPECT_NE(run.said.find(word.shown), std::string::npos) << run.said;
        std::istringstream lines(run.said);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_TRUE(line.starts_with("velkandrost: ")) << line;
            EXPECT_FALSE(line.starts_with("velkandrost: forged")) << line;
            EXPECT_LT(line.size(), 4 * rt::kShownWordBytes + 400) << line;
            EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) {
                return c < ' ' || c == '\x7F' || c == '\xFF';
            })) << line;
        }
    }
    fs::remove_all(dir);
}

// Starts the game in a window on its own Xvfb display, waits for the window,
// then ends it as a desktop session does and expects a clean exit.
TEST_F(MainTest, TheWindowOpensUnderXvfbAndClosesCleanly) {
    if (!VELK_WITH_SDL) GTEST_SKIP() << "built without SDL";
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is not installed";
    // The logs go with the saves, however the test ends.
    const std::filesystem::path dir = saves.root();
    VirtualDisplay display(dir / "xvfb.log");
    ASSERT_FALSE(display.name().empty()) << readFile(dir / "xvfb.log");

    bool canLook = onPath("xwininfo");
    if (canLook) {
        ASSERT_TRUE(displayAnswers(display.name())) << readFile(dir / "xvfb.log");
    }
    Child game({binary()}, gameEnvironment(display.name()), dir / "game.log");
    ASSERT_TRUE(game.started());
    auto deadline = std::chrono::steady_clock::now() + (canLook ? 60s : 5s);
    bool seen = false;
    while (game.running() && std::chrono::steady_clock::now() < deadline && !(seen = canLook && windowShown(display.name())))
        std::this_thread::sleep_for(100ms);
    ASSERT_TRUE(game.running()) << "the game ended early:\n"
                                << readFile(dir / "game.log") << "\nXvfb said:\n" << readFile(dir / "xvfb.log");
    if (canLook) {
        EXPECT_TRUE(seen) << "no window titled Velkandrost";
    }

    game.signal(SIGTERM);
    std::optional<int> status = game.waitFor(30s);
    std::string log = readFile(dir / "game.log");
    ASSERT_TRUE(status) << "the game did not end:\n" << log;
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status << "\n" << log;
}

}  // namespace
