#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A whole file in the address space, read-only. It costs memory only where it is read, and holds no descriptor.
class MappedFile {
public:
    /// Throws ContentError.
    explicit MappedFile(const std::filesystem::path& file);
    MappedFile(const MappedFile&) = delete;
    ~MappedFile();

    std::span<const std::uint8_t> Bytes() const { return {static_cast<const std::uint8_t*>(_address), _size}; }
    /// Gives back the memory of what was read so far. The bytes stay readable: the next read brings them in again
    /// from the file, most often from the system's cache of it.
    void Release() const;

private:
    void* _address = nullptr;
    std::size_t _size = 0;
};

/// A mapped zip that any thread may read: its entries stored or deflated, as one file of at most 4 GB. Whatever is
/// wrong with it is a ContentError.
class Archive {
public:
    /// No entry may unpack to more bytes than this.
    static constexpr std::size_t LargestEntry = 16 << 20;

    explicit Archive(const std::filesystem::path& file);

    bool Has(const std::string& entry) const;
    /// None when there is no such entry.
    std::optional<std::string> Read(const std::string& entry) const;
    std::vector<std::string> Entries() const;

    /// Throws a ContentError that names the file.
    [[noreturn]] void Fail(std::string_view reason) const;

private:
    /// An entry as the central directory lists it.
    struct Entry {
        std::string Name;
        std::uint32_t HeaderOffset = 0;
        std::uint32_t PackedSize = 0;
        std::uint32_t Size = 0;
        std::uint32_t Checksum = 0;
        std::uint16_t Method = 0;
        std::uint16_t Flags = 0;
    };

    const Entry* Find(std::string_view name) const;

    std::filesystem::path _path;
    MappedFile _file;
    /// In the directory's order, and their indices in the order of their names.
    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _byName;
};

} // namespace engine
