/*
 * Packs files into a zip archive in memory with libzip and copies the result into a string. The
 * bytes are repeatable because the map fixes the order, nothing is compressed and each entry gets
 * the same date. Entries only refer to the caller's bytes, which libzip reads in zip_close, so
 * `files` must stay unchanged until then.
 */
#include "bake/Zip.h"

#include <memory>
#include <stdexcept>
#include <zip.h>

namespace bake {
namespace {

// 1 January 1980, the first day that the format knows.
constexpr zip_uint16_t FirstDosDate = 1 << 5 | 1;

void Require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("a bundle cannot be packed");
}

void Store(zip_t* archive, const std::string& name, const std::string& bytes) {
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t added = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive owns the source only once it has been added, so a failure must free it here,
    // before Require throws.
    if (added < 0)
        zip_source_free(source);
    const auto index = static_cast<zip_uint64_t>(added);
    Require(added >= 0 && zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0 &&
            zip_file_set_dostime(archive, index, 0, FirstDosDate, 0) == 0);
}

} // namespace

std::string Zip(const std::map<std::string, std::string>& files) {
    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // If anything below throws, zip_discard drops the archive without writing it.
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                     zip_discard);
    Require(archive != nullptr);
    // This second reference keeps the buffer alive after zip_close, so that it can be read back.
    zip_source_keep(buffer.get()); // the archive frees it too
    for (const auto& [name, bytes] : files)
        Store(archive.get(), name, bytes);
    Require(zip_close(archive.get()) == 0);
    // A successful zip_close has already freed the archive, so the pointer must let go of it;
    // after a failure zip_discard still has to run.
    archive.release();

    zip_stat_t status;
    Require(zip_source_stat(buffer.get(), &status) == 0 && zip_source_open(buffer.get()) == 0);
    std::string bytes(status.size, '\0');
    const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), bytes.size());
    zip_source_close(buffer.get());
    Require(read == std::ssize(bytes));
    return bytes;
}

} // namespace bake
