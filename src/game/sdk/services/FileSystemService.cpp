/*
 * Saves, reads and deletes one named file through the shared data folder, one such operation at a
 * time for each object. A storage failure ends here as a report and a plain result: false for a
 * save, no value for a read. The lock belongs to the object, so two objects with the same name do
 * not wait for each other.
 */
#include "game/sdk/services/FileSystemService.h"

#include "engine/base/Global.h"
#include "engine/storage/DataFolder.h"
#include "game/sdk/services/PKUtils.h"

namespace game {
namespace {

constexpr std::string_view Tag = "[FileSystemService]";

} // namespace

// The folder writes a temporary file and renames it, so a file that is there is whole.
bool FileSystemService::SaveFile(std::string_view content) {
    try {
        const std::lock_guard lock(_lockObject);
        Service<DataFolder>().Write(_filePath, content);
        return true;
    } catch (const StorageError& failure) {
        // Unwinding has released the lock by now, so the report is not made under it.
        PKUtils::HandleError(fmt::format("{}[SaveFile] exception: {}", Tag, failure.what()));
        return false;
    }
}

bool FileSystemService::SaveData(const Json& data) {
    // The text is complete before SaveFile takes the lock.
    return SaveFile(data.Dump());
}

std::optional<std::string> FileSystemService::ReadFile(std::uint64_t largest) {
    try {
        const std::lock_guard lock(_lockObject);
        return Service<DataFolder>().Read(_filePath, largest);
    } catch (const StorageError& failure) {
        PKUtils::HandleError(
            fmt::format("{}[ReadFile] ReadFile from {}, exception: {}", Tag, _filePath, failure.what()));
        return std::nullopt;
    }
}

void FileSystemService::DeleteFile() {
    try {
        const std::lock_guard lock(_lockObject);
        Service<DataFolder>().Delete(_filePath);
    } catch (const StorageError& failure) {
        PKUtils::HandleError(fmt::format("{}[DeleteFile] File: {}, exception: {}", Tag, _filePath, failure.what()));
    }
}

bool FileSystemService::IsFileExist() const {
    return Service<DataFolder>().Exists(_filePath);
}

} // namespace game
