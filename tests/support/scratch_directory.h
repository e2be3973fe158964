// A directory that is removed with all it holds at the end of a test,
// and whole files as strings of bytes.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

// Owns the directory from construction to destruction, so it has to outlive whatever uses the
// files in it.
struct SCRATCH_DIRECTORY {
    explicit SCRATCH_DIRECTORY(const std::filesystem::path &parent = std::filesystem::temp_directory_path()) {
        std::string name = parent / "korvo-XXXXXX";
        // mkdtemp writes the name it chose over the X's, so the string must be writable and is the
        // real path afterwards.
        if (!mkdtemp(name.data())) throw std::runtime_error("can't make " + name);
        path = name;
    }
    // A copy would remove the directory while the other object still used it.
    SCRATCH_DIRECTORY(const SCRATCH_DIRECTORY &) = delete;
    SCRATCH_DIRECTORY &operator=(const SCRATCH_DIRECTORY &) = delete;
    ~SCRATCH_DIRECTORY() {
        std::error_code ignored;
        // With an error code the removal doesn't throw, which a destructor must not do.
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path operator/(const std::filesystem::path &name) const { return path / name; }

    [[nodiscard]] std::set<std::string> names() const {
        std::set<std::string> found;
        for (const auto &entry : std::filesystem::directory_iterator(path)) found.insert(entry.path().filename());
        return found;
    }

    std::filesystem::path path;
};

// A file that can't be opened gives an empty string, just like an empty one.
inline std::string file_contents(const std::filesystem::path &name) {
    std::ostringstream contents;
    contents << std::ifstream(name, std::ios::binary).rdbuf();
    return contents.str();
}

inline void make_file(const std::filesystem::path &name, const std::string &contents) {
    // Replaces an existing file, and closes it before returning.
    std::ofstream(name, std::ios::binary) << contents;
}
