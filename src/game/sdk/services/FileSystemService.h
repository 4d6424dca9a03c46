#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"

namespace game {

/// One file in the data folder, for any thread. Failures are reported and never thrown; a name that leads out of the
/// folder is one.
class FileSystemService {
public:
    explicit FileSystemService(std::string fileName) : _filePath(std::move(fileName)) {}

    /// Text or any other bytes, whole or not at all. False, after a report, when they could not be written.
    bool SaveFile(std::string_view content);
    bool SaveData(const Json& data);
    /// None, after a report, also when the file holds more than `largest` bytes, which are not read.
    std::optional<std::string> ReadFile(std::uint64_t largest = UINT64_MAX);
    void DeleteFile();
    bool IsFileExist() const;

private:
    std::mutex _lockObject;
    std::string _filePath;
};

} // namespace game
