#pragma once

#include "bake/art/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Options = std::map<std::string, std::string>;

// One line of a content file: words (quoted when they hold spaces) and name=value options.
struct Entry {
    std::string File;
    int Line = 0;
    std::vector<std::string> Words;
    bake::Options Options;

    // "file:line: first word: reason"
    std::string Describe(std::string_view reason) const;
    [[noreturn]] void Refuse(std::string_view reason) const;

    // Refuses the entry, naming what was expected, when the word is missing.
    const std::string& Word(size_t index, std::string_view expected) const;
    void ExpectAtMost(size_t words) const;
    // These two remove what they find, so that whatever is left over can be refused or passed on.
    bool TakeFlag(std::string_view flag);
    std::optional<std::string> TakeOption(const std::string& name);

    float Number(std::string_view text) const;
    // Exactly that many numbers, with commas between them.
    std::vector<float> Numbers(std::string_view text, size_t count) const;
    // "left,top,right,bottom"
    Box Rectangle(std::string_view text) const;
};

// Entries end at a line break or a semicolon. A "#" followed by a space starts a comment.
std::vector<Entry> ParseEntries(std::string_view text, const std::string& file, int firstLine = 1);

} // namespace bake
