#include "engine/storage/Preferences.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Numeric.h"
#include "engine/json/Json.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

struct SetAsideCopy {
    std::uint64_t Number;
    std::string Name;
};

// The copy gets the number after the highest one kept, and only the newest few are kept: a file that is damaged at
// every launch would otherwise fill the folder. A name that is taken is passed over, whatever is there, since a copy
// never replaces another; so is the last number, which has none after it.
std::string SetAside(const DataFolder& folder, std::string_view fileName) {
    const std::string prefix = fmt::format("{}.unreadable-", fileName);
    std::vector<SetAsideCopy> copies;
    for (const std::string& name : folder.List()) {
        std::uint64_t number = 0;
        const char* end = name.data() + name.size();
        if (!name.starts_with(prefix) || name.size() == prefix.size())
            continue;
        const auto [last, error] = std::from_chars(name.data() + prefix.size(), end, number);
        if (last == end && error == std::errc() && number != UINT64_MAX)
            copies.push_back({number, name});
    }
    std::ranges::sort(copies, {}, &SetAsideCopy::Number);
    std::uint64_t number = copies.empty() ? 1 : copies.back().Number + 1;
    const auto nameOf = [&](std::uint64_t candidate) { return fmt::format("{}{}", prefix, candidate); };
    while (number == UINT64_MAX || folder.Holds(nameOf(number)))
        number = number == UINT64_MAX ? 1 : number + 1;
    std::string name = nameOf(number);
    folder.Rename(fileName, name);
    // Only once the newest is safe.
    for (std::size_t index = 0; index + Preferences::KeptUnreadable <= copies.size(); ++index) {
        try {
            folder.Delete(copies[index].Name);
        } catch (const StorageError& failure) {
            Log::Warning(failure.what());
        }
    }
    return name;
}

void SetAsideUnreadable(const DataFolder& folder, std::string_view fileName, const std::exception& failure) {
    const std::string keptAs = SetAside(folder, fileName);
    Log::Error(fmt::format("{} is unreadable and was kept as {}: {:.200}", fileName, keptAs, failure.what()));
}

// A save point could never write through such a name, and a game played on from another copy would be lost.
void RefuseUnwritable(const DataFolder& folder, std::string_view fileName) {
    if (!folder.Holds(fileName))
        return;
    std::string path;
    try {
        path = folder.PathOf(fileName);
    } catch (const StorageError&) {
        throw StorageError(
            fmt::format("Cannot save in {}/{}: it leads out of the data folder", folder.Root(), fileName),
            "the save leads out of the data folder");
    }
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        throw StorageError(fmt::format("Cannot save in {}: it is a folder", path), "the save is a folder");
}

} // namespace

Preferences::Preferences(const DataFolder& folder, std::uint64_t largestFile)
    : _folder(&folder), _largestFile(largestFile) {
    RefuseUnwritable(folder, FileName);
    if (!Load(FileName)) {
        if (Load(PreviousFileName)) {
            Log::Warning(fmt::format("Using {} in place of {}", PreviousFileName, FileName));
            _changed = true;
        }
    } else if (_folder->Exists(PreviousFileName)) {
        // Taken now, since the first flush replaces it, and it may hold the one good copy of a value. One that does
        // not read is kept aside as the file itself would be, or that flush would replace it without a trace. The
        // file itself reads, so a copy that cannot be kept aside is no reason to stop the game.
        try {
            _previous = Read(PreviousFileName);
        } catch (const std::exception& failure) {
            try {
                SetAsideUnreadable(*_folder, PreviousFileName, failure);
            } catch (const StorageError& keeping) {
                Log::Error(fmt::format("{} is unreadable and could not be kept aside: {:.200}", PreviousFileName,
                                       keeping.what()));
            }
        }
    }
}

bool Preferences::Load(std::string_view fileName) {
    if (!_folder->Exists(fileName))
        return false;
    try {
        _values = Read(fileName);
        _changed = false;
        return true;
    } catch (const std::exception& failure) {
        SetAsideUnreadable(*_folder, fileName, failure);
        return false;
    }
}

Preferences::Values Preferences::Read(std::string_view fileName) const {
    const Json document = Json::Parse(_folder->Read(fileName, _largestFile));
    Values values;
    for (const auto& [key, value] : document.AsObject()) {
        if (value.IsString())
            values.insert_or_assign(key, value.AsString());
        else if (value.IsInteger())
            values.insert_or_assign(key, Saturate(value.AsInt64()));
        else if (value.IsNumber())
            values.insert_or_assign(key, std::isfinite(value.AsFloat()) ? value.AsFloat() : 0.0f);
        else
            throw StorageError(key + " is neither a text nor a number");
    }
    return values;
}

std::string Preferences::Serialize() const {
    Json::Object members;
    for (const auto& [key, value] : _values)
        members.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
    return Json(std::move(members)).Dump(2) + "\n";
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = _values.find(key);
    return entry != _values.end() ? std::get_if<T>(&entry->second) : nullptr;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

std::string Preferences::GetPreviousString(std::string_view key) const {
    const auto entry = _previous.find(key);
    const auto* text = entry != _previous.end() ? std::get_if<std::string>(&entry->second) : nullptr;
    return text ? *text : std::string();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* number = Find<int>(key);
    return number ? *number : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    if (const int* whole = Find<int>(key))
        return static_cast<float>(*whole);
    const float* number = Find<float>(key);
    return number ? *number : fallback;
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, std::isfinite(value) ? value : 0.0f);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, added] = _values.try_emplace(std::string(key));
    _changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    _changed |= _values.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    _changed |= !_values.empty();
    _values.clear();
}

bool Preferences::Flush() {
    try {
        if (_folder && _changed) {
            const std::string text = Serialize();
            // Written, it would be set aside as unreadable at the next launch.
            if (text.size() > _largestFile)
                throw StorageError(fmt::format("{} would be {} bytes, more than the {} it may be", FileName,
                                               text.size(), _largestFile),
                                   "the save has grown too large");
            const std::string notKept = _folder->Write(FileName, text, PreviousFileName);
            if (!notKept.empty() && !std::exchange(_toldOfUnkeptCopy, true))
                Log::Error(fmt::format("The save was written without a copy of the one before. {}", notKept));
        }
        _changed = false;
        _flushFailure.clear();
        return true;
    } catch (const StorageError& failure) {
        Log::Error(fmt::format("The preferences were not saved. {}", failure.what()));
        _flushFailure = failure.Reason();
        return false;
    }
}

} // namespace engine
