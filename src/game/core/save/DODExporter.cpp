/*
 * Writes the save text to files in one folder and reads such files back. The runtime exports go
 * through LiveText, which has the board copied into the document and then serialises it; the
 * others take the text already stored in the preferences and need no running game. Both kinds end
 * in Export, and PathOf checks each file name before it is opened.
 */
#include "game/core/save/DODExporter.h"

#include <fstream>

#include <fmt/format.h>

#include "engine/base/DateTime.h"
#include "game/core/logging/Logger.h"
#include "game/core/save/CoreBufferedStorage.h"

namespace game {
namespace {

constexpr std::string_view Suffix = "_core.json";

// Padded fields make the names sort by time, as in 2024-03-05_09-07-02. Two exports within one
// second get the same name, and the later one replaces the earlier.
std::string DateText() {
    const CalendarTime now = DateTime::Now().Calendar();
    return fmt::format("{:04}-{:02}-{:02}_{:02}-{:02}-{:02}", now.Year, now.Month, now.Day, now.TimeOfDay.Hours(),
                       now.TimeOfDay.Minutes(), now.TimeOfDay.Seconds());
}

std::string DatedFileName() {
    return fmt::format("dod_export_{}_core.json", DateText());
}

// The running quest's name and index, which nothing supplies to the exporter.
std::pair<std::string, int> GetQuestExtendedInfo() {
    throw std::logic_error("Unexpected");
}

std::string ExtendedFileName() {
    const auto [quest, index] = GetQuestExtendedInfo();
    return fmt::format("dod_{}_{}_{}_core.json", DateText(), quest, index);
}

} // namespace

DODExporter::DODExporter(std::optional<RunningGame> game, const std::filesystem::path& projectPath)
    : _game(std::move(game)), _folder(projectPath / "DODExports") {}

void DODExporter::ExportStickers() const {
    try {
        if (_game && _game->SaveBoard)
            _game->SaveBoard();
    } catch (const std::exception& error) {
        // Swallowed on purpose, so that the export still goes on with the document as it stands.
        Logger::ExceptionOccured(error, "DODExporter", "ExportStickers");
    }
}

void DODExporter::ExportRuntimeImpl(bool extended) const {
    if (const std::optional<std::string> text = LiveText())
        Export(*text, extended ? ExtendedFileName() : DatedFileName());
}

void DODExporter::ExportRuntimeToTempImpl() const {
    if (const std::optional<std::string> text = LiveText())
        Export(*text, TempFileName);
}

void DODExporter::ExportImpl() const {
    Export(CoreBufferedStorage::ExportStatic(), DatedFileName());
}

void DODExporter::ExportToTempImpl() const {
    Export(CoreBufferedStorage::ExportStatic(), TempFileName);
}

void DODExporter::WriteToFile(std::string_view content, std::string_view fileName) const {
    // Does nothing when the folder is already there.
    std::filesystem::create_directories(_folder);
    // Opening, writing and flushing share one check, because a failure in any of them leaves the
    // stream false. Binary mode keeps line ends as they are in the save.
    if (!(std::ofstream(PathOf(fileName), std::ios::binary) << content << std::flush))
        throw std::runtime_error(fmt::format("[DODExporterEditor]: file {} could not be written", fileName));
}

std::string DODExporter::ReadFromFile(std::string_view fileName) const {
    std::ifstream file(PathOf(fileName), std::ios::binary);
    if (!file)
        throw std::runtime_error(fmt::format("[DODExporterEditor]: file {} does not exist", fileName));
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string DODExporter::GetBaseFileName(std::string_view fileName) {
    // Strips one suffix at most: "dod_export_temp_core.json" gives "dod_export_temp", and a name
    // without the suffix comes back whole.
    fileName.remove_suffix(fileName.ends_with(Suffix) ? Suffix.size() : 0);
    return std::string(fileName);
}

std::optional<std::string> DODExporter::LiveText() const {
    // Two cases give no text: no game at all, and a game without a storage. The callers then write
    // no file.
    if (!_game || !_game->Storage) {
        Logger::Error(_game ? "[DODExporterEditor]: coreStorage is null"
                            : "[DODExporterEditor]: Export runtime can be called only in play mode");
        return std::nullopt;
    }
    // Must come before ExportRuntime, or the text would miss what has changed on the board.
    ExportStickers();
    return _game->Storage->ExportRuntime();
}

void DODExporter::Export(std::string_view content, std::string_view fileName) const {
    WriteToFile(content, fileName);
    Logger::Debug("[DODExporterEditor]: Exported successfully");
}

std::filesystem::path DODExporter::PathOf(std::string_view fileName) const {
    // A name such as "sub/a.json" is refused. An absolute one would replace the folder altogether
    // in the join below.
    if (std::filesystem::path(fileName).has_parent_path())
        throw std::runtime_error(fmt::format("[DODExporterEditor]: {} is not a plain file name", fileName));
    return _folder / fileName;
}

} // namespace game
