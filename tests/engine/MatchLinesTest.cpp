#include <gtest/gtest.h>

#include <string>

#include "engine/CommentaryPhrases.h"
#include "engine/MatchLines.h"
#include "world/Player.h"

namespace match_lines_test {

using namespace MatchMarks;

// The commentary and the card lines call a player by a nickname of two
// characters or more; the injury lines and the short report's goal lines
// always by first and last name.
TEST(MatchLines, EachKindOfLineNamesThePlayerByItsRule) {
    struct Case {
        const char* nickname;
        MatchLineKind kind;
        const char* name;
    };
    const Case kCases[] = {
        {"Bo", MatchLineKind::kCommentary, "Bo"},      {"B", MatchLineKind::kCommentary, "Anna Berg"},
        {"", MatchLineKind::kCommentary, "Anna Berg"}, {"Bo", MatchLineKind::kCard, "Bo"},
        {"B", MatchLineKind::kCard, "Anna Berg"},      {"Bo", MatchLineKind::kInjury, "Anna Berg"},
        {"Bo", MatchLineKind::kShortGoal, "Anna Berg"},
    };
    for (const Case& c : kCases) {
        CPlayer p;
        p.firstName = "Anna";
        p.lastName = "Berg";
        p.nickname = c.nickname;
        EXPECT_EQ(PlayerNameInLine(p, c.kind), c.name) << "nickname '" << c.nickname << "'";
    }
}

// The gravest mark tells the card; a direct red card its reason; a
// four-minute penalty still running tells that penalty.
TEST(MatchLines, TheMarksTellTheCardAndItsShortWords) {
    struct Case {
        uint16_t marks;
        bool fourMinutes;
        CardLineKind kind;
        const char* words;
    };
    const Case kCases[] = {
        {kYellow, false, kCardYellow, " : yellow card"},
        {kYellow | kFirstSuspension, false, kCardFirstSuspension, " : 1. Suspension"},
        {kYellow | kFirstSuspension | kSecondSuspension, false, kCardSecondSuspension, " : 2. Suspension"},
        {kFirstSuspension | kSecondSuspension | kRed, false, kCardThirdSuspension, " : Red card"},
        {kRed | kViolentFoul, false, kCardRedForFoul, " : Red card"},
        {kYellow | kRed | kInsult, false, kCardRedForInsult, " : Red card"},
        {kYellow | kExclusion, false, kCardExclusion, " : Exclusion"},
        {kFirstSuspension | kSecondSuspension, true, kCardFourMinutes, " : 4-Min-Suspension"},
    };
    for (const Case& c : kCases) {
        const CardLineKind kind = CardKind(static_cast<uint16_t>(c.marks | kOutOfPlay), c.fourMinutes);
        EXPECT_EQ(kind, c.kind) << "marks " << c.marks;
        EXPECT_STREQ(ShortCardWords(kind), c.words) << "marks " << c.marks;
    }
}

// The lists keep the spaces at the ends of their entries, empty entries and
// the ellipsis as the byte 0x85 of code page 1252.
TEST(MatchLines, PhraseListsKeepTheirSpacesAndTheEllipsisByte) {
    EXPECT_STREQ(g_duelStartLines[0], " gets the ball and tries to pass the enemy player \x85");
    EXPECT_STREQ(g_duelMoveLines[0], "makes a feint and tries to pass ");
    EXPECT_STREQ(g_duelMoveLines[17], " \x85 ");
    EXPECT_STREQ(g_moveShotLines[2], "");
    EXPECT_STREQ(g_moveStartLines[0], "The teams starts the move  \x85");
    EXPECT_STREQ(g_cardLines[kCardKinds * kCardRows - 1], " offends one referee and gets the red card.");
    EXPECT_STREQ(g_injuryLines[kPhraseRows - 1], " leaves the match injured.");
}

}  // namespace match_lines_test
