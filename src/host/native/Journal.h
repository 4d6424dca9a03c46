#pragma once

#include "engine/platform/NativeBridge.h"
#include "engine/storage/DataFolder.h"

namespace host {

/// The record of every native call, one JSON line each; it is where analytics end up.
class Journal {
public:
    static constexpr std::string_view FileName = "journal.jsonl";
    /// A full journal takes this name, in place of the one before.
    static constexpr std::string_view OlderFileName = "journal.1.jsonl";

    explicit Journal(const engine::DataFolder& folder, std::uint64_t maxBytes = 4 << 20);

    /// Never throws: a line that cannot be written is lost, with one warning in a run.
    void Record(double seconds, std::string_view call, engine::NativeArguments arguments);

private:
    const engine::DataFolder& _folder;
    std::uint64_t _maxBytes;
    std::uint64_t _bytes;
    bool _warned = false;
};

} // namespace host
