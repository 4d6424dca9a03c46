// The preferences store's file as the game finds it at launch. Whatever the file holds, the store opens; a file that it
// cannot read, or larger than it reads, is kept aside byte for byte; and what it writes reads back as the same store.

#include <filesystem>
#include <optional>

#include "drive/TempFolder.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "fuzz/Fuzzing.h"

using engine::DataFolder;
using engine::Preferences;

namespace {

constexpr std::string_view SetAside = "preferences.json.unreadable-1";
constexpr std::string_view Probe = "fuzz.probe";

// Opens the store in the folder, changes a key so that it writes, and gives what it wrote; none when what it would
// write is larger than the file may be, which must leave the file as it was.
std::optional<std::string> OpenAndWrite(const DataFolder& folder, std::string_view probe, std::uint64_t largest) {
    Preferences preferences(folder, largest);
    preferences.SetString(Probe, std::string(probe));
    const std::string before = folder.Exists(Preferences::FileName) ? folder.Read(Preferences::FileName) : "";
    if (preferences.Flush())
        return folder.Read(Preferences::FileName);
    if (preferences.FlushFailure() != "the save has grown too large")
        fuzz::Fail("The store could not be written.");
    if ((folder.Exists(Preferences::FileName) ? folder.Read(Preferences::FileName) : "") != before)
        fuzz::Fail("A store that was too large to write changed the file.");
    return std::nullopt;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SetUp();
    static fuzz::UnsyncedDisk disk;
    static const drive::TempFolder scratch;
    for (const auto& file : std::filesystem::directory_iterator(scratch.Path()))
        std::filesystem::remove_all(file.path());
    const std::string_view stored = fuzz::TextOf(data, size);
    scratch.Write(Preferences::FileName, stored);
    // Half the inputs are one byte over the size that the store reads, so both sides of that bound are tried.
    const std::uint64_t largest = size % 2 ? size - 1 : Preferences::LargestFile;

    const DataFolder folder(scratch.Path(), disk);
    const std::optional<std::string> written = OpenAndWrite(folder, "1", largest);
    const bool unreadable = folder.Exists(SetAside);
    if (unreadable && folder.Read(SetAside) != stored)
        fuzz::Fail("An unreadable file was not kept as it was.");
    if (!unreadable && largest < size)
        fuzz::Fail("A file larger than the store reads was read.");
    if (!written)
        return 0;

    OpenAndWrite(folder, "2", largest);
    if (!unreadable && folder.Exists(SetAside))
        fuzz::Fail("The store cannot read the file that it wrote.");
    if (OpenAndWrite(folder, "1", largest) != written)
        fuzz::Fail("The store changes each time that it is read and written again.");
    return 0;
}
