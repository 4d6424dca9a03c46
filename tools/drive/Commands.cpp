/*
 * Reads commands line by line, runs each on the driver and writes a JSON answer. Words splits the
 * line, the first word picks an entry in Commands, and the wrapper made by Taking parses the
 * arguments before it calls the driver. What the call returns is merged into the answer, while an
 * exception turns into a failed answer with its reason, so the session goes on after a bad
 * command. The loop lasts as long as the driver is running.
 */
#include "drive/Commands.h"

#include <charconv>
#include <istream>
#include <ostream>

#include "drive/Bot.h"
#include "drive/Driver.h"
#include "engine/json/JsonMapping.h"
#include "host/Program.h"

namespace drive {

using namespace engine;

namespace {

// The carriage return is here so that lines ending in CRLF read like any others.
constexpr std::string_view Blanks = " \t\r";

/// What is left of a command's line.
class Words {
public:
    // For a line of blanks alone the search gives npos, and adding 1 wraps it to 0, which leaves
    // an empty rest.
    explicit Words(std::string_view line) : _rest(line.substr(0, line.find_last_not_of(Blanks) + 1)) { SkipBlanks(); }

    bool AtEnd() const { return _rest.empty(); }

    std::string_view Next() {
        const std::string_view word = _rest.substr(0, _rest.find_first_of(Blanks));
        _rest.remove_prefix(word.size());
        SkipBlanks();
        return word;
    }

    /// Reads one argument of a command; a text is all the rest of the line.
    template <class T>
    T Take() {
        if (AtEnd())
            throw DriveError("An argument is missing");
        if constexpr (std::is_same_v<T, std::string>) {
            // Takes the inner blanks too, so "press Sticker Album" yields "Sticker Album". It
            // leaves nothing behind, so a text can only be a command's last argument.
            return std::string(std::exchange(_rest, {}));
        } else if constexpr (std::is_same_v<T, Vec2>) {
            // Braces evaluate from left to right, so x is read before y.
            return {Take<float>(), Take<float>()};
        } else {
            const std::string_view word = Next();
            // from_chars accepts a minus sign but no plus, so one leading plus is dropped: "+3" is
            // parsed as "3".
            const std::string_view digits = word.substr(word.starts_with('+'));
            T number{};
            const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
            // Checking the end rejects "12px", and "1.5" where an int is wanted. from_chars also
            // reads "inf" and "nan" as floating-point numbers, hence the test for finiteness.
            if (error != std::errc() || end != digits.end() || !std::isfinite(number))
                throw DriveError(fmt::format("{} is not a fitting number", word));
            return number;
        }
    }

private:
    // With no word left the search gives npos, which is clamped because remove_prefix must not go
    // past the end.
    void SkipBlanks() { _rest.remove_prefix(std::min(_rest.find_first_not_of(Blanks), _rest.size())); }

    // Points into the caller's line, which must stay alive and unchanged while this is in use.
    std::string_view _rest;
};

/// Gives the members that it adds to the answer.
using Command = std::function<Json(Driver&, Words&)>;

/// A command that runs `action` once all its arguments have been found to be right.
template <class... Arguments, class Action>
Command Taking(Action action) {
    return [action](Driver& driver, Words& words) {
        // The braces matter: they make the Take calls run in the order of the arguments, which a
        // call in parentheses would not guarantee.
        const std::tuple<Driver&, Arguments...> arguments{driver, words.Take<Arguments>()...};
        if (!words.AtEnd())
            throw DriveError("There are too many arguments");
        // An action that returns nothing adds an empty object. Any other result must convert to a
        // JSON object, since Answer appends its members.
        if constexpr (std::is_void_v<decltype(std::apply(action, arguments))>)
            return std::apply(action, arguments), Json(Json::Object());
        else
            return ToJson(std::apply(action, arguments));
    };
}

template <class Number>
Number NotNegative(Number number) {
    return number >= 0 ? number : throw DriveError("The number must not be negative");
}

// PlayLevels throws when the bot is stuck, so an answer with "completed" means that at least that
// many levels were finished.
Json Play(Driver& driver, int levels) {
    const double start = driver.GameSeconds();
    PlayLevels(driver, NotNegative(levels));
    return Json::Object{{"completed", levels}, {"gameSeconds", driver.GameSeconds() - start}};
}

const std::map<std::string_view, Command>& Commands() {
    static const std::map<std::string_view, Command> commands = {
        {"ready", Taking<>(&Driver::Ready)},
        {"wait", Taking<double>([](Driver& driver, double seconds) { driver.Wait(NotNegative(seconds)); })},
        {"see", Taking<>(&Driver::See)},
        {"tap", Taking<Vec2>(&Driver::Tap)},
        {"press", Taking<std::string>(&Driver::Press)},
        {"drag", Taking<Vec2, Vec2>([](Driver& driver, Vec2 from, Vec2 to) { driver.Drag(from, to); })},
        {"down", Taking<int, Vec2>(&Driver::Down)},
        {"move", Taking<int, Vec2>(&Driver::Move)},
        {"up", Taking<int>(&Driver::Up)},
        {"wheel", Taking<Vec2, float>(&Driver::Wheel)},
        {"key", Taking<std::string>(&Driver::Key)},
        {"type", Taking<std::string>(&Driver::Type)},
        {"pause", Taking<>(&Driver::Pause)},
        {"resume", Taking<>(&Driver::Resume)},
        {"away", Taking<double>([](Driver& driver, double seconds) { driver.Away(NotNegative(seconds)); })},
        {"clock", Taking<double>(&Driver::ShiftClock)},
        {"shot", Taking<std::string>(&Driver::Shot)},
        {"save", Taking<>([](Driver& driver) {
             return Json(Json::Object{{"save", driver.Save()}});
         })},
        {"play", Taking<int>(Play)},
        {"monkey", Taking<int>([](Driver& driver, int actions) { PlayLikeAMonkey(driver, NotNegative(actions)); })},
        {"stats", Taking<>(&Driver::Stats)},
        {"relaunch", Taking<>(&Driver::Relaunch)},
        {"quit", Taking<>(&Driver::Quit)},
    };
    return commands;
}

bool Answer(Driver& driver, Words words, std::ostream& output) {
    Json answer = Json::Object{{"ok", true}, {"errors", 0}};
    try {
        const std::string_view name = words.Next();
        if (!Commands().contains(name))
            throw DriveError(fmt::format("There is no command {}", name));
        // The result is complete before any of it is appended, so a command that throws adds no
        // members of its own.
        Json added = Commands().at(name)(driver, words);
        std::ranges::move(added.AsObject(), std::back_inserter(answer.AsObject()));
    } catch (const std::exception& failure) {
        answer.Set("ok", false);
        answer.Set("why", failure.what());
    }
    // Read after the command has run, so that errors raised during it are counted, whether it
    // succeeded or not.
    answer.Set("errors", driver.Errors());
    // endl flushes, so a program that waits for this answer before sending its next command is not
    // left hanging.
    output << answer.Dump() << std::endl;
    return answer["ok"].AsBool();
}

} // namespace

// Gives the outcome of the last command answered, or true if there was none.
bool RunCommands(Driver& driver, std::istream& input, std::ostream& output) {
    bool succeeded = true;
    for (std::string line; driver.IsRunning();) {
        // The signal is tested first, so that a pending one does not wait for another line of
        // input. Both it and the end of input become an ordinary quit, which is answered like a
        // typed one.
        if (host::QuitSignalled() || !std::getline(input, line))
            line = "quit";
        // Blank lines are passed over without an answer.
        if (const Words words(line); !words.AtEnd())
            succeeded = Answer(driver, words, output);
    }
    return succeeded;
}

} // namespace drive
