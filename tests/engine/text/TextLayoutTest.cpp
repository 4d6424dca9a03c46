/*
 * Lays out marked-up text and checks the shown text, line breaks, fitted size, cuts and drawn
 * shapes. Set takes the text, a style and often a box; the results are then read from the layout
 * or from a DrawList it draws into. Expected widths are measured with the same layout code instead
 * of being written as numbers, so they follow the font. Glyphs and sprites that cannot be found
 * are gathered in a list that some tests expect to be empty.
 */
#include "engine/text/TextLayout.h"

#include "engine/content/MissingAssets.h"
#include "support/RenderTest.h"

namespace engine {
namespace {

class TextLayoutTest : public support::ContentTest {
protected:
    // Measures in the default style, so it can only be compared with layouts of that same size.
    static float Width(std::string_view text) { return TextLayout::Measure(text, {}).x; }

    TextLayout Layout;
};

TEST_F(TextLayoutTest, TagsAreReadAndAllElseIsShown) {
    // A tag that is unknown or has an unusable value stays visible as text, while a closing tag
    // with nothing to close vanishes. Each byte that is not valid UTF-8 becomes one question mark,
    // so a three-byte surrogate gives three.
    const std::pair<std::string, std::string> cases[] = {
        {"Get <color=#E923FF>+4</color> stickers", "Get +4 stickers"},
        {"A<space=0.5em><voffset=0.3em><sprite name=coin></voffset><space=-8>B", "AB"},
        {"</color></color><sprite=\"gem\">5", "5"},
        {"1 < 2 <color=red>> 0", "1 < 2 > 0"},
        {"<b><color=nonsense><space=nan><space=1e30em><", "<b><color=nonsense><space=nan><space=1e30em><"},
        {TextLayout::Escape("<color=red>me"), "<color=red>me"},
        {"caf\xc3\xa9 \xff\xe2\x82", "caf\xc3\xa9 ???"},
        // Overlong forms, of "<" and of a null, a surrogate and a number beyond the last character.
        {"\xc1\xbc\xc0\x80 \xed\xa0\x80 \xf4\x90\x80\x80", "???? ??? ????"},
    };
    for (const auto& [text, shown] : cases) {
        Layout.Set(text, {});
        EXPECT_EQ(Layout.PlainText(), shown);
    }
    // The default size is 40, so 0.5em is 20, and 7 more makes 27.
    EXPECT_NEAR(Width("a<space=0.5em><space=7>b"), Width("ab") + 27, 0.01f);
    EXPECT_TRUE(MissingAssets().empty());

    Layout.Set("中<sprite=nothing>", {});
    EXPECT_THAT(MissingAssets(), testing::ElementsAre("glyph U+4E2D", "sprite nothing"));
}

TEST_F(TextLayoutTest, WrapsAtTheLastPlaceThatFits) {
    // Each row holds the text, the width of the box, the number of lines and the widest line.
    // Spaces at a break take no width, and a hyphen stays on the line it ends. Where no break
    // fits, a word is split: five letters in room for two give lines of 2, 2 and 1. Even at width
    // 0 a line takes one letter, and a final line break opens an empty line.
    const std::tuple<const char*, float, int, const char*> cases[] = {
        {"one two three", Width("one two three"), 1, "one two three"},
        {"one two three", Width("one two three") - 2, 2, "one two"},
        {"one     three", Width("three"), 2, "three"},
        {"merge-board", Width("merge-bo"), 2, "merge-"},
        {"mmmmm", Width("mm"), 3, "mm"},
        {"mm", 0, 2, "m"},
        {"a\n\nm\n", 500, 4, "m"},
        {"", 500, 0, ""},
    };
    for (const auto& [text, width, lines, widest] : cases) {
        Layout.Set(text, {.Wrap = true}, {width, 1000});
        EXPECT_EQ(Layout.LineCount(), lines) << text;
        EXPECT_NEAR(Layout.Extent().x, Width(widest), 0.01f) << text;
    }
}

TEST_F(TextLayoutTest, ShrinksRatherThanSplitAWordAndSaysWhenItCannot) {
    const TextStyle style{.Wrap = true, .MinSize = 20};
    Layout.Set("Construction", style, {Width("Construction") * 0.75f, 500});
    EXPECT_EQ(Layout.LineCount(), 1);
    // Three quarters of the width needs three quarters of the size: 40 * 0.75 = 30.
    EXPECT_NEAR(Layout.FittedSize(), 30, 0.2f);
    EXPECT_FALSE(Layout.Overflows());

    // This width would need size 16, below the minimum of 20, so the text stays at 20 and
    // overflows.
    Layout.Set("Construction", style, {Width("Construction") * 0.4f, 25});
    EXPECT_EQ(Layout.FittedSize(), 20);
    EXPECT_TRUE(Layout.Overflows());
}

TEST_F(TextLayoutTest, WhatStillDoesNotFitIsCutWithAnEllipsis) {
    const float twoLines = TextLayout::Measure("a\nb", {}).y;
    // The first row runs out of height after wrapping, the second out of width without wrapping,
    // and the third out of height through its own line breaks.
    const std::tuple<const char*, TextStyle, Vec2, int> cases[] = {
        {"one two three four five", {.Wrap = true}, {Width("one two"), twoLines}, 2},
        {"one two three", {}, {Width("one two"), TextLayout::Unbounded}, 1},
        {"one\ntwo\nthree", {}, {500, twoLines}, 2},
    };
    for (const auto& [text, style, box, lines] : cases) {
        Layout.Set(text, style, box);
        EXPECT_TRUE(Layout.Overflows()) << text;
        EXPECT_EQ(Layout.LineCount(), lines) << text;
        // Within the hundredth of an em that fitting allows for rounding.
        EXPECT_LE(Layout.Extent().x, box.x + 0.5f) << text;
        EXPECT_LE(Layout.Extent().y, box.y + 0.5f) << text;
        EXPECT_EQ(Layout.PlainText(), text) << "What the text says is kept whole";
    }
    // Text that just fits must not be cut, so its width stays that of the plain words.
    Layout.Set("one two", {}, {Width("one two"), twoLines});
    EXPECT_FALSE(Layout.Overflows());
    EXPECT_NEAR(Layout.Extent().x, Width("one two"), 0.01f);
    EXPECT_TRUE(MissingAssets().empty());
}

TEST_F(TextLayoutTest, AlignsInItsBoxAndColoursOnlyTheFaces) {
    const Rect box{{100, 100}, {700, 400}};
    Layout.Set("a<color=#FF0000>b</color>",
               {.OutlineWidth = 0.1f, .Horizontal = HorizontalAlign::Right, .Vertical = VerticalAlign::Top});
    DrawList list;
    Layout.Draw(list, Mat4(1), box);

    std::vector<std::uint32_t> tints;
    for (const DrawList::Shape& shape : list.Shapes()) {
        tints.push_back(list.VerticesOf(shape)[0].Tint);
        EXPECT_TRUE(Layout.BoundsIn(box).Contains(list.BoundsOf(shape).Center()));
    }
    // The order counts: both outlines come before both faces, so no outline covers a neighbour's
    // face. The tag's red reads 0xff0000ff because alpha is the highest byte and red the lowest.
    EXPECT_THAT(tints, testing::ElementsAre(0xff000000, 0xff000000, 0xffffffff, 0xff0000ff));
    // Right and top meet in Max, since y grows upwards here.
    EXPECT_LT(glm::distance(Layout.BoundsIn(box).Max, box.Max), 0.01f);
}

// Text outside the view is skipped whole, which must leave out no letter, and no shadow, that would have been seen.
TEST_F(TextLayoutTest, InAClipDrawsJustTheLettersAndShadowsThatOverlapIt) {
    // The shadow offset is in ems: -3 at size 40 puts it 120 below the letters, far enough that a
    // small clip meets one without the other.
    const TextStyle style{.ShadowColor = Color::Black(), .ShadowOffset = {0, -3}};
    Layout.Set("ab", style);
    const Rect box = Rect::Around({500, 500}, Layout.Extent());
    DrawList whole;
    Layout.Draw(whole, Mat4(1), box);
    // Two letters with a shadow each.
    ASSERT_EQ(whole.Shapes().size(), 4u);

    const Vec2 shadow = style.ShadowOffset * style.Size;
    // The clips lie on the middle of the letters, on the middle of the shadows, over the left part
    // up to 5 short of the middle, and far from everything, where nothing may be drawn.
    const Rect cases[] = {Rect::Around(box.Center(), Vec2(2)),
                          Rect::Around(box.Center() + shadow, Vec2(2)),
                          {box.Min, {box.Center().x - 5, box.Max.y}},
                          Rect::Around({100, 100}, Vec2(10))};
    for (const Rect& clip : cases) {
        SCOPED_TRACE(testing::Message() << clip.Min.x << ", " << clip.Min.y);
        // Taken from the drawing without a clip, so the clipped one must give the same shapes in
        // the same order.
        std::vector<Rect> expected;
        for (const DrawList::Shape& shape : whole.Shapes())
            if (whole.BoundsOf(shape).Overlaps(clip))
                expected.push_back(whole.BoundsOf(shape));
        DrawList list;
        // Pushed before drawing, because the layout decides what to skip from the clip the list
        // already has.
        list.PushClip(clip);
        Layout.Draw(list, Mat4(1), box);
        std::vector<Rect> drawn;
        for (const DrawList::Shape& shape : list.Shapes())
            drawn.push_back(list.BoundsOf(shape));
        EXPECT_EQ(drawn, expected);
    }
}

} // namespace
} // namespace engine
