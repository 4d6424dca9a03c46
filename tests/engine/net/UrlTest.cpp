/*
 * Checks which addresses count as web addresses and how text is escaped for use in one. The scheme
 * may be in either case, but a host must follow it, and spaces or control characters rule an
 * address out.
 */
#include "engine/net/Url.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(UrlTest, OnlyWebAddressesPassAndEscapingKeepsJustTheUnreservedCharacters) {
    const std::pair<std::string_view, bool> addresses[] = {
        {"https://example.org/a?b=c", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"ftp://example.org", false},
        {"http://a b", false},
        {"http://a\x7f", false},
        {" http://a", false},
        {"file:///etc", false},
    };
    for (const auto& [text, expected] : addresses)
        EXPECT_EQ(IsWebAddress(text), expected) << text;

    const std::pair<std::string_view, std::string_view> escapes[] = {
        {"", ""},
        {"Az09-._~", "Az09-._~"},
        {"a b&c=d/e?f#g+h%", "a%20b%26c%3Dd%2Fe%3Ff%23g%2Bh%25"},
        {"\xc3\xa9\x01\xff", "%C3%A9%01%FF"},
        {std::string_view("a\0b", 3), "a%00b"},
    };
    for (const auto& [text, expected] : escapes)
        EXPECT_EQ(EscapeForUrl(text), expected) << text;
}

} // namespace
} // namespace engine
