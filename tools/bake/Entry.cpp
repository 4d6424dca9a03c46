/*
 * Splits content text into entries and gives their readers the means to take words, options and
 * numbers from them. ParseEntries passes each line to ParseLine with a blank entry that carries
 * the file and line number. Trouble is reported through Refuse, whose message names that place; it
 * throws, so reading stops at the first error.
 */
#include "bake/Entry.h"

#include "bake/ContentError.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace bake {
namespace {

void ParseLine(std::string_view line, const Entry& blank, std::vector<Entry>& entries) {
    Entry entry = blank;
    // Closes the current entry and starts again from the blank one. Nothing comes of an empty
    // stretch, as between two semicolons, but options without any word are refused.
    const auto finish = [&] {
        if (!entry.Words.empty())
            return entries.push_back(std::exchange(entry, blank));
        if (!entry.Options.empty())
            entry.Refuse("options must follow a word");
    };
    for (size_t at = 0; (at = line.find_first_not_of(" \t\r", at)) != line.npos;) {
        if (line[at] == ';') {
            finish();
            ++at;
        } else if (line[at] == '"') {
            // Quoted text becomes one word as it stands, even when it holds a semicolon or an
            // equals sign. A quote works this way only at the start of a word, so an option's
            // value cannot hold spaces.
            const size_t end = line.find('"', at + 1);
            if (end == line.npos)
                entry.Refuse("a quote is not closed");
            entry.Words.emplace_back(line.substr(at + 1, end - at - 1));
            at = end + 1;
        } else {
            // At the end of the line find_first_of gives npos, and substr cuts the huge count down
            // to what is left.
            const std::string word(line.substr(at, line.find_first_of(" \t\r;", at) - at));
            // Only a "#" alone starts a comment; a word such as "#fff" is kept.
            if (word == "#")
                break;
            // The first equals sign divides name from value, so "a=b=c" sets a to "b=c".
            if (const size_t sign = word.find('='); sign == word.npos) {
                entry.Words.push_back(word);
            } else if (!entry.Options.emplace(word.substr(0, sign), word.substr(sign + 1)).second) {
                entry.Refuse(fmt::format("'{}' is given twice", word.substr(0, sign)));
            }
            at += word.size();
        }
    }
    finish();
}

} // namespace

std::string Entry::Describe(std::string_view reason) const {
    return fmt::format("{}:{}: {}{}", File, Line, Words.empty() ? "" : Words.front() + ": ", reason);
}

void Entry::Refuse(std::string_view reason) const {
    throw ContentError(Describe(reason));
}

const std::string& Entry::Word(size_t index, std::string_view expected) const {
    if (index >= Words.size())
        Refuse(fmt::format("{} is missing", expected));
    return Words[index];
}

void Entry::ExpectAtMost(size_t words) const {
    if (Words.size() > words)
        Refuse(fmt::format("'{}' is not expected here", Words[words]));
}

bool Entry::TakeFlag(std::string_view flag) {
    // The first word names the entry and is not searched, so Words must not be empty. Only one
    // occurrence is removed; a repeated flag stays behind as an ordinary word.
    const auto found = std::find(Words.begin() + 1, Words.end(), flag);
    if (found == Words.end())
        return false;
    Words.erase(found);
    return true;
}

std::optional<std::string> Entry::TakeOption(const std::string& name) {
    auto node = Options.extract(name);
    return node ? std::optional(std::move(node.mapped())) : std::nullopt;
}

float Entry::Number(std::string_view text) const {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, which refuses "12px" as well as an empty text. from_chars
    // accepts "inf" and "nan", hence the test for a finite value.
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        Refuse(fmt::format("'{}' is not a number", text));
    return value;
}

std::vector<float> Entry::Numbers(std::string_view text, size_t count) const {
    std::vector<float> numbers;
    // Running on while at equals the size makes an empty last piece count: "1,2," has a third
    // piece, which Number refuses.
    for (size_t at = 0; at <= text.size();) {
        const size_t end = std::min(text.find(',', at), text.size());
        numbers.push_back(Number(text.substr(at, end - at)));
        at = end + 1;
    }
    if (numbers.size() != count)
        Refuse(fmt::format("'{}' should be {} numbers with commas between", text, count));
    return numbers;
}

Box Entry::Rectangle(std::string_view text) const {
    const std::vector<float> sides = Numbers(text, 4);
    const Box box{{sides[0], sides[1]}, {sides[2], sides[3]}};
    if (!box.IsValid())
        Refuse(fmt::format("'{}' should read left,top,right,bottom", text));
    return box;
}

std::vector<Entry> ParseEntries(std::string_view text, const std::string& file, int firstLine) {
    std::vector<Entry> entries;
    Entry blank{file, firstLine, {}, {}};
    // The line number also advances over lines that yield no entry.
    for (size_t at = 0; at < text.size(); ++blank.Line) {
        const size_t end = std::min(text.find('\n', at), text.size());
        ParseLine(text.substr(at, end - at), blank, entries);
        at = end + 1;
    }
    return entries;
}

} // namespace bake
