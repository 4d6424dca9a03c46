/*
 * Builds the arranging parts, pictures and surfaces that the rest of the kit is made of. Line
 * gives rows and columns their layout, Show puts an image on a node, and Surface joins the two
 * into a column with a background; Paper, Well, Tray, Card and Speech are Surfaces with their own
 * art and padding. Window then puts a body and a ribbon on Paper. Slots are filled while the nodes
 * are built, not when these functions are called.
 */
#include "engine/render/DrawList.h"
#include "game/common/kit/Dimming.h"
#include "game/common/kit/Kit.h"

namespace game::kit {
namespace {

/// Colour that runs from top to bottom.
class Gradient final : public Graphic {
public:
    Gradient(Color top, Color bottom) : _top(top), _bottom(bottom) {}

    void Draw(DrawList& list, const Mat4& localToWorld, Rect area, Shading shading) override {
        const auto corner = [&](Vec2 at, Color color) {
            // Every vertex samples the centre of the white sprite, so the picture adds no colour
            // and the blend comes from the corners alone.
            return MeshVertex{Vec3(area.At(at), 0), Anchor::Center, color};
        };
        const MeshVertex corners[] = {corner(Anchor::BottomLeft, _bottom), corner(Anchor::BottomRight, _bottom),
                                      corner(Anchor::TopRight, _top), corner(Anchor::TopLeft, _top)};
        // The corners run round from the bottom left, and the two triangles share the diagonal to
        // the top right.
        constexpr std::uint16_t Triangles[] = {0, 1, 2, 0, 2, 3};
        // The graphic's own alpha is multiplied by the alpha handed down: 0.5 under 0.5 draws at
        // 0.25.
        list.AddMesh(localToWorld, Sprite::White(), corners, Triangles,
                     {GetColor().WithAlpha(GetColor().A * shading.Alpha)});
    }

private:
    Color _top;
    Color _bottom;
};

Element::Step Show(Art art) {
    return [art](SceneNode& node) { art.Field.Fill(node.Add<Image>(art.Shown)); };
}

Element Surface(std::string name, Art art, Insets padding) {
    // Image and layout share one node, so the background always has the size of the column.
    return Column().Name(std::move(name)).Do(Show(std::move(art))).Pad(padding);
}

} // namespace

Element Line(LineLayout::Direction direction) {
    return Element(direction == LineLayout::Row ? "Row" : "Column")
        .Do([direction](SceneNode& node) { node.Add<LineLayout>(direction).Spacing = Theme::Gap; })
        .FillWidth();
}

Element Grid(int columns, Vec2 cellSize) {
    return Element("Grid")
        .Do([=](SceneNode& node) {
            auto& grid = node.Add<GridLayout>();
            grid.Columns = columns;
            grid.CellSize = cellSize;
        })
        .Gap(Theme::Gap);
}

Element Space(float length) {
    return Element("Space").Size(length);
}
Element Spacer() {
    // It fills both ways because it can't tell whether it stands in a row or in a column.
    return Element("Space").Size(0).FillWidth().FillHeight();
}

Element Scroll(LineLayout::Direction direction, Slot<ScrollView> view, Element content) {
    const bool across = direction == LineLayout::Row;
    // Content is held at the edge where reading starts: the left when scrolling across, the top
    // when scrolling down.
    return Element("Scroll")
        .FillWidth()
        .Add<UiMask>()
        .With(across ? content.Pin(Anchor::Left) : content.Dock(Anchor::Top))
        .Set<ScrollView>([=](ScrollView& scroll) {
            scroll.Horizontal = across;
            scroll.Vertical = !across;
            // The content is the only child given above, so it is child 0; anything put before it
            // would be scrolled in its place.
            scroll.Content = RectOf(scroll.Node().Child(0));
            view.Fill(scroll);
        });
}

Element Animated(Motif motif, Vec2 size, Element element) {
    const auto move = [motif](SceneNode& node) { node.Add<Attention>(motif); };
    // Attention overwrites its node's position, angle or scale and resets them when disabled. It
    // therefore sits on the inner node, while the outer one keeps the size and is free to be
    // placed by a layout or by At.
    return Stack(Stack(std::move(element)).Name("Motion").Stretch().Do(move)).Size(size.x, size.y);
}

Element Picture(Art art) {
    // Taken before `art` is moved from on the next line. Art with only a field has no sprite to
    // measure, so it gets 96 by 96, and a sprite set later needs a size given here if that doesn't
    // suit.
    const Vec2 size = art.Shown ? Image(art.Shown).NativeSize() : Vec2(Theme::IconSize);
    return Element("Picture").Do(Show(std::move(art))).Size(size.x, size.y);
}

Element Icon(Art art, float size) {
    // A large icon stands a little further off the page than a small one.
    const Vec2 shadow = Theme::StickerShadow * std::sqrt(size / Theme::CellSize);
    return Picture(std::move(art)).Name("Icon").Size(size).Set<Image>([shadow](Image& image) {
        image.ShadowOffset = shadow;
    });
}

Element Wash(Color color) {
    return Picture(Sprite::White()).Name("Wash").Tint(color).Stretch();
}

Element Wallpaper(Color top, Color bottom) {
    return Element("Wallpaper")
        .Do([=](SceneNode& node) { node.Add<Gradient>(top, bottom); })
        .Stretch()
        .With(Picture("ui/dots").Stretch().Tint(Color::White().WithAlpha(0.3f)).Set<Image>([](Image& dots) {
            dots.Tiled = true;
        }));
}

Element Dimmer() {
    return Wash(Theme::Dimmer).Name("Dimmer").Stretch(DimmerOverhang).Solid().Add<CanvasGroup>().Add<Dimming>();
}

Element Rays(float size, Color color) {
    // The glow is a child of the rays and turns with them. It keeps the full alpha of `color`
    // while the rays take 0.7 of it, and its inset is a tenth of the size: 44 for 440.
    return Animated(Motif::Spin, Vec2(size),
                    Picture("ui/rays")
                        .Stretch()
                        .Tint(color.WithAlpha(color.A * 0.7f))
                        .With(Picture("ui/glow").Stretch(size * 0.1f).Tint(color)))
        .Name("Rays")
        .At(Anchor::Center);
}

Element Paper() {
    return Surface("Paper", "ui/paper", Theme::DialogPadding).Solid();
}
Element Well() {
    return Surface("Well", "ui/well", Theme::Gap);
}
Element Tray() {
    return Surface("Tray", "ui/tray", {Theme::ScreenMargin, 2 * Theme::Gap, Theme::ScreenMargin, Theme::Gap}).Solid();
}

Element Card(Theme::Tone tone) {
    // The bottom padding has the lip added, 20 + 12 = 32, so that the contents look centred on the
    // face above it.
    return Surface("Card", fmt::format("ui/card-{}", tone.Name), {20, 20, 20, 20 + Theme::Lip}).Gap(Theme::SmallGap);
}

Element Speech() {
    return Surface("Speech", "ui/bubble", {44, 34, 44, 40})
        .With(Picture("ui/bubble-tail").Name("Tail").At(Anchor::Bottom, {0, -10}));
}

Element Window(Words title, Element body, float width) {
    constexpr float Margin = Theme::DialogPadding;
    // The top padding, 150 * 0.7 = 105, keeps the body clear of the ribbon, which is listed after
    // the body so as to lie over it. The ribbon is 200 narrower than the window but at most 720:
    // 680 for a width of 880, 720 for 1000. `width` must therefore be well over 200.
    return Paper()
        .Name("Window")
        .Width(width)
        .At(Anchor::Center)
        .Pad({Margin, Theme::RibbonHeight * 0.7f, Margin, Margin + Theme::Lip})
        .Add<Entrance>()
        .With(std::move(body), Ribbon(std::move(title)).Width(std::min(width - 200, 720.0f)).At(Anchor::Top, {0, -4}));
}

Element Window(Words title, Slot<Button> close, Element body, float width) {
    // The close button is added last, so it lies over the ribbon, and as a child of the window it
    // pops in with it.
    return Window(std::move(title), std::move(body), width).With(CloseButton(close).At(Anchor::TopRight, {-30, -22}));
}

} // namespace game::kit
