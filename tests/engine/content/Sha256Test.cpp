/*
 * Compares digests with known ones at lengths where SHA-256 padding changes its shape. The input
 * is generated from the length, so a failure can be repeated from the size that is printed.
 */
#include "engine/content/Sha256.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(Sha256Test, DigestsMatchTheStandardsOnEitherSideOfEachBlocksEnd) {
    // Lengths about the one-block and two-block tails, of bytes 3, 10, 17 and on.
    const std::pair<std::size_t, std::string_view> cases[] = {
        {0, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {55, "e7313d333c272e639f790978283f9eb392e843d0f29b7016828bb1daa4aac70b"},
        {56, "4324d65f3c103567f5589c710bc08f8523f929a9272e3af36fc968e52abc6c27"},
        {63, "81c80242132f230c3bd41b3e63bbcff16107339549214a99614ff26664625055"},
        {64, "39e3d7b6b5d075d37d053ad89b24b41bef4f3c29760c84447cab3f3be1882241"},
        {119, "9ce7368e4daf32341631b492e80359dc9f594b48453cd0dd5bf0b19279cc177e"},
        {1000, "1e9bc38cbf860b9ec31918b065f9b52476c549a782e0e7990bed8ce3868d2371"},
    };
    for (const auto& [size, expected] : cases) {
        std::vector<std::uint8_t> bytes(size);
        for (std::size_t at = 0; at < size; ++at)
            bytes[at] = static_cast<std::uint8_t>(at * 7 + 3);
        EXPECT_EQ(fmt::format("{:02x}", fmt::join(Sha256(bytes), "")), expected) << size;
    }
}

} // namespace
} // namespace engine
