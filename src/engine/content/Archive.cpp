#include "engine/content/Archive.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>
#include <zip.h>

#include "engine/content/ContentError.h"

namespace engine {

MappedFile::MappedFile(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    const bool found = descriptor >= 0 && fstat(descriptor, &status) == 0;
    _size = status.st_size;
    _address = found ? mmap(nullptr, _size, PROT_READ, MAP_PRIVATE, descriptor, 0) : MAP_FAILED;
    const std::error_code error(errno, std::generic_category());
    if (descriptor >= 0)
        close(descriptor);
    if (_address == MAP_FAILED)
        throw ContentError(fmt::format("{}: {}", file.string(), found && _size == 0 ? "empty" : error.message()));
}

void MappedFile::Release() const {
    madvise(_address, _size, MADV_DONTNEED);
}

MappedFile::~MappedFile() {
    munmap(_address, _size);
}

Archive::Archive(const std::filesystem::path& file) : _path(file), _file(file), _zip(nullptr, zip_discard) {
    zip_source_t* source = zip_source_buffer_create(_file.Bytes().data(), _file.Bytes().size(), 0, nullptr);
    _zip.reset(source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr);
    if (!_zip) {
        zip_source_free(source);
        Fail("not a zip");
    }
}

bool Archive::Has(const std::string& entry) const {
    const std::scoped_lock lock(_mutex);
    return zip_name_locate(_zip.get(), entry.c_str(), 0) >= 0;
}

std::optional<std::string> Archive::Read(const std::string& entry) const {
    const std::scoped_lock lock(_mutex);
    zip_stat_t status;
    if (zip_stat(_zip.get(), entry.c_str(), 0, &status) != 0)
        return std::nullopt;
    if (status.size > LargestEntry)
        Fail(entry + " is too large");

    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(_zip.get(), status.index, 0),
                                                                 zip_fclose);
    std::string bytes(status.size, '\0');
    // Reading on to the end is what checks the checksum.
    char beyond = 0;
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        Fail(entry + " is damaged");
    // The caller has its own copy now. Keeping the pages that it came from would make the game's memory grow with each
    // level that reads images it has not read before, up to the size of every bundle it has opened.
    _file.Release();
    return bytes;
}

std::vector<std::string> Archive::Entries() const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(_zip.get(), 0); ++index)
        if (const char* name = zip_get_name(_zip.get(), index, 0))
            names.emplace_back(name);
    return names;
}

void Archive::Fail(std::string_view reason) const {
    throw ContentError(fmt::format("{}: {}", _path.string(), reason));
}

} // namespace engine
