#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class CoreBufferedStorage;

/// A developer's tool that copies the save text to and from files.
class DODExporter {
public:
    static constexpr std::string_view TempFileName = "dod_export_temp_core.json";

    /// What the exporter needs of a game that is being played; either may be missing.
    struct RunningGame {
        CoreBufferedStorage* Storage = nullptr;
        // Copies the board's objects into the document.
        std::function<void()> SaveBoard{};
    };

    /// Files go to "DODExports" in the project folder.
    explicit DODExporter(std::optional<RunningGame> game = std::nullopt,
                         const std::filesystem::path& projectPath = std::filesystem::current_path());

    /// Logs a failure and goes on.
    void ExportStickers() const;

    /// The live document, to a dated file or to the temporary one. The extended export is unfinished and throws.
    void ExportRuntimeImpl(bool extended) const;
    void ExportRuntimeToTempImpl() const;
    /// The stored text, likewise.
    void ExportImpl() const;
    void ExportToTempImpl() const;

    /// These throw std::runtime_error when they fail, and for a name that leads out of the folder.
    void WriteToFile(std::string_view content, std::string_view fileName) const;
    std::string ReadFromFile(std::string_view fileName) const;

    /// Without a final "_core.json".
    static std::string GetBaseFileName(std::string_view fileName);

private:
    std::optional<std::string> LiveText() const;
    void Export(std::string_view content, std::string_view fileName) const;
    std::filesystem::path PathOf(std::string_view fileName) const;

    std::optional<RunningGame> _game;
    std::filesystem::path _folder;
};

} // namespace game
