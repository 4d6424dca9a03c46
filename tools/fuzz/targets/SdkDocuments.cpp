// The documents that reach the SDK layer from the native side and from the publisher's servers, and the settings file
// of the native stand-in. Each is read or refused with a JsonError, and nothing worse.

#include "engine/json/Json.h"
#include "engine/json/JsonMapping.h"
#include "fuzz/Fuzzing.h"
#include "game/sdk/YebKitConfig.h"
#include "game/sdk/ads/OfferwallRewardService.h"
#include "game/sdk/promo/CrossPromoResponse.h"
#include "game/sdk/promo/InPlayService.h"
#include "game/sdk/rii/RiiConfig.h"
#include "game/sdk/services/LocalizationService.h"
#include "host/native/Installation.h"
#include "host/native/NativeSettings.h"
#include "host/native/StorePriceList.h"

namespace {

template <class Document>
void Read(std::string_view text) {
    try {
        engine::FromJsonText<Document>(text);
    } catch (const engine::JsonError&) {
    }
}

void ReadMessages(std::string_view text) {
    game::LocalizationService messages;
    try {
        messages.TakeMessages(text);
    } catch (const engine::JsonError&) {
        return;
    }
    const std::vector<std::string> values = {"1", "two"};
    for (const auto& [key, message] : engine::FromJsonText<std::map<std::string, std::string>>(text))
        messages.Format(key, values);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::SetUp();
    const std::string_view text = fuzz::TextOf(data, size);
    Read<host::NativeSettings>(text);
    Read<host::StorePriceList::Document>(text);
    Read<host::Installation>(text);
    Read<game::RuntimeInfo>(text);
    Read<game::AdInfo>(text);
    Read<game::AdRevenueInfo>(text);
    Read<game::OfferwallRewardService::Reward>(text);
    Read<game::CrossPromoResponse>(text);
    ReadMessages(text);
    game::RCRiiUiConfigDTO::Parse(text);
    game::RCRiiRewardItemDTO::Parse(text);
    game::InPlayRevenueData::Parse(text);
    return 0;
}
