#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/storage/Disk.h"

namespace game {
struct RemoteParamsWrapper;
}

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

/// Fails when a configuration that the game took holds a list beyond the bound of its kind, levels or entries, an
/// event that would drop its sticker at every merge, or a negative count, cost or amount of what the game pays.
void ExpectWithinLimits(const game::RemoteParamsWrapper& params);

/// Makes files the way the real disk does, minus the syncs, which only cost time here.
class UnsyncedDisk final : public engine::Disk {
public:
    int Sync(int) override { return 0; }
};

} // namespace fuzz
