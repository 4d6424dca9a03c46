#include "engine/storage/DataFolder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(std::string_view action, std::string_view path, int error = errno) {
    const std::string reason = std::generic_category().message(error);
    throw StorageError(fmt::format("Cannot {} {}: {}", action, path, reason), reason);
}

class OpenFile {
public:
    OpenFile(Disk& disk, std::string path, int flags)
        : _disk(disk), _path(std::move(path)), _file(disk.Open(_path.c_str(), flags)) {
        if (_file < 0)
            Fail("open", _path);
    }
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { ::close(_file); }

    std::string ReadAll(std::uint64_t largest) const {
        if (struct stat status = {};
            ::fstat(_file, &status) == 0 && static_cast<std::uint64_t>(status.st_size) > largest)
            TooLarge(largest);
        std::string bytes;
        char block[1 << 16];
        while (const long count = ::read(_file, block, sizeof block)) {
            if (count > 0)
                bytes.append(block, count);
            else if (errno != EINTR)
                Fail("read", _path);
            // A file that grows while it is read is held to the same bound.
            if (bytes.size() > largest)
                TooLarge(largest);
        }
        return bytes;
    }

    const OpenFile& Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            if (const long count = _disk.Write(_file, bytes.data(), bytes.size()); count >= 0)
                bytes.remove_prefix(count);
            else if (errno != EINTR)
                Fail("write", _path);
        }
        return *this;
    }

    void Sync() const {
        if (_disk.Sync(_file) != 0)
            Fail("sync", _path);
    }

private:
    [[noreturn]] void TooLarge(std::uint64_t largest) const {
        const std::string reason = fmt::format("it is larger than {} bytes", largest);
        throw StorageError(fmt::format("Cannot read {}: {}", _path, reason), reason);
    }

    Disk& _disk;
    std::string _path;
    int _file;
};

std::string CreateFolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Fail("create", folder.native(), error.value());
    return folder;
}

std::string CreatePrivateFolder(const std::string& path) {
    std::error_code error;
    if (fs::create_directories(path, error))
        fs::permissions(path, fs::perms::owner_all, error);
    const fs::path resolved = error ? fs::path() : fs::canonical(path, error);
    if (error)
        Fail("create the data folder", path, error.value());
    return resolved;
}

/// The full path of `name` with its links followed; empty unless that lies in `root`.
std::string Confine(const std::string& root, std::string_view name) {
    if (name.empty() || name.find('\0') != name.npos)
        return {};
    std::error_code error;
    const fs::path path = fs::weakly_canonical((fs::path(root) / name).lexically_normal(), error);
    const fs::path inside = path.lexically_relative(root);
    return error || inside.empty() || *inside.begin() == ".." ? std::string() : path.native();
}

/// The full path of the entry `name` itself: the links of its folders are followed, and a link at the end is not.
/// Empty unless its folder lies in `root`.
std::string ConfineEntry(const std::string& root, std::string_view name) {
    if (name.empty() || name.find('\0') != name.npos)
        return {};
    const fs::path path = (fs::path(root) / name).lexically_normal();
    const fs::path entry = path.filename();
    if (entry.empty() || entry == "." || entry == "..")
        return {};
    const std::string folder = Confine(root, path.parent_path().native());
    return folder.empty() ? std::string() : (fs::path(folder) / entry).native();
}

/// Names tried for a temporary, after the usual one, when something that cannot be removed is in its place.
constexpr int SpareTemporaries = 8;

} // namespace

std::string ReadWholeFile(const std::string& path, std::uint64_t largest) {
    return OpenFile(Disk::Real(), path, O_RDONLY).ReadAll(largest);
}

DataFolder::DataFolder(const std::string& root, Disk& disk) : _disk(disk), _root(CreatePrivateFolder(root)) {
    if (::access(_root.c_str(), W_OK) != 0)
        Fail("write to the data folder", _root);
    const std::string lock = _root + "/lock";
    _lock = Disk::Real().Open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW);
    if (_lock < 0)
        Fail("write to the data folder, at", lock);
    if (::flock(_lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(_lock);
        throw StorageError("Another running copy is using the data folder " + _root);
    }
}

DataFolder::~DataFolder() {
    ::close(_lock);
}

std::string DataFolder::PathOf(std::string_view name) const {
    std::string path = Confine(_root, name);
    if (path.empty())
        throw StorageError(fmt::format("{:?} is not inside the data folder", name), "it leads out of the data folder");
    return path;
}

std::string DataFolder::EntryOf(std::string_view name) const {
    std::string path = ConfineEntry(_root, name);
    if (path.empty())
        throw StorageError(fmt::format("{:?} is not inside the data folder", name), "it leads out of the data folder");
    return path;
}

bool DataFolder::Holds(std::string_view name) const {
    std::error_code error;
    const std::string path = ConfineEntry(_root, name);
    return !path.empty() && fs::exists(fs::symlink_status(path, error));
}

bool DataFolder::Exists(std::string_view name) const {
    std::error_code error;
    return fs::is_regular_file(Confine(_root, name), error);
}

std::uint64_t DataFolder::SizeOf(std::string_view name) const {
    std::error_code error;
    const std::uint64_t size = fs::file_size(Confine(_root, name), error);
    return error ? 0 : size;
}

std::string DataFolder::Read(std::string_view name, std::uint64_t largest) const {
    return ReadWholeFile(PathOf(name), largest);
}

std::vector<std::string> DataFolder::List(std::string_view folder) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(PathOf(folder), error))
        if (entry.is_regular_file(error))
            names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

std::string DataFolder::Write(std::string_view name, std::string_view bytes, std::string_view keepOldAs) const {
    const std::string path = PathOf(name);
    const std::string folder = CreateFolderOf(path);
    const std::string temporary = ClearTemporary(path);
    std::string notKept;
    try {
        OpenFile(_disk, temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW).Write(bytes).Sync();
        if (!keepOldAs.empty() && Exists(path))
            notKept = TryToKeepOld(path, temporary, keepOldAs);
        if (_disk.Rename(temporary.c_str(), path.c_str()) != 0)
            Fail("replace", path);
    } catch (const StorageError&) {
        _disk.Unlink(temporary.c_str());
        throw;
    }
    OpenFile(_disk, folder, O_RDONLY | O_DIRECTORY).Sync();
    return notKept;
}

// The temporary is the folder's own, so what a run left under its name goes, and no link of that name is followed.
// A folder there is left alone for the next free name: it must not stop the file from being written.
std::string DataFolder::ClearTemporary(const std::string& path) const {
    const std::string usual = path + ".tmp";
    for (int spare = 0; spare <= SpareTemporaries; ++spare) {
        const std::string temporary = spare == 0 ? usual : fmt::format("{}.{}", usual, spare);
        if (_disk.Unlink(temporary.c_str()) == 0 || errno == ENOENT)
            return temporary;
        if (errno != EISDIR)
            Fail("replace", temporary);
    }
    Fail("replace", usual, EISDIR);
}

// The kept name is replaced as it stands, a link too, and never what a link there leads to: that could be any file in
// the folder, or the file itself. A copy that cannot be kept is reported, and the caller's new bytes are written.
std::string DataFolder::TryToKeepOld(const std::string& path, const std::string& temporary,
                                     std::string_view keepOldAs) const {
    const std::string kept = ConfineEntry(_root, keepOldAs);
    if (kept.empty())
        return fmt::format("Cannot keep {:?}: it is not inside the data folder", keepOldAs);
    if (kept == path || kept == temporary)
        return fmt::format("Cannot keep {} apart from {}: both names lead to one file", kept, path);
    try {
        KeepOld(path, kept);
        return {};
    } catch (const StorageError& failure) {
        return failure.what();
    }
}

// A second link keeps the old bytes without a moment in which the file is missing. Not every file system has links.
void DataFolder::KeepOld(const std::string& path, const std::string& keptPath) const {
    if (_disk.Unlink(keptPath.c_str()) != 0 && errno != ENOENT)
        Fail("keep", keptPath);
    if (_disk.Link(path.c_str(), keptPath.c_str()) == 0)
        return;
    const bool hasNoLinks = errno == EPERM || errno == ENOTSUP;
    if (!hasNoLinks || _disk.Rename(path.c_str(), keptPath.c_str()) != 0)
        Fail("keep", keptPath);
}

void DataFolder::Append(std::string_view name, std::string_view bytes) const {
    OpenFile(_disk, EntryOf(name), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW).Write(bytes);
}

void DataFolder::Rename(std::string_view from, std::string_view to) const {
    const std::string source = EntryOf(from);
    const std::string target = EntryOf(to);
    if (_disk.Rename(source.c_str(), target.c_str()) != 0)
        Fail("rename", source);
}

void DataFolder::Delete(std::string_view name) const {
    const std::string path = EntryOf(name);
    if (_disk.Unlink(path.c_str()) != 0 && errno != ENOENT)
        Fail("delete", path);
}

} // namespace engine
