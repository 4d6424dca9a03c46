#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/JsonForward.h"
#include "engine/storage/Disk.h"

namespace game {
struct RemoteParamsWrapper;
struct YebKitGameConfig;
} // namespace game

/// What the fuzz targets share. Each target is one file of targets/ with an LLVMFuzzerTestOneInput that hands the
/// bytes to the game as it would meet them, and ends the run through Fail where the game would go wrong. A C++
/// exception that escapes a target is a finding too: it stands for one that would escape the game's own handler.
namespace fuzz {

/// Quiets the log and gives the game a fixed clock, a phone and preferences in memory, on the first call of a run.
void SetUp();

inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A file that is checked in, such as "content/config/default.json"; it must be there.
std::string SourceFile(std::string_view path);

/// Reports a fault that is not a crash, with the input that libFuzzer then keeps.
[[noreturn]] void Fail(std::string_view what);

/// Fails when a configuration that the game took from the document `read` holds a list or map beyond the bound of its
/// kind, levels, entries or an entry's parts, a count or period below 1 that the document gives, an event that would
/// drop its sticker at every merge, or a negative count, cost or amount of what the game pays.
void ExpectWithinLimits(const game::RemoteParamsWrapper& params, const engine::Json& read);

/// Fails when the game settings leave no sticker for the spawn basket or no room on the board.
void ExpectWithinLimits(const game::YebKitGameConfig& settings);

/// Makes files the way the real disk does, minus the syncs, which only cost time here.
class UnsyncedDisk final : public engine::Disk {
public:
    int Sync(int) override { return 0; }
};

} // namespace fuzz
