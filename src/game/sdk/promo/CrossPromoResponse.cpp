/*
 * Maps the server's answer to lines and back to JSON, and derives from a line's id the name of its
 * cached file.
 */
#include "game/sdk/promo/CrossPromoResponse.h"

#include <charconv>

#include "engine/json/JsonMapping.h"

namespace engine {

template <>
struct JsonCodec<game::PromoCpm> {
    static game::PromoCpm Read(const Json& json) {
        if (json.IsNumber())
            return {json.AsDouble()};
        if (!json.IsString())
            json_detail::ThrowUnconvertible(json);
        const std::string& text = json.AsString();
        double value = 0;
        // The whole text must be a finite number: "1.5" gives 1.5, while "1.5 USD", "inf" and an
        // empty text give 0. A bad price therefore lowers the line's value and does not fail the
        // answer.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return {error == std::errc() && end == text.data() + text.size() && std::isfinite(value) ? value : 0};
    }

    static Json Write(const game::PromoCpm& cpm, const JsonRules&) { return Json(cpm.Value); }
};

} // namespace engine

namespace game {

bool CrossPromoResponseLine::HasUsableId() const {
    // The length 3 is given because the set ends in a zero character, which a plain literal would
    // lose. Separators are refused since the id becomes part of a file name.
    return !external_id.empty() && external_id.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

std::string CrossPromoResponseLine::GetLocalName() const {
    return "crosspromo_" + external_id + (creative_type == "video" ? ".mp4" : "");
}

void CrossPromoResponseLine::Describe(JsonFields& fields) {
    fields("external_id", external_id);
    fields("app_title", app_title);
    fields("app_store_id", app_store_id);
    fields("app_scheme", app_scheme);
    fields("click_url", click_url);
    fields("impression_url", impression_url);
    fields("result_url", result_url);
    fields("creative_text", creative_text);
    fields("creative_button", creative_button);
    fields("creative_type", creative_type);
    fields("creative_url", creative_url);
    fields("hasCatalog", hasCatalog);
    fields("catalogParams", catalogParams);
    fields("cpm", cpm);
    // Both flags are the client's own findings. They are written out for reports, but skipped on
    // reading so that an answer cannot set them.
    if (!fields.IsReading()) {
        fields("WasLoaded", WasLoaded);
        fields("WasInstalled", WasInstalled);
    }
}

void CrossPromoResponse::Describe(JsonFields& fields) {
    fields.AtMost("lines", lines, MaxLines);
}

} // namespace game
