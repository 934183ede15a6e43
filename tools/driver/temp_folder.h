/*
 * Makes a uniquely named folder under the system's temporary directory and deletes it with its
 * owner; copying is ruled out, since two owners would both delete the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

/// An empty folder that goes away with everything in it.
class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the X's inside path_ itself, so path_ holds the real name from here
        // on.
        if (!mkdtemp(path_.data())) throw std::runtime_error("Cannot create " + path_);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + '/' + name; }

    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) names.insert(entry.path().filename());
        return names;
    }

private:
    std::string path_ = std::filesystem::temp_directory_path() / "hollivar-XXXXXX";
};
