/*
 * Turns each native call into a line of JSON and appends it to a file that is set aside when full.
 * The size is read once at the start and then counted in memory.
 */
#include "host/native/Journal.h"

#include "engine/base/Log.h"
#include "engine/json/Json.h"

namespace host {

using namespace engine;

namespace {

// A proxy is recorded by the name of its interface, since the object itself has no JSON form.
struct AsJson {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const std::shared_ptr<NativeProxy>& proxy) const { return proxy ? Json(proxy->Interface) : Json(); }
    Json operator()(const auto& plain) const { return plain; }
};

} // namespace

Journal::Journal(const DataFolder& folder, std::uint64_t maxBytes)
    : _folder(folder), _maxBytes(maxBytes), _bytes(folder.SizeOf(FileName)) {}

void Journal::Record(double seconds, std::string_view call, NativeArguments arguments) {
    Json::Array values;
    for (const NativeValue& argument : arguments)
        values.push_back(std::visit(AsJson(), argument));
    // Whole milliseconds: 1.23456 is written as 1.235.
    const Json entry = Json::Object{{"t", std::round(seconds * 1000) / 1000}, {"call", call}, {"args", values}};
    const std::string line = entry.Dump() + "\n";
    try {
        // An empty journal takes any line, even one longer than the limit.
        if (_bytes > 0 && _bytes + line.size() > _maxBytes) {
            // Reset before the rename, so that if it fails only this line is lost and the next is
            // appended to the old file.
            _bytes = 0;
            _folder.Rename(FileName, OlderFileName);
        }
        _folder.Append(FileName, line);
        _bytes += line.size();
    } catch (const StorageError& failure) {
        if (!std::exchange(_warned, true))
            Log::Warning(failure.what());
    }
}

} // namespace host
