#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace drive {

/// An empty folder that is removed, with all in it, at the end of its life.
class TempFolder {
public:
    TempFolder() : _path(std::filesystem::temp_directory_path() / "stickleback-XXXXXX") {
        if (!::mkdtemp(_path.data()))
            throw std::runtime_error("Cannot create " + _path);
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::string& Path() const { return _path; }
    std::string operator/(std::string_view name) const { return _path + "/" + std::string(name); }

    /// Returns the file's path.
    std::string Write(std::string_view name, std::string_view text) const {
        std::ofstream(*this / name, std::ios::binary) << text;
        return *this / name;
    }

private:
    std::string _path;
};

} // namespace drive
