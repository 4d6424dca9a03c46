/*
 * Reads one backdrop entry of a level into a Backdrop. The entry picks a name and a shape, the SVG
 * source of that name supplies views and zones, and the library expands its elements. The source's
 * own view and its "view" lines are filed by shape, and the one asked for becomes View. Mirroring
 * comes last, since it rewrites elements and zones together about the chosen view.
 */
#include "bake/Backdrop.h"

#include "bake/art/Svg.h"

#include <fmt/format.h>

namespace bake {
namespace {

const std::map<std::string, Zone::Kind> ZoneKinds{{"ground", Zone::Kind::Ground},
                                                  {"surface", Zone::Kind::Surface},
                                                  {"space", Zone::Kind::Space},
                                                  {"avoid", Zone::Kind::Obstacle}};
const std::map<std::string, Shape> Shapes{
    {"square", Shape::Square}, {"horizontal", Shape::Horizontal}, {"vertical", Shape::Vertical}};

Shape ShapeOf(const Box& view) {
    if (view.Size().x == view.Size().y)
        return Shape::Square;
    return view.Size().x > view.Size().y ? Shape::Horizontal : Shape::Vertical;
}

void Mirror(Backdrop& backdrop) {
    // Reflection maps x to axis - x, which swaps the view's two edges and so leaves View itself
    // valid. For a view from 10 to 110 the axis is 120, and a zone from 20 to 50 becomes 70 to
    // 100.
    const float axis = backdrop.View.Min.x + backdrop.View.Max.x;
    backdrop.Elements = fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", axis, backdrop.Elements);
    for (Zone& zone : backdrop.Zones) {
        const Box area = zone.Area;
        zone.Area = {{axis - area.Max.x, area.Min.y}, {axis - area.Min.x, area.Max.y}};
    }
}

void CheckMarkup(const Backdrop& backdrop, const SvgSource& source) try {
    // Nothing inside defs is drawn, so this render serves only to have the markup parsed. An error
    // is reported at the line where the source's body starts.
    RenderSvg("<defs>" + backdrop.Elements + "</defs>", backdrop.View, {1, 1});
} catch (const std::runtime_error& error) {
    Entry{source.File, source.BodyLine, {"svg"}, {}}.Refuse(error.what());
}

} // namespace

Backdrop Backdrop::Read(Entry entry, const Library& library) {
    // Taken out before the words are counted, so that the name and the shape keep their positions
    // wherever the flag stands.
    const bool flip = entry.TakeFlag("flip");
    entry.ExpectAtMost(3);
    Backdrop backdrop;
    backdrop.Name = entry.Word(1, "the backdrop's name");
    const auto shape = Shapes.find(entry.Word(2, "the picture's shape"));
    if (shape == Shapes.end())
        entry.Refuse("the shape is square, horizontal or vertical");
    backdrop.Shape = shape->second;

    const SvgSource source = library.Source("backdrops/" + backdrop.Name, entry);
    std::map<bake::Shape, Box> views{{ShapeOf(source.View), source.View}};
    for (const Entry& line : source.OtherMetadata) {
        if (line.Words[0] == "view") {
            line.ExpectAtMost(2);
            const Box view = line.Rectangle(line.Word(1, "the rectangle"));
            if (view.Size().x < 1 || view.Size().y < 1)
                line.Refuse("the view is empty");
            // A later view of the same shape replaces an earlier one, the source's own included.
            views[ShapeOf(view)] = view;
            continue;
        }
        const auto kind = ZoneKinds.find(line.Words[0]);
        if (kind == ZoneKinds.end())
            line.Refuse("expected palette, view, ground, surface, space or avoid");
        line.Word(2, "the zone's rectangle");
        // Each word after the name is one more rectangle, and becomes a zone of its own under that
        // name.
        for (size_t i = 2; i < line.Words.size(); ++i) {
            backdrop.Zones.push_back({line.Words[1], kind->second, line.Rectangle(line.Words[i])});
        }
    }
    // Checked before the lookup below, which would otherwise insert an empty box for the absent
    // shape.
    if (!views.contains(backdrop.Shape))
        entry.Refuse(fmt::format("{} has no {} view", source.File, shape->first));
    backdrop.View = views[backdrop.Shape];
    backdrop.Elements = library.Expand(source, entry.Options, entry);
    CheckMarkup(backdrop, source);
    if (flip)
        Mirror(backdrop);
    return backdrop;
}

} // namespace bake
