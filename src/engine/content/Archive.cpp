/*
 * Reads entries from a zip file that is mapped into memory. The constructor finds the end record,
 * copies the directory into `_entries` and sorts an index by name; Read looks a name up there,
 * locates the bytes, unpacks them and compares the checksum. Offsets and sizes come from the file,
 * so they are held against the bytes that remain before use. Damaged content throws ContentError,
 * while an absent name gives an empty result.
 */
#include "engine/content/Archive.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <numeric>

#include <fmt/format.h>
#include <zlib.h>

#include "engine/content/ContentError.h"

namespace engine {
namespace {

constexpr std::uint32_t EndSignature = 0x06054b50;
constexpr std::uint32_t DirectorySignature = 0x02014b50;
constexpr std::uint32_t HeaderSignature = 0x04034b50;
/// The fixed parts of the directory's end record, of an entry in the directory and of the header before its bytes.
constexpr std::size_t EndSize = 22;
constexpr std::size_t DirectoryEntrySize = 46;
constexpr std::size_t HeaderSize = 30;
// The comment's length is a 16-bit field, so this bounds how far back the end record can lie.
constexpr std::size_t LongestComment = 0xffff;
constexpr std::uint16_t Stored = 0;
constexpr std::uint16_t Deflated = 8;
constexpr std::uint16_t EncryptedFlag = 1;

/// Little-endian, from where the caller has made sure that the bytes are.
std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
    // The bytes 0x34 0x12 give 0x1234.
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // The upper half is widened to unsigned 32 bits before the shift, so its top bit does not land
    // in the sign of an int.
    return Read16(bytes, at) | std::uint32_t{Read16(bytes, at + 2)} << 16;
}

std::uint32_t Checksum(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

/// True when `packed` unpacks to exactly as many bytes as `unpacked` holds.
bool Inflate(std::span<const std::uint8_t> packed, std::string& unpacked) {
    z_stream stream{};
    // Negative window bits tell zlib to expect raw deflate data without its own header and
    // trailer, which is how a zip holds it.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(unpacked.data());
    stream.avail_out = static_cast<uInt>(unpacked.size());
    // One call is enough, since all the input and the whole output buffer are at hand. Data that
    // needs more room does not reach Z_STREAM_END.
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    // The second test rejects a stream that ends early, which would leave the tail of the string
    // as zero bytes.
    return result == Z_STREAM_END && stream.avail_out == 0;
}

} // namespace

MappedFile::MappedFile(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    const bool found = descriptor >= 0 && fstat(descriptor, &status) == 0;
    _size = status.st_size;
    // A length of 0 cannot be mapped, so an empty file fails here and gets its own message below.
    // The mapping outlives the descriptor.
    _address = found ? mmap(nullptr, _size, PROT_READ, MAP_PRIVATE, descriptor, 0) : MAP_FAILED;
    // Taken before close, which may overwrite errno.
    const std::error_code error(errno, std::generic_category());
    if (descriptor >= 0)
        close(descriptor);
    if (_address == MAP_FAILED)
        throw ContentError(fmt::format("{}: {}", file.string(), found && _size == 0 ? "empty" : error.message()));
}

void MappedFile::Release() const {
    // Drops the resident pages but keeps the mapping: a later access reads them from the file
    // again, so spans into it stay usable.
    madvise(_address, _size, MADV_DONTNEED);
}

MappedFile::~MappedFile() {
    // Reached only with a successful mapping, because a constructor that throws leaves no object
    // to destroy.
    munmap(_address, _size);
}

Archive::Archive(const std::filesystem::path& file) : _path(file), _file(file) {
    const std::span<const std::uint8_t> bytes = _file.Bytes();
    // The directory's end record is the last thing in the file but for its comment.
    std::optional<std::size_t> end;
    // Walks backwards from the last place where the record fits. With 100 bytes, `at` starts at 79
    // and is lowered to 78 before the first test; with fewer than 22 it starts at 0 and the body
    // never runs. The signature may also occur inside the comment, so a match must have a comment
    // length that fits the file.
    for (std::size_t at = bytes.size() >= EndSize ? bytes.size() - EndSize + 1 : 0;
         at-- > 0 && bytes.size() - at <= EndSize + LongestComment;)
        if (Read32(bytes, at) == EndSignature && at + EndSize + Read16(bytes, at + 20) <= bytes.size()) {
            end = at;
            break;
        }
    if (!end)
        Fail("not a zip");
    const std::size_t count = Read16(bytes, *end + 10), directorySize = Read32(bytes, *end + 12),
                      directory = Read32(bytes, *end + 16);
    // Both part numbers must be 0 and the two entry counts equal. `directory` is compared with
    // `*end` first, which keeps the subtraction from wrapping.
    if (Read16(bytes, *end + 4) != 0 || Read16(bytes, *end + 6) != 0 || Read16(bytes, *end + 8) != count ||
        directory > *end || directorySize > *end - directory)
        Fail("not a zip of one part");

    _entries.reserve(count);
    for (std::size_t at = directory, left = count; left > 0; --left) {
        const std::size_t directoryEnd = directory + directorySize;
        // `at` never passes `directoryEnd`, because an entry is checked to fit before it is
        // stepped over, so the difference cannot wrap.
        if (directoryEnd - at < DirectoryEntrySize || Read32(bytes, at) != DirectorySignature)
            Fail("its directory is damaged");
        // The name, the extra field and the comment follow the fixed part. Only the name is kept,
        // but all three count towards the next entry: a 10-byte name alone puts it 56 bytes on.
        const std::size_t nameSize = Read16(bytes, at + 28),
                          rest = nameSize + Read16(bytes, at + 30) + Read16(bytes, at + 32);
        if (directoryEnd - at - DirectoryEntrySize < rest)
            Fail("its directory is damaged");
        const std::string_view name(reinterpret_cast<const char*>(&bytes[at + DirectoryEntrySize]), nameSize);
        // Such a name would pass for another entry's, or end early, wherever it is taken as a path.
        if (name.find('\0') != name.npos)
            Fail("the name of an entry holds a NUL byte");
        _entries.push_back({.Name = std::string(name),
                            .HeaderOffset = Read32(bytes, at + 42),
                            .PackedSize = Read32(bytes, at + 20),
                            .Size = Read32(bytes, at + 24),
                            .Checksum = Read32(bytes, at + 16),
                            .Method = Read16(bytes, at + 10),
                            .Flags = Read16(bytes, at + 8)});
        at += DirectoryEntrySize + rest;
    }
    // Indices are sorted instead of the entries, so `_entries` keeps the directory's order for
    // Entries.
    _byName.resize(_entries.size());
    std::iota(_byName.begin(), _byName.end(), 0u);
    // Of two entries with one name, the first in the directory is the one read.
    std::ranges::stable_sort(_byName, {},
                             [this](std::uint32_t index) -> const std::string& { return _entries[index].Name; });
}

const Archive::Entry* Archive::Find(std::string_view name) const {
    const auto found = std::ranges::lower_bound(
        _byName, name, {}, [this](std::uint32_t index) -> std::string_view { return _entries[index].Name; });
    // The search stops at the first name that is not less than the one sought, which may be
    // another name, so equality is still tested.
    return found != _byName.end() && _entries[*found].Name == name ? &_entries[*found] : nullptr;
}

bool Archive::Has(const std::string& entry) const {
    // Consults the directory alone, so true does not promise that Read will succeed.
    return Find(entry) != nullptr;
}

std::optional<std::string> Archive::Read(const std::string& name) const {
    const Entry* entry = Find(name);
    if (!entry)
        return std::nullopt;
    // Tested before the string below is allocated, since the size is only what the directory
    // claims.
    if (entry->Size > LargestEntry)
        Fail(name + " is too large");

    const std::span<const std::uint8_t> bytes = _file.Bytes();
    const std::size_t header = entry->HeaderOffset;
    // The offset is compared first so that the subtraction cannot wrap, and the signature is read
    // only once a whole header is known to fit.
    if (header > bytes.size() || bytes.size() - header < HeaderSize || Read32(bytes, header) != HeaderSignature)
        Fail(name + " is damaged");
    // The lengths of the name and the extra field are read from this header, since its extra field
    // may differ in length from the directory's. The packed size still comes from the directory.
    const std::size_t start = header + HeaderSize + Read16(bytes, header + 26) + Read16(bytes, header + 28);
    if (start > bytes.size() || bytes.size() - start < entry->PackedSize)
        Fail(name + " is damaged");
    const std::span<const std::uint8_t> packed = bytes.subspan(start, entry->PackedSize);
    std::string unpacked(entry->Size, '\0');
    // Stays false for an encrypted entry, for an unsupported method and for a stored entry whose
    // two sizes differ, so these fail in the same way as a wrong checksum.
    bool whole = false;
    if ((entry->Flags & EncryptedFlag) == 0 && entry->Method == Stored && packed.size() == unpacked.size()) {
        std::ranges::copy(packed, unpacked.begin());
        whole = true;
    } else if ((entry->Flags & EncryptedFlag) == 0 && entry->Method == Deflated) {
        whole = Inflate(packed, unpacked);
    }
    if (!whole || Checksum(unpacked) != entry->Checksum)
        Fail(name + " is damaged");
    // The caller has its own copy now. Keeping the pages that it came from would make the game's memory grow with each
    // level that reads images it has not read before, up to the size of every bundle it has opened.
    _file.Release();
    return unpacked;
}

// Lists names in directory order. A repeated name appears as often as it occurs, though Read
// reaches only its first entry.
std::vector<std::string> Archive::Entries() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const Entry& entry : _entries)
        names.push_back(entry.Name);
    return names;
}

void Archive::Fail(std::string_view reason) const {
    throw ContentError(fmt::format("{}: {}", _path.string(), reason));
}

} // namespace engine
