/*
 * Reads the command line and does one of three tasks: bake into a folder, only check the content,
 * or write preview pictures. main fills a Request, and Run tells the tasks apart by which of its
 * folders are set. Failures travel up as exceptions to main, which prints the message to the error
 * stream and returns 1.
 */
#include "bake/Bundles.h"
#include "bake/Preview.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

using namespace bake;

const Path Artwork = Path(BAKE_PACKAGES_DIR) / "@iconify-json/fluent-emoji-flat/icons.json";
const Path Typeface = Path(BAKE_PACKAGES_DIR) / "@fontsource/fredoka";

struct Request {
    std::string Content = "content";
    std::string Cache = BAKE_CACHE_DIR;
    std::string Out;
    std::string PreviewFolder;
    std::vector<std::string> Names;
};

void CopyFontsAndLicences(const Path& content, const Path& out) {
    for (const int weight : {500, 600, 700}) {
        WriteFile(out / fmt::format("fonts/Fredoka-{}.woff", weight),
                  ReadFile(Typeface / fmt::format("files/fredoka-latin-{}-normal.woff", weight)));
    }
    WriteFile(out / "licences/Fredoka.txt", ReadFile(Typeface / "LICENSE"));
    // Without a licences folder the list is empty and nothing is copied.
    for (const Path& file : ListFiles(content / "licences", ".txt")) {
        WriteFile(out / "licences" / file.filename(), ReadFile(file));
    }
}

std::vector<std::string> EveryName(const Content& content) {
    std::vector<std::string> names;
    for (const Sheet& sheet : content.Sheets)
        names.push_back(sheet.Name);
    for (const auto* list : {&content.Plan.Regular, &content.Plan.Special}) {
        for (const PlannedLevel& level : *list) {
            // The plan may name levels that the content does not have. They are left out, because
            // Preview would take such a name for a drawing.
            if (content.Find(level.Id))
                names.push_back(level.Id);
        }
    }
    return names;
}

void Run(const Request& request) {
    // The library keeps a reference to the cache, so the cache has to be made first and outlive
    // it.
    const Cache cache(request.Cache);
    const Library library(request.Content, ReadArtworkPackage(Artwork), cache);
    const Studio studio(cache);
    // With names given, the content is not read as a whole here, so a mistake in an unrelated
    // level need not stop a preview.
    if (!request.PreviewFolder.empty()) {
        return Preview(request.Content, library, studio, request.PreviewFolder)
            .Show(request.Names.empty() ? EveryName(Content::Read(request.Content, library)) : request.Names);
    }

    // For a check this is the whole task: Out is empty, so only the summary follows.
    const Content content = Content::Read(request.Content, library);
    const size_t planned = content.Plan.Regular.size() + content.Plan.Special.size();
    std::string summary =
        fmt::format("{} sheets, {} of {} levels", content.Sheets.size(), content.Levels.size(), planned);
    if (!request.Out.empty()) {
        CopyFontsAndLicences(request.Content, request.Out);
        // Counted in millions of bytes, so 2500000 is shown as 2.5.
        double packaged = 0;
        double remote = 0;
        for (const CatalogueEntry& bundle : WriteBundles(content, studio, request.Out)) {
            (bundle.Remote ? remote : packaged) += static_cast<double>(bundle.Size) / 1e6;
        }
        summary += fmt::format("; {:.1f} MB packaged, {:.1f} MB remote", packaged, remote);
    }
    fmt::print("{}\n", summary);
}

} // namespace

int main(int argc, char** argv) {
    Request request;
    CLI::App app("Turns Stickleback's content into what the game loads.");
    app.add_option("--content", request.Content, "What is authored")->capture_default_str();
    app.add_option("--cache", request.Cache, "Where rendered images are kept between runs")->capture_default_str();
    // Exactly one option of this group must be given.
    auto* task = app.add_option_group("Task")->require_option(1);
    task->add_option("--out", request.Out, "Bake into this folder");
    // The flag needs no variable, because without the other two options both folders stay empty
    // and Run only reads.
    task->add_flag("--check")->description("Only read the content and say what is wrong with it");
    auto* preview = task->add_option("--preview", request.PreviewFolder, "Write pictures to look at into this folder");
    app.add_option("names", request.Names, "Levels, sheets or drawings to preview (default: all)")->needs(preview);
    // On a bad argument or a call for help this macro returns from main with the parser's own exit
    // code.
    CLI11_PARSE(app, argc, argv);
    try {
        Run(request);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: the content is refused\n{}\n", error.what());
        return 1;
    }
}
