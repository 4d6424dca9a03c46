#pragma once

#include <optional>

#include "engine/net/Http.h"
#include "engine/storage/DataFolder.h"
#include "game/sdk/config/RemoteConfig.h"

namespace host {

/// Where the remote configuration comes from (see Options::Remote). The last good document from each source is kept in
/// the data folder, and serves when the source is out of reach or gives one that does not read. One that reads, but has
/// a layer that the game refuses or passes over, is taken in a file of its own and never kept as the last good one.
class RemoteSource : public engine::Object {
public:
    struct Document {
        /// Of the file that the game is to read.
        std::string Path;
        game::RemoteConfig Config;
    };

    /// Throws when the source is a file that cannot be read, or is larger than a document may be.
    RemoteSource(std::string source, const engine::DataFolder& folder, double timeoutSeconds);

    /// None when there has never been a good document.
    engine::Task<std::optional<Document>> Fetch();

    /// A document as a source gives it, with its topics as the texts that the game reads. Throws JsonError.
    static engine::Json Prepare(std::string_view text);

private:
    engine::Task<std::string> ReadSource();
    std::string CopyName(std::string_view kind = "") const;
    /// Why the document is no good copy to keep; none when the game reads each of its layers whole.
    static std::optional<std::string> FlawOf(const game::RemoteConfig& config);
    Document Take(const std::string& text) const;
    std::optional<Document> LastGood() const;

    std::string _source;
    const engine::DataFolder& _folder;
    double _timeoutSeconds;
};

} // namespace host
