#pragma once

#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "game/Prelude.h"

namespace game {

struct CoreProperties;
struct Params;

/// Owns the save document: reads it from the preferences once per process, and writes it whole at each save point.
class CoreBufferedStorage {
public:
    static constexpr std::string_view ContentKey = "q3.storage.bufferedCore";
    /// Where a text that could not be read is kept. Further ones get ".2", ".3" and so on after it, up to the newest
    /// few, oldest first.
    static constexpr std::string_view UnreadableKey = "q3.storage.bufferedCore.unreadable";
    static constexpr std::size_t KeptUnreadable = 3;

    CoreBufferedStorage();
    ~CoreBufferedStorage();

    /// Reads the document. The parameters give a new player's values and must outlive the storage.
    void Init(const Params& parameters);
    /// Reads it again, which ends every reference to a record below the root. A stored text that cannot be read is
    /// set aside, and play goes on from the copy before the last save point when that reads, else from a fresh
    /// document.
    void Inflate();

    /// The live document; throws std::logic_error before Init.
    CoreProperties& Storage() const;

    /// Stamps the exit time, writes and flushes. A failure is logged and gives false; the next save point tries again.
    bool Persist();
    /// Why the last Persist failed, in a few words; empty when it succeeded.
    const std::string& PersistFailure() const { return _persistFailure; }
    /// Stamps the exit time and gives the live document's text.
    std::string ExportRuntime();

    /// For routines. The document belongs to the main thread, so the work is done there when they are awaited.
    Task<> PersistAsync(std::stop_token cancellation = {});
    Task<std::string> ConvertToJsonAsync(std::stop_token cancellation = {});

    /// These store a text unchecked and leave the live document alone, so the next save point overwrites it.
    bool PersistExternal(std::string content) { return ImportStatic(std::move(content)); }
    static bool ImportStatic(std::string content);
    /// The text that is stored now.
    static std::string ExportStatic();

private:
    const Params* _parameters = nullptr;
    std::unique_ptr<CoreProperties> _internalStorage;
    std::string _persistFailure;
};

} // namespace game
