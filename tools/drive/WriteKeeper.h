#pragma once

#include <map>
#include <mutex>
#include <string>

#include "engine/storage/Disk.h"

namespace drive {

/// The real disk, which also copies every file that is written whole into a folder of its own as the file is synced,
/// and so before it can take the place of an older one. A copy is named by its number and the synced file's name, as
/// in `000012-preferences.json.tmp`, and numbers go on from those already there. Whoever kills the game can then tell
/// each state that its files may be left in. Any thread may use it.
class WriteKeeper final : public engine::Disk {
public:
    /// Creates the folder if need be.
    explicit WriteKeeper(std::string folder);

    int Open(const char* path, int flags) override;
    int Sync(int file) override;

private:
    void Keep(const std::string& path);

    std::string _folder;
    std::mutex _lock;
    /// Files open for writing whole, by descriptor.
    std::map<int, std::string> _written;
    int _kept = 0;
};

} // namespace drive
