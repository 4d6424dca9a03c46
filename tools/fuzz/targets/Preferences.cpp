// The preferences store's file as the game finds it at launch. Whatever the file holds, the store opens; a file that it
// cannot read is kept aside byte for byte; and what it writes reads back as the same store.

#include <filesystem>

#include "drive/TempFolder.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "fuzz/Fuzzing.h"

using engine::DataFolder;
using engine::Preferences;

namespace {

constexpr std::string_view SetAside = "preferences.json.unreadable-1";
constexpr std::string_view Probe = "fuzz.probe";

// Opens the store in the folder, changes a key so that it writes, and gives what it wrote.
std::string OpenAndWrite(const DataFolder& folder, std::string_view probe) {
    Preferences preferences(folder);
    preferences.SetString(Probe, std::string(probe));
    if (!preferences.Flush())
        fuzz::Fail("The store could not be written.");
    return folder.Read(Preferences::FileName);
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

    const DataFolder folder(scratch.Path(), disk);
    const std::string written = OpenAndWrite(folder, "1");
    const bool unreadable = folder.Exists(SetAside);
    if (unreadable && folder.Read(SetAside) != stored)
        fuzz::Fail("An unreadable file was not kept as it was.");

    OpenAndWrite(folder, "2");
    if (!unreadable && folder.Exists(SetAside))
        fuzz::Fail("The store cannot read the file that it wrote.");
    if (OpenAndWrite(folder, "1") != written)
        fuzz::Fail("The store changes each time that it is read and written again.");
    return 0;
}
