/*
 * Keeps the native side's record as one JSON file in the data folder. Describe names the members
 * once, for reading and writing alike.
 */
#include "host/native/Installation.h"

#include "engine/base/Log.h"
#include "engine/json/JsonMapping.h"

namespace host {

using namespace engine;

namespace {

constexpr std::string_view FileName = "native/installation.json";

} // namespace

Installation Installation::Load(const DataFolder& folder) {
    try {
        return FromJsonText<Installation>(folder.Read(FileName, LargestFile));
    } catch (const std::runtime_error&) {
        return {};
    }
}

void Installation::Save(const DataFolder& folder) const {
    try {
        // A failed write costs only a warning, and the run goes on with the record in memory.
        folder.Write(FileName, ToJsonText(*this));
    } catch (const StorageError& failure) {
        Log::Warning(failure.what());
    }
}

// These names are the file's format: a renamed one is not found in files already written.
void Installation::Describe(JsonFields& fields) {
    fields("advertisingId", AdvertisingId);
    fields("deviceId", DeviceId);
    fields("starts", Starts);
    fields("consentGiven", ConsentGiven);
    fields("ratePageShown", RatePageShown);
    fields("loggedIn", LoggedIn);
    fields("skipsLeft", SkipsLeft);
    fields("noAdsUntil", NoAdsUntil);
    fields("noBannerUntil", NoBannerUntil);
}

} // namespace host
