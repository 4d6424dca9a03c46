/*
 * Drives the UI as a player would: touches, keys and typed text go into InputFeed, frames run, and
 * the tests read back rectangles, click counts, scroll positions or the shapes of the last draw
 * list. Each test gets its own fixture with a fresh overlay canvas, and helpers hang boxes,
 * buttons and a scrolling list under it. Input is fed first and handled by the frames after it, so
 * a check on input follows RunFrames, or Swipe and Tap, which run frames themselves. Points are in
 * screen pixels with y growing upwards, often given as an offset from the middle.
 */
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class Interface : public support::EngineTest {
protected:
    // Returns the rectangle rather than the node, so that anchors, pivot and position can be set
    // in the same chain; Node() leads back when a component is to be added.
    RectTransform& Box(AnyNode parent, Vec2 size, std::string name = "Box") {
        return RectOf(parent->AddChild(name)).SetSize(size);
    }

    // At 200 by 200, a button centred on Middle is hit up to 100 pixels away on each axis. All
    // buttons made here count into the same Clicks.
    Button& CountingButton(AnyNode parent, std::string name = "Button") {
        auto& button = Box(parent, {200, 200}, name).Node().Add<Button>();
        button.OnClick.Subscribe(button, [this] { ++Clicks; });
        return button;
    }

    /// A list of 20 buttons, 600 high, in the middle of the screen.
    ScrollView& List() {
        // The view is 600 high and its content 20 × 200 = 4000, which leaves 3400 to scroll and
        // shows three whole buttons at a time.
        auto& list = Box(Root, {400, 600}).Node().Add<ScrollView>();
        list.Node().Add<UiMask>();
        // With anchors and pivot at the top, the content grows downwards when the fitter raises
        // its height from 0, so the list starts at its first button.
        list.Content = Box(list, {400, 0}).SetAnchors(Anchor::Top, Anchor::Top).SetPivot(Anchor::Top);
        list.Content->Node().Add<LineLayout>(LineLayout::Column);
        list.Content->Node().Add<SizeFitter>().FitHeight = true;
        for (int i = 0; i < 20; ++i)
            CountingButton(list.Content);
        // The layout has to run before a test touches the list, since until then the content is
        // still 0 high.
        RunFrames();
        return list;
    }

    // A frame runs before each move, so the press and the moves are seen one after another, except
    // that the last move and the release share a frame. With frames at 0 the loop is skipped, and
    // press and release arrive together in a single frame.
    void Swipe(Vec2 from, Vec2 to, int frames = 10) {
        InputFeed::TouchDown(0, from);
        for (int frame = 1; frame <= frames; ++frame) {
            RunFrames();
            // Without the cast the division would be done on integers and give 0 for every step
            // but the last; frame 3 of 10 should give 0.3.
            InputFeed::TouchMove(0, Lerp(from, to, static_cast<float>(frame) / frames));
        }
        InputFeed::TouchUp(0);
        RunFrames(2);
    }

    void Tap(Vec2 point) { Swipe(point, point, 0); }

    // Taken once when the fixture is built, so it does not follow a later Screen::Resize.
    const Vec2 Middle = Screen::Size() / 2.0f;
    SceneNode& Root = Canvas::Overlay(Scenes::NewNode("Canvas")).Node();
    int Clicks = 0;
};

// The panel is inactive throughout, yet its child's rectangle must be right. On a screen 2400 high
// the panel's top is at 2400 - 100 = 2300, so the corner's top lies 20 lower at 2280, and its size
// of 100 by 50 puts its lower left at {930, 2230}.
TEST_F(Interface, HiddenRectanglesFollowTheirAnchorsAndTheScreen) {
    RectTransform& panel = Box(Root, {}).Stretch({40, 100});
    panel.Node().SetActive(false);
    RectTransform& corner = Box(panel, {100, 50}).SetAnchors(Anchor::TopRight, Anchor::TopRight);
    corner.SetPivot(Anchor::TopRight).SetAnchoredPosition({-10, -20});
    Screen::Resize(2400);
    RunFrames();
    EXPECT_EQ(corner.ScreenRect(), (Rect{{930, 2230}, {1030, 2280}}));
    // Leaving the hidden panel for the root changes what the anchors refer to, so Keep::World has
    // to recompute the position for the rectangle to stay put.
    corner.Node().SetParent(Root, Keep::World);
    EXPECT_EQ(corner.ScreenRect(), (Rect{{930, 2230}, {1030, 2280}}));
}

// A canvas keeps what it found in its tree until the tree changes, so each kind of change shows in the next frame.
TEST_F(Interface, ACanvasDrawsEachChangeToItsTreeInTheNextFrame) {
    // The sprite carries the node's name, which lets the draw list be read back as a string of
    // letters.
    const auto picture = [&](AnyNode parent, std::string name) -> Image& {
        return Box(parent, {100, 100}, name).Node().Add<Image>(Sprite({.Name = name, .PixelSize = Vec2(100)}));
    };
    Image& a = picture(Root, "a");
    SceneNode& panel = Box(Root, {300, 300}, "panel").Node();
    CanvasGroup& fade = panel.Add<CanvasGroup>();
    Image& b = picture(panel, "b");
    Image& c = picture(panel, "c");
    SceneNode& inner = Box(Root, {300, 300}, "inner").Node();
    // The nested canvas has order 1, so "d" is drawn after everything on the root canvas, wherever
    // its node stands among the siblings.
    Canvas& nested = Canvas::Nested(inner, 1);
    picture(inner, "d");
    SceneNode& later = Box(Root, {300, 300}, "later").Node();
    const auto drawn = [&] {
        RunFrames();
        std::string names;
        for (const DrawList::Shape& shape : Loop.LastDrawList().Shapes())
            names += shape.Picture.Name();
        return names;
    };
    ASSERT_EQ(drawn(), "abcd");

    // The changes build on each other, so a row can't be moved or dropped without changing the
    // strings after it. When "e" is added, it comes before "d" although its node stands later in
    // the tree, since "d" is on the nested canvas. Once that canvas is switched off, "d" falls
    // back to its place in the tree, between "c" and "e". Destroying the last node takes "b"
    // along, which had moved under it.
    const struct {
        const char* Change;
        std::function<void()> Make;
        const char* Drawn;
    } changes[] = {
        {"hidden", [&] { a.Node().SetActive(false); }, "bcd"},
        {"shown", [&] { a.Node().SetActive(true); }, "abcd"},
        {"a picture switched off", [&] { b.SetEnabled(false); }, "acd"},
        {"and on", [&] { b.SetEnabled(true); }, "abcd"},
        {"moved among its siblings", [&] { c.Node().SetAsFirstSibling(); }, "acbd"},
        {"faded out", [&] { fade.SetAlpha(0); }, "ad"},
        {"the fade switched off", [&] { fade.SetEnabled(false); }, "acbd"},
        {"a picture removed", [&] { a.DestroyComponent(); }, "cbd"},
        {"a picture added", [&] { later.Add<Image>(Sprite({.Name = "e", .PixelSize = Vec2(100)})); }, "cbed"},
        {"moved under another parent", [&] { b.Node().SetParent(later, Keep::Local); }, "cebd"},
        {"a nested canvas switched off", [&] { nested.SetEnabled(false); }, "cdeb"},
        {"a node destroyed", [&] { later.Destroy(); }, "cd"},
    };
    for (const auto& change : changes) {
        change.Make();
        EXPECT_EQ(drawn(), change.Drawn) << change.Change;
    }
}

// The column is 500 wide with 50 of padding on each side, which leaves the row 400. Of that, the
// fixed box takes 100 and the spacing 20, so the flexible one gets 280. The row's left edge is at
// 50 - 250 = -200 from the middle.
TEST_F(Interface, NestedLayoutsShareRoomWrapTextAndFollowChanges) {
    RectTransform& column = Box(Root, {500, 0});
    column.Node().Add<LineLayout>(LineLayout::Column).Padding = 50;
    column.Node().Add<SizeFitter>().FitHeight = true;
    SceneNode& row = Box(column, {}).Node();
    row.Add<LineLayout>(LineLayout::Row).Spacing = 20;
    row.Add<LayoutElement>().Flexible.x = 1;
    RectTransform& fixed = Box(row, {100, 80});
    RectTransform& flexible = Box(row, {0, 40});
    flexible.Node().Add<LayoutElement>().Flexible.x = 1;
    auto& label = Box(column, {}).Node().Add<Label>("Short", TextStyle{.Wrap = true});
    // Lays out at once, without a frame. It is given the innermost label, yet the sizes checked
    // next belong to the row and column around it, so the rebuild has to reach outwards.
    RebuildLayout(label);
    EXPECT_EQ(flexible.Width(), 280);
    EXPECT_EQ(fixed.ScreenRect().Min.x, Middle.x - 200);

    const float height = column.Height();
    label.SetText("A text that is far too long to stand on one line of this column");
    // A hidden box gives up both its width and the spacing beside it, so the flexible one gets the
    // whole 400. This time the layout has to notice the changes by itself in the next frame.
    fixed.Node().SetActive(false);
    RunFrames();
    EXPECT_EQ(flexible.Width(), 400);
    EXPECT_GT(column.Height(), height);
    EXPECT_FALSE(label.Typeset().Overflows());
}

// First the wrapping text yields: it gets 300 - 100 - 20 = 180, and the icon keeps its full 100.
TEST_F(Interface, ARowTooNarrowNarrowsWhatIsFlexibleFirstAndOnlyThenTheRest) {
    SceneNode& row = Box(Root, {300, 100}).Node();
    row.Add<LineLayout>(LineLayout::Row).Spacing = 20;
    RectTransform& icon = Box(row, {100, 80});
    SceneNode& words = Box(row, {}).Node();
    words.Add<LayoutElement>().Flexible.x = 1;
    auto& label =
        words.Add<Label>("A text that is far too long to stand on one line of this row", TextStyle{.Wrap = true});
    RebuildLayout(label);
    EXPECT_EQ(icon.Width(), 100);
    EXPECT_FLOAT_EQ(RectOf(words).Width(), 180);

    // Now nothing in the row is flexible. The two boxes want 100 + 300 = 400 but have 300 - 20 =
    // 280, so both shrink to 0.7 of their size and the icon ends at 70.
    words.SetActive(false);
    Box(row, {300, 80});
    RunFrames();
    EXPECT_FLOAT_EQ(icon.Width(), 70);
}

TEST_F(Interface, AButtonClicksOnlyWhenItIsReachedAndReleased) {
    Button& button = CountingButton(Root);
    // A finger may wander while it stays on the button: 60 is within the half width of 100 and
    // clicks, while 300 is outside and does not.
    Swipe(Middle, Middle + Vec2(60, 0));
    EXPECT_EQ(Clicks, 1);
    Swipe(Middle, Middle + Vec2(300, 0));

    InputFeed::TouchDown(0, Middle);
    RunFrames();
    EXPECT_TRUE(button.IsPressed());
    // Losing focus ends the press without a click, even though no release was fed.
    Loop.SetFocused(false);
    RunFrames();
    EXPECT_FALSE(button.IsPressed());

    button.SetInteractable(false);
    Tap(Middle);
    button.SetInteractable(true);
    button.Node().SetLocalScale(0);
    Tap(Middle);
    button.Node().SetLocalScale(1);
    // As first sibling this box would lie behind the button; it is the canvas order of 5 that puts
    // it in front. The image has no sprite, so BlocksTouches is set to make it take the touch. The
    // covered button then neither clicks nor counts as visible.
    Canvas::Nested(Box(Root, {500, 500}).Node().SetAsFirstSibling(), 5).Node().Add<Image>().BlocksTouches = true;
    Tap(Middle);
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(VisibleUi().Buttons.empty());
}

// Handlers run in the order they subscribed: the first counts, the second destroys the whole
// canvas, and the third belongs to the button, so it must not be called any more. The second tap
// finds nothing left to click.
TEST_F(Interface, ANodeMayBeDestroyedInsideItsOwnClick) {
    Button& button = CountingButton(Root);
    button.OnClick.Subscribe(Process(), [&] { Root.Destroy(); });
    button.OnClick.Subscribe(button, [] { ADD_FAILURE(); });
    Tap(Middle);
    Tap(Middle);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(Interface, ACameraCanvasCoversTheScreenThroughATurnedPerspectiveCamera) {
    auto& camera = Scenes::NewNode("Camera").SetPosition({3, 4, -9}).SetEuler({30, 10, 5}).Add<Camera>();
    camera.Orthographic = false;
    Button& button = CountingButton(Canvas::ForCamera(Scenes::NewNode("Canvas"), camera, 2));
    RectOf(button).SetAnchoredPosition({300, -700});
    // The turned perspective camera must not show: the canvas still maps to the screen pixel for
    // pixel, to within a tenth of a pixel.
    EXPECT_LT(glm::distance(ScreenPointOf(button), Middle + Vec2(300, -700)), 0.1f);
    // The button's right edge is at 300 + 100 = 400 from the middle, so 390 hits and 410 misses.
    Tap(Middle + Vec2(390, -700));
    Tap(Middle + Vec2(410, -700));
    EXPECT_EQ(Clicks, 1);
}

TEST_F(Interface, AListTakesDragsFromItsButtonsGlidesAndSpringsBack) {
    const ScrollView& list = List();
    EXPECT_EQ(VisibleUi().Buttons.size(), 3);
    // The view ends 300 below the middle, so the button lying at 400 is cut off by the mask and
    // must not click.
    Tap(Middle - Vec2(0, 400));
    // The list is already at its top, so this drag pulls it past the end, above 1, and two seconds
    // later it must rest at exactly 1.
    Swipe(Middle, Middle - Vec2(0, 250));
    EXPECT_GT(list.NormalizedPosition().y, 1);
    RunSeconds(2);
    EXPECT_EQ(list.NormalizedPosition().y, 1);

    Swipe(Middle, Middle + Vec2(0, 250));
    // Read after the finger has left, so any further movement is the glide. A change of 0.05 is
    // about 170 of the 3400 pixels there are to scroll.
    const float released = list.NormalizedPosition().y;
    RunSeconds(4);
    EXPECT_LT(list.NormalizedPosition().y, released - 0.05f);
    EXPECT_EQ(Clicks, 0);
}

TEST_F(Interface, AGestureCanBeHandedToAListOrCalledOff) {
    struct Tile : Component, DragHandler {
        void OnBeginDrag(PointerEvent& pointer) override {
            // An upward drag goes to the list, which is two levels up: the button's parent is the
            // content, and the content's parent is the list. Any other drag is called off. Either
            // way the tile must receive no OnDrag afterwards.
            if (pointer.Delta.y > 0)
                pointer.HandDragTo(Node().Parent()->Parent()->Get<ScrollView>());
            else
                pointer.Canceled = true;
        }
        void OnDrag(PointerEvent&) override { ADD_FAILURE(); }
    };
    const ScrollView& list = List();
    // Child 1 is the middle one of the three visible buttons, so it lies under Middle, where both
    // swipes start.
    list.Content->Node().Child(1).Add<Tile>();
    Swipe(Middle, Middle - Vec2(0, 200));
    EXPECT_EQ(list.NormalizedPosition().y, 1);
    Swipe(Middle, Middle + Vec2(0, 200));
    // The list has to make up the full 200 of the drag, including what passed before the handover;
    // gliding may add more.
    EXPECT_GE(list.Content->AnchoredPosition().y, 200);
    EXPECT_FALSE(list.IsDragging());
}

TEST_F(Interface, AFieldTakesTypingOnlyWhileFocused) {
    auto& field = Box(Root, {400, 120}).Node().Add<InputField>();
    // Fed in the same frame as the tap that gives the field focus, and still not to be taken.
    InputFeed::Type("lost");
    Tap(Middle);
    // The last two bytes are one UTF-8 character, é, so a single Backspace has to remove both and
    // leave "12".
    InputFeed::Type("12\xc3\xa9");
    InputFeed::KeyDown("Backspace");
    RunFrames();
    Tap({10, 10});
    EXPECT_EQ(field.Text(), "12");
    EXPECT_FALSE(InputField::AnyFocused());
}

// A window's face takes the touches on whatever it shows, and a touch that came down on the UI never becomes the
// world's, wherever it goes. A blank picture, and a hand that points at what lies behind, let them by.
TEST_F(Interface, AWindowTakesTheTouchesOnWhatItShowsAndTheWorldNeverSeesThem) {
    // Counts what gets past the UI. Presses and releases are kept apart because a tap puts both
    // into the same frame.
    struct World : Component {
        void Update() override {
            Presses += WorldInput::PointerPressed();
            Releases += WorldInput::PointerReleased();
            Seen += !WorldInput::Touches().empty();
        }
        int Presses = 0;
        int Releases = 0;
        int Seen = 0;
    };
    const Sprite art({.Name = "art", .PixelSize = Vec2(100)});
    // The window fills the screen, but its picture, blank and text stand side by side in the
    // middle, each 300 wide, with the hand 500 above them.
    SceneNode& window = Box(Root, {}).Stretch().Node();
    Box(window, {300, 300}, "Picture").SetAnchoredPosition({-300, 0}).Node().Add<Image>(art);
    Box(window, {300, 300}, "Text").SetAnchoredPosition({300, 0}).Node().Add<Label>("Words", TextStyle{});
    Box(window, {300, 300}, "Blank").Node().Add<Image>();
    SceneNode& hand = Box(window, {300, 300}, "Hand").SetAnchoredPosition({0, 500}).Node();
    hand.Add<Image>(art);
    hand.Add<CanvasGroup>().BlocksTouches = false;
    World& world = Scenes::NewNode("World").Add<World>();
    const Vec2 picture = Middle - Vec2(300, 0);
    const Vec2 text = Middle + Vec2(300, 0);

    EXPECT_FALSE(TouchesPast(window, 50).empty()) << "Until it catches them, touches pass through what it shows";
    window.Add<CanvasGroup>().CatchesTouches = true;
    EXPECT_TRUE(TouchesPast(window, 50).empty());
    for (const Vec2& point : {picture, text}) {
        EXPECT_EQ(Pointers::UiAt(point)->Parent(), &window);
        Tap(point);
    }
    // Ends on a bare corner of the window, where a fresh tap would reach the world; this touch
    // must not, because it began on the picture.
    Swipe(picture, {40, 40});
    EXPECT_EQ(world.Seen, 0);
    EXPECT_EQ(world.Presses + world.Releases, 0);

    // These hit the blank picture, the hand and the bare corner, and each tap must give the world
    // one press and one release.
    for (const Vec2& point : {Middle, Middle + Vec2(0, 500), Vec2(40, 40)})
        Tap(point);
    EXPECT_EQ(world.Presses, 3);
    EXPECT_EQ(world.Releases, 3);
}

} // namespace
} // namespace engine
