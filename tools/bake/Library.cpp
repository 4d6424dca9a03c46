/*
 * Turns names with colour options into finished drawings, and entries into placements of them.
 * Load takes a name with a slash from an SVG source and a bare one from the package. Expand reads
 * the place elements inside a source as entries, which leads back through ReadPlacement to Load,
 * so drawings can nest. Colours and nested drawings are settled before ids are made unique and the
 * figure is measured.
 */
#include "bake/Library.h"

#include <cctype>
#include <fmt/format.h>

namespace bake {
namespace {

constexpr int MaxNesting = 8;
constexpr float MaxSize = 1000;

// Drawings end up side by side in one document, where their ids must not meet.
std::string WithUniqueIds(std::string elements) {
    // Hashing the elements gives the same prefix on each run, which keeps the cache key in Load
    // stable.
    const std::string prefix = "i" + Sha256(elements).substr(0, 6);
    // An id and both kinds of reference to it must get the same prefix. With i12ab34, the id sky
    // and url(#sky) both change to i12ab34sky and still meet.
    for (const std::string_view marker : {" id=\"", "url(#", "href=\"#"}) {
        for (size_t at = 0; (at = elements.find(marker, at)) != elements.npos;) {
            at += marker.size();
            elements.insert(at, prefix);
        }
    }
    return elements;
}

// Counts how deep this thread is in drawings that place other drawings.
class Nesting {
public:
    // Eight levels are allowed and the ninth is refused. The check comes before the count goes up,
    // because the destructor does not run for an object whose constructor throws.
    explicit Nesting(const Entry& user) {
        if (_depth == MaxNesting)
            user.Refuse("the drawing places itself");
        ++_depth;
    }
    ~Nesting() { --_depth; }

private:
    static inline thread_local int _depth = 0;
};

} // namespace

Library::Library(Path content, ArtworkPackage package, const Cache& cache)
    : _content(std::move(content)), _package(std::move(package)), _cache(cache) {}

std::shared_ptr<const Drawing> Library::Load(const std::string& name, const Options& options, const Entry& user) const {
    auto drawing = std::make_shared<Drawing>();
    drawing->Name = name;
    if (name.find('/') != name.npos) {
        const SvgSource source = Source(name, user);
        drawing->View = source.View;
        drawing->Elements = WithUniqueIds(Expand(source, options, user));
    } else {
        const auto found = _package.Drawings.find(name);
        if (found == _package.Drawings.end())
            user.Refuse(fmt::format("the artwork package has no '{}'", name));
        drawing->View = _package.View;
        drawing->Elements = WithUniqueIds(SwapColors(found->second, options, user));
    }
    try {
        const Box& view = drawing->View;
        // The key holds everything that is measured, so a changed colour or nested drawing leads
        // to a new figure, while the name plays no part.
        const auto blobs = _cache.Get("figure " + ToBlob<Box>({view}) + drawing->Elements, [&] {
            return Cache::Blobs{ToBlob<Figure>({MeasureFigure(drawing->Elements, view)})};
        });
        drawing->Figure = FromBlob<Figure>(blobs.at(0)).at(0);
    } catch (const std::runtime_error& error) {
        user.Refuse(fmt::format("{}: {}", name, error.what()));
    }
    return drawing;
}

SvgSource Library::Source(const std::string& name, const Entry& user) const {
    const std::string file = name + ".svg";
    // Joining a path that starts with a slash would drop the content folder altogether, and two
    // dots could climb out of it.
    const bool staysInside = !name.starts_with('/') && name.find("..") == name.npos;
    if (!staysInside || !std::filesystem::exists(_content / file))
        user.Refuse(fmt::format("there is no {}", file));
    return SvgSource::Parse(ReadFile(_content / file), file);
}

std::string Library::Expand(const SvgSource& source, const Options& options, const Entry& user) const {
    constexpr std::string_view Open = "<place>";
    constexpr std::string_view Close = "</place>";
    const Nesting nesting(user);
    // Colours are swapped before nested drawings go in, so these keep the colours of their own
    // entries.
    const std::string body = source.Colored(options, user);
    std::string result;
    size_t at = 0;
    for (size_t open = 0; (open = body.find(Open, at)) != body.npos;) {
        result.append(body, at, open - at);
        const std::string_view before = std::string_view(body).substr(0, open);
        const int line = source.BodyLine + static_cast<int>(std::ranges::count(before, '\n'));
        const size_t start = open + Open.size();
        const size_t end = body.find(Close, start);
        if (end == body.npos)
            Entry{source.File, line, {"place"}, {}}.Refuse("the element is not closed");
        for (Entry& entry : ParseEntries(body.substr(start, end - start), source.File, line)) {
            result += ReadExactPlacement(std::move(entry)).ToSvg();
        }
        at = end + Close.size();
    }
    return result.append(body, at);
}

Placement Library::ReadPlacement(Entry entry) const {
    Placement placement;
    // Load gets what remains of the options as colours, so flip and turn must be taken out first.
    placement.Flip = entry.TakeFlag("flip");
    placement.Turn = entry.Number(entry.TakeOption("turn").value_or("0"));
    placement.Size = entry.Number(entry.Word(1, "the size"));
    if (placement.Size <= 0 || placement.Size > MaxSize)
        entry.Refuse("the size is out of range");
    const std::string& place = entry.Word(2, "the place");
    entry.ExpectAtMost(3);
    // A leading letter means a zone: shelf@40 gives the zone shelf and a fixed x of 40. The cast
    // is needed because isalpha is undefined for negative values.
    if (std::isalpha(static_cast<unsigned char>(place[0]))) {
        const size_t sign = place.find('@');
        placement.Zone = place.substr(0, sign);
        if (sign != place.npos)
            placement.FixedX = entry.Number(place.substr(sign + 1));
    } else {
        const std::vector<float> foot = entry.Numbers(place, 2);
        placement.Foot = {foot[0], foot[1]};
    }
    placement.Drawing = Load(entry.Words[0], entry.Options, entry);
    // Moved only now, since the place above refers into the entry and Load needs it for its
    // complaints.
    placement.Source = std::move(entry);
    return placement;
}

Placement Library::ReadExactPlacement(Entry entry) const {
    Placement placement = ReadPlacement(std::move(entry));
    if (!placement.Zone.empty())
        placement.Source.Refuse("the place must be x,y here");
    return placement;
}

} // namespace bake
