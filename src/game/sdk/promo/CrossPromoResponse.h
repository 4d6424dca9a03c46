#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonForward.h"
#include "game/Prelude.h"

namespace game {

/// A line's value for the mediation: a number, or a text that holds one.
struct PromoCpm {
    double Value = 0;
};

/// One promoted creative, as the cross-promotion server describes it.
struct CrossPromoResponseLine {
    /// Names the cached file, so a line whose id could name anything else is never downloaded.
    std::string external_id;
    std::string app_title;
    std::string app_store_id;
    /// The package that tells whether the app is installed.
    std::string app_scheme;
    std::string click_url;
    std::string impression_url;
    /// Opened after a tap; when empty, the app's store page is.
    std::string result_url;
    std::string creative_text;
    std::string creative_button;
    /// "video" gives the file the extension ".mp4".
    std::string creative_type;
    std::string creative_url;
    /// A tap opens the publisher's catalogue instead.
    bool hasCatalog = false;
    std::string catalogParams;
    PromoCpm cpm;

    /// Its creative file exists; the promoted app is installed. Never read from the server.
    bool WasLoaded = false;
    bool WasInstalled = false;

    /// An id that is present and can only name a file of the data folder itself.
    bool HasUsableId() const;
    /// "crosspromo_" and the id, with ".mp4" for a video.
    std::string GetLocalName() const;
    bool IsReady() const { return WasLoaded && !WasInstalled; }

    void Describe(JsonFields& fields);
};

struct CrossPromoResponse {
    /// An answer that lists more is not read.
    static constexpr std::size_t MaxLines = 64;

    std::vector<CrossPromoResponseLine> lines;

    void Describe(JsonFields& fields);
};

} // namespace game
