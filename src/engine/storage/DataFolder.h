#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Disk.h"

namespace engine {

/// A file operation that failed or was refused. The message is one line that a player can act on.
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& message, std::string reason = {})
        : std::runtime_error(message), _reason(reason.empty() ? message : std::move(reason)) {}

    /// The cause alone, without the file's path, short enough for a line on screen.
    const std::string& Reason() const { return _reason; }

private:
    std::string _reason;
};

/// The whole of any file. Throws StorageError, also when it holds more than `largest` bytes.
std::string ReadWholeFile(const std::string& path, std::uint64_t largest = UINT64_MAX);

/// The application's private folder, and the only place where it writes: Service<DataFolder>().
/// A name is a path relative to the folder, or a full path inside it. One that leads outside, by ".." or by a link,
/// is refused, so names may come from the network. Failures throw StorageError. Any thread may use it.
class DataFolder {
public:
    /// Creates the folder if need be, and locks it against other running copies for as long as this lives.
    explicit DataFolder(const std::string& root, Disk& disk = Disk::Real());
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& Root() const { return _root; }
    std::string PathOf(std::string_view name) const;

    /// Whether it is a file; false for a refused name.
    bool Exists(std::string_view name) const;
    /// Whether anything at all is at the name itself: a file, a folder, or a link, wherever it leads.
    bool Holds(std::string_view name) const;
    /// In bytes; 0 when there is no such file.
    std::uint64_t SizeOf(std::string_view name) const;
    /// Throws StorageError when the file holds more than `largest` bytes, before reading them.
    std::string Read(std::string_view name, std::uint64_t largest = UINT64_MAX) const;
    /// The sorted names of the files directly in a sub-folder, or in the data folder itself.
    std::vector<std::string> List(std::string_view folder = ".") const;

    /// Replaces the file durably, creating its folders: after a crash or a failure it holds the old bytes or the new.
    /// With `keepOldAs`, what it held before stays under that name. When it cannot, the file is replaced all the same
    /// and the result says why; it is empty otherwise.
    std::string Write(std::string_view name, std::string_view bytes, std::string_view keepOldAs = {}) const;
    /// For logs: quick, and not synced. A link of that name is refused, not written through.
    void Append(std::string_view name, std::string_view bytes) const;
    /// These act on the names themselves: a link there is moved, replaced or deleted, never what it leads to, which
    /// may be another file of the folder.
    void Rename(std::string_view from, std::string_view to) const;
    /// Does nothing when there is no such file.
    void Delete(std::string_view name) const;

private:
    std::string EntryOf(std::string_view name) const;
    std::string ClearTemporary(const std::string& path) const;
    std::string TryToKeepOld(const std::string& path, const std::string& temporary, std::string_view keepOldAs) const;
    void KeepOld(const std::string& path, const std::string& keptPath) const;

    Disk& _disk;
    std::string _root;
    int _lock = -1;
};

} // namespace engine
