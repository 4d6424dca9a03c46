/*
 * Passes opens and syncs on to the real disk and keeps a numbered copy of a file opened with
 * truncation at each successful sync. The map from descriptor to path links the two calls, under
 * one lock.
 */
#include "drive/WriteKeeper.h"

#include <filesystem>

#include <fcntl.h>

#include <fmt/format.h>

namespace drive {

namespace fs = std::filesystem;

WriteKeeper::WriteKeeper(std::string folder) : _folder(std::move(folder)) {
    fs::create_directories(_folder);
    // Numbering starts at the count of entries present: with 12 of them, the next copy is 000012.
    _kept = static_cast<int>(std::distance(fs::directory_iterator(_folder), fs::directory_iterator()));
}

int WriteKeeper::Open(const char* path, int flags) {
    const int file = Disk::Open(path, flags);
    const std::scoped_lock lock(_lock);
    // The system reuses descriptor numbers, so an older file's entry must not survive under this
    // one.
    _written.erase(file);
    if (file >= 0 && (flags & O_TRUNC))
        _written.emplace(file, path);
    return file;
}

int WriteKeeper::Sync(int file) {
    const int result = Disk::Sync(file);
    const std::scoped_lock lock(_lock);
    if (const auto written = _written.find(file); result == 0 && written != _written.end())
        Keep(written->second);
    return result;
}

// Renamed into place, so that a copy is whole or absent however the process ends.
void WriteKeeper::Keep(const std::string& path) {
    const fs::path copy = fs::path(_folder) / fmt::format("{:06}-{}", _kept++, fs::path(path).filename().native());
    fs::path partial = copy;
    partial += ".part";
    fs::copy_file(path, partial, fs::copy_options::overwrite_existing);
    fs::rename(partial, copy);
}

} // namespace drive
