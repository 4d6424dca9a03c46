/*
 * Runs the static Logger calls against a LogCapture and compares the captured lines with exact
 * text. LoggerService objects set whether Info and Verbose lines print, and that setting is shared
 * by all callers. The capture is therefore created before the first service, so that its start-up
 * line is caught too.
 */
#include <gmock/gmock.h>

#include "game/core/logging/Logger.h"
#include "game/core/logging/LoggerService.h"
#include "support/LogCapture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Card {
    // A virtual member makes Card polymorphic, which lets a GoldCard be recognised through a const
    // Card&.
    virtual ~Card() = default;
};

struct GoldCard : Card {};

template <class T>
struct Deck {
    struct Slot {};
};

TEST(LoggerTest, TheFirstServiceDecidesWhetherTheChattyLevelsPrint) {
    support::LogCapture log;
    {
        LoggerService quiet(false);
        LoggerService second(true);
        quiet.Initialize();
        second.Initialize();
        Logger::Info("hidden");
        Logger::VerboseBy(Card(), "hidden");
        Logger::Debug("shown");
    }
    // Both earlier services are gone by now, so this one counts as first again: it announces
    // itself and its true takes effect.
    LoggerService verbose(true);
    verbose.Initialize();
    Logger::InfoBy(Card(), "shown");

    EXPECT_THAT(log.Lines, ElementsAre("[Logger]: Initialized successfully", "shown",
                                       "[Logger]: Initialized successfully", "[Card]: shown;"));
}

TEST(LoggerTest, LinesNameTheirHost) {
    support::LogCapture log;
    const GoldCard gold;
    const Card& card = gold;
    Logger::ErrorBy(card, "boom");
    Logger::WarningBy(&card, "");
    Logger::Unexpected("Cards");
    Logger::UnexpectedBy(Deck<Card>::Slot(), "5");
    Logger::ExceptionOccured(std::runtime_error("torn"), "Cards", "Deal");

    EXPECT_THAT(log.Lines,
                ElementsAre("[GoldCard]: boom;", "[GoldCard]: ;", "[Cards]: Unexpected execution path;",
                            "[Deck<Card>+Slot]: Unexpected execution path; 5;",
                            "[Cards]: exception occured during Deal;\n\nSEE EXCEPTION DETAILS IN NEXT LOG ENTRY\n\n\n",
                            HasSubstr("torn")));
}

} // namespace
} // namespace game
