#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Files named from outside the program (options, content). Only a regular
// file is read, so a FIFO cannot block the reader and a device cannot feed it
// without end; the check is made on the open descriptor, so the path cannot
// be swapped in between.
class RegularFile {
public:
    // The whole file, or nothing with `problem` saying why: "cannot be read
    // (No such file or directory)", "is a directory, not a file", "is not a
    // regular file", "is larger than N bytes".
    static std::optional<std::string> read(const std::string& path, std::uintmax_t largest, std::string& problem);

    // Creates or truncates the file and writes the bytes; the reason of the
    // first failure ("No space left on device"), or "" when all were written
    // and the file closed cleanly.
    static std::string write(const std::string& path, std::string_view bytes);
    // Every byte to an open descriptor, across short writes and signals.
    static bool writeAll(int fd, std::string_view bytes);
};

}  // namespace rt
