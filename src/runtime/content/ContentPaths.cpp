/*
 * Finds each content folder from the executable's own path, read from /proc/self/exe: first a
 * build-tree file beside it, else the installed layout above it. Each folder is located once per
 * run and kept, and the environment setting is looked up with that path as its fallback.
 */
#include "ContentPaths.h"

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "runtime/core/Environment.h"
#include "runtime/core/RegularFile.h"

namespace rt {

namespace {

namespace fs = std::filesystem;

// The build-tree file holds only a couple of short lines, so this bound stays small.
constexpr std::uintmax_t kLargestBuildTreeFile = 64 * 1024;

// The running executable's folder, or empty where /proc cannot tell it.
fs::path executableDir() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self.parent_path();
}

// The folder the build tree's file beside the executable names for `name`,
// or empty outside a build tree.
fs::path buildTreeDir(const fs::path& executableDir, const std::string& name) {
    std::string problem;
    auto text = RegularFile::read((executableDir / ContentPaths::kBuildTreeFile).string(), kLargestBuildTreeFile, problem);
    // A file that is missing, too large or unreadable means no build tree: its problem text is
    // dropped and the installed tree is used.
    if (!text) return {};
    std::istringstream lines(*text);
    const std::string key = name + "=";
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(key, 0) == 0) return line.substr(key.size());
    return {};
}

// <prefix>/share/velkandrost for <prefix>/bin/velkandrost.
fs::path installedDataDir(const fs::path& executableDir) {
    // The executable's folder is bin, so its parent is the prefix: /opt/v/bin gives
    // /opt/v/share/velkandrost.
    return executableDir.parent_path() / "share" / "velkandrost";
}

std::string locate(const std::string& name) {
    const fs::path dir = executableDir();
    if (fs::path built = buildTreeDir(dir, name); !built.empty()) return built.string();
    return (installedDataDir(dir) / name).string();
}

}  // namespace

std::string ContentPaths::contentDir() {
    // A function-local static, so the lookup on disk runs only on the first call.
    static const std::string located = locate("content");
    return Environment::setting("VELK_CONTENT_DIR", located.c_str());
}

std::string ContentPaths::generatedDir() {
    static const std::string located = locate("generated");
    return Environment::setting("VELK_GENERATED_DIR", located.c_str());
}

std::string ContentPaths::installedFont() {
    return (installedDataDir(executableDir()) / "fonts" / "DejaVuSans.ttf").string();
}

}  // namespace rt
