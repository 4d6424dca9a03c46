/*
 * Listens to the resource manager, merges each change into a buffer that belongs to the save data,
 * and sends the buffer as events at a fixed interval. Changes with the same direction, type and
 * cause share one entry, so many small ones become one event with their sum and the latest count.
 * Init supplies the manager and the buffer, and has to run before anything is recorded or sent.
 */
#include "game/sdk/analytics/ResourcesAnalytics.h"

#include "engine/base/Numeric.h"
#include "engine/json/Json.h"
#include "game/core/logging/Logger.h"
#include "game/core/resources/ItemResourceManager.h"
#include "game/sdk/analytics/YebKitTrack.h"

namespace game {
namespace {

std::string Lowered(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative
    // characters.
    for (char& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

Json ResourceMovementLog(const ResourceMovementData& entry) {
    return Json::Object{{"move", entry.Income ? "income" : "outcome"},
                        {"res", Lowered(EnumName(entry.ResourceType))},
                        {"delta", entry.Delta},
                        {"amount", entry.Result},
                        {"source", Lowered(entry.LogInitiatorId)}};
}

// Each entry goes out as a JSON event. Energy and hard currency are reported a second time,
// through the income and outcome calls.
void Send(const ResourceMovementData& entry) {
    const std::string json = ResourceMovementLog(entry).Dump();
    YebKitTrack::TrackEvent("resource_movement", json);
    if (entry.ResourceType == ItemResourceType::Energy || entry.ResourceType == ItemResourceType::Hard) {
        const std::string cause = entry.InitiatorId.AsLogString();
        if (entry.Income)
            YebKitTrack::TrackResourceIncome(entry.ResourceType, entry.Delta, std::max(entry.Result, 0), cause);
        else
            YebKitTrack::TrackResourceOutcome(entry.ResourceType, entry.Delta, entry.Result, cause);
    }
    Logger::Verbose("resource_movement: " + json);
}

} // namespace

void ResourcesAnalytics::Init(ItemResourceManager& resources, ResourcesMovementsData& buffer) {
    _itemResourceManager = resources;
    _storage = &buffer;
    // A lambda, because the signal carries three arguments and the default for the fourth does not
    // apply through a member pointer.
    resources.OnResourceIncome.Subscribe(*this, [this](ItemResourceType type, int delta, CollectableInitiatorId cause) {
        OnResourceIncome(type, delta, cause);
    });
    resources.OnResourceOutcome.Subscribe(*this, &ResourcesAnalytics::OnResourceOutcome);
    _sendRoutine = Start(*this, SendRepeatedly());
}

Routine ResourcesAnalytics::SendRepeatedly() {
    while (true) {
        // The wait comes first, so entries already in the buffer at start go out after one full
        // interval.
        co_await Seconds(_repeatTimer);
        SendEvent();
    }
}

void ResourcesAnalytics::OnResourceIncome(ItemResourceType resourceType, int delta, CollectableInitiatorId initiatorId,
                                          int addToResult) {
    Record(true, resourceType, delta, initiatorId, addToResult);
}

void ResourcesAnalytics::OnResourceOutcome(ItemResourceType resourceType, int delta,
                                           CollectableInitiatorId initiatorId) {
    Record(false, resourceType, delta, initiatorId, 0);
}

void ResourcesAnalytics::Record(bool income, ItemResourceType type, int delta, CollectableInitiatorId initiator,
                                int addToResult) {
    // The count already includes this change; addToResult adjusts only the reported count, not the
    // delta.
    const int result = SaturatingAdd(CountOf(type), addToResult);
    for (ResourceMovementData& entry : _storage->ResourcesMovementsDatas) {
        if (entry.Income == income && entry.ResourceType == type &&
            CollectableInitiatorId::Compare(entry.InitiatorId, initiator)) {
            // Two energy incomes of 5 and 3 from one cause, which take the count from 10 to 15 and
            // then 18, leave one entry with delta 8 and result 18.
            entry.Delta = SaturatingAdd(entry.Delta, delta);
            entry.Result = result;
            return;
        }
    }
    _storage->ResourcesMovementsDatas.push_back({income, type, delta, result, initiator, initiator.AsLogString()});
}

int ResourcesAnalytics::CountOf(ItemResourceType type) const {
    // A type that the manager does not hold counts as 0 instead of being looked up.
    return _itemResourceManager->ContainsKey(type) ? (*_itemResourceManager)[type].ActualCount() : 0;
}

// Over a copy, since whoever listens to events may change a resource.
void ResourcesAnalytics::SendEvent() {
    std::ranges::for_each(std::vector(_storage->ResourcesMovementsDatas), Send);
    ResetData();
}

std::span<const ResourceMovementData> ResourcesAnalytics::ResourcesMovementsDatas() const {
    // Empty before Init, so the checks below can run without a buffer.
    return _storage ? _storage->ResourcesMovementsDatas : std::span<const ResourceMovementData>();
}

void ResourcesAnalytics::CheckSum() const {
    std::map<ItemResourceType, std::int64_t> sums;
    // Incomes add and outcomes subtract, in 64 bits to leave room for many large deltas. The
    // verdict is good when the buffered changes explain the whole count: an income of 10 and an
    // outcome of 4 match a count of 6.
    for (const ResourceMovementData& entry : ResourcesMovementsDatas())
        sums[entry.ResourceType] += std::int64_t{entry.Income ? 1 : -1} * entry.Delta;
    for (const auto& [type, sum] : sums) {
        const char* verdict = sum == CountOf(type) ? "<color=green> GOOD </color>" : "<color=red> BAD </color>";
        Logger::Verbose(fmt::format("CheckSum. {} : {} \t\t {}", type, sum, verdict));
    }
}

int ResourcesAnalytics::GetDeltaByType(ItemResourceType type) const {
    int sum = 0;
    // The sizes are added without a sign, so an income of 10 and an outcome of 4 give 14.
    for (const ResourceMovementData& entry : ResourcesMovementsDatas())
        sum = SaturatingAdd(sum, entry.ResourceType == type ? entry.Delta : 0);
    return sum;
}

} // namespace game
