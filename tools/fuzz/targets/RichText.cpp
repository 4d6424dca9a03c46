// Texts with tags, as labels set them: from the configuration, the SDK's messages and what a player types. Whatever
// the text, it is set in its box with a finite extent and its plain form is UTF-8; and once escaped, none of it is
// taken for a tag.

#include <array>
#include <cmath>

#include "engine/json/Json.h"
#include "engine/render/DrawList.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "fuzz/Fuzzing.h"

using engine::Mat4;
using engine::TextLayout;
using engine::TextStyle;
using engine::Vec2;

namespace {

// The kinds of label that the game has: a single line, a paragraph, and a button that shrinks its text to fit.
const std::array<std::pair<TextStyle, Vec2>, 3> Labels = {{
    {{}, Vec2(1080, 120)},
    {{.Size = 32, .Wrap = true, .LineSpacing = 1.1f}, Vec2(600, 400)},
    {{.Size = 56, .Weight = engine::FontWeight::Bold, .OutlineWidth = 0.1f, .MinSize = 20}, Vec2(300, 90)},
}};

bool IsFinite(Vec2 size) {
    return std::isfinite(size.x) && std::isfinite(size.y);
}

// A JSON text is written with what is not UTF-8 replaced.
bool IsUtf8(const std::string& text) {
    return engine::Json::Parse(engine::Json(text).Dump()).AsString() == text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SetUp();
    const std::string_view text = fuzz::TextOf(data, size);
    engine::DrawList list;
    for (const auto& [style, box] : Labels) {
        TextLayout label;
        label.Set(text, style, box);
        label.Draw(list, Mat4(1), engine::Rect::Around(Vec2(0), box));
        if (!IsFinite(label.Extent()) || !IsFinite(TextLayout::Measure(text, style, box.x)))
            fuzz::Fail("A text has no finite size.");
        if (!IsUtf8(label.PlainText()))
            fuzz::Fail("A text's plain form is not UTF-8.");
    }
    for (const engine::TextItem& item : engine::Markup(TextLayout::Escape(text), Labels[0].first.Size).Items)
        if (item.Type != engine::TextItem::Kind::Character || item.Tint || item.Raise)
            fuzz::Fail("An escaped text was taken for a tag.");
    return 0;
}
