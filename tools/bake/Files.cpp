/*
 * Reads, writes and lists files and hashes bytes for the rest of the baker. A failed read or write
 * throws an error that names the path, while a folder that cannot be opened lists as empty.
 */
#include "bake/Files.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <fstream>
#include <openssl/sha.h>
#include <unistd.h>

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const Path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    std::string bytes(error ? 0 : size, '\0');
    // A file that has become shorter since its size was taken fails here too, as read must fill
    // the whole string.
    if (error || !std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        throw std::runtime_error(fmt::format("{} cannot be read", path.string()));
    }
    return bytes;
}

void WriteFile(const Path& path, std::string_view bytes) {
    // A file that already holds these bytes is left untouched. Sizes are compared first, so the
    // contents are read only when they could match; for a missing file file_size gives the largest
    // value, which no text has.
    if (std::error_code error; fs::file_size(path, error) == bytes.size() && ReadFile(path) == bytes)
        return;
    fs::create_directories(path.parent_path());
    // The thread's id keeps writers of the same path apart. The rename then replaces the target in
    // one step, so a reader finds the old file or the complete new one.
    const Path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is buffered, so a full disk shows in the stream's state before the
    // rename.
    file.close();
    if (!file) {
        fs::remove(temporary);
        throw std::runtime_error(fmt::format("{} cannot be written", path.string()));
    }
    fs::rename(temporary, path);
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, missing)) {
        if (entry.path().extension() == extension)
            files.push_back(entry.path());
    }
    // Directories are listed in no particular order; sorting makes the result the same on each
    // run.
    std::ranges::sort(files);
    return files;
}

std::string Sha256(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

} // namespace bake
