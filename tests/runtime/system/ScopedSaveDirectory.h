#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "runtime/system/SharedObject.h"

// A fresh temporary save directory for one test, so no test touches the user's
// saved data; the stores of the run are forgotten on both ends.
class ScopedSaveDirectory {
public:
    ScopedSaveDirectory() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velk-store-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary directory");
        root_ = pattern;
        rt::SharedObject::setSaveDirectory(saves().string());
        rt::SharedObject::unloadAll();
    }
    ~ScopedSaveDirectory() {
        rt::SharedObject::setSaveDirectory("");
        rt::SharedObject::unloadAll();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    ScopedSaveDirectory(const ScopedSaveDirectory&) = delete;
    ScopedSaveDirectory& operator=(const ScopedSaveDirectory&) = delete;

    // The temporary directory, holding the save directory and nothing else.
    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path saves() const { return root_ / "saves"; }

private:
    std::filesystem::path root_;
};
