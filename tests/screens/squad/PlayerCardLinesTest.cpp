/*
 * Checks the functions that turn a CPlayer into the card's labelled lines: readiness, agreement,
 * special skills, nationalities and personal traits. Each test fills only the fields a case needs,
 * calls one line builder and compares labels, values or line counts. The contract end and the
 * age-based compensation both read g_gameDate, so each of those tests sets the date before
 * building lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Date.h"
#include "screens/squad/PlayerCardLines.h"
#include "world/GameDate.h"
#include "world/Player.h"
#include "world/Vocabulary.h"

namespace player_card_lines_test {

// Keeps the values in line order and drops the labels, so one comparison checks both the texts and
// their sequence.
std::vector<std::string> Values(const std::vector<CardLine>& lines) {
    std::vector<std::string> values;
    for (const CardLine& line : lines)
        values.push_back(line.value);
    return values;
}

// Returns the first matching line's value; "(none)" marks a missing line, which the tests must
// tell apart from a line whose value is empty.
std::string ValueOf(const std::vector<CardLine>& lines, const std::string& label) {
    for (const CardLine& line : lines)
        if (line.label == label)
            return line.value;
    return "(none)";
}

// The first availability that holds is the one the card tells.
TEST(PlayerCardLines, ReadinessTellsTheFirstReasonThatHolds) {
    struct Case {
        uint16_t status;
        uint16_t marks;
        const char* text;
    };
    // The high byte of status holds a day count and the low bits a separate count. The cases fix
    // the priority: a kick-off mark beats an injury, then injured beats absent, absent beats
    // suspended, and suspended beats the low-bit count. Days with no flag set yield an empty text.
    const Case cases[] = {
        {0, 0, "ready"},
        {0, MatchMarks::kKickOff, "at match not available"},
        {CPlayer::kInjured | 3 << 8, MatchMarks::kKickOff, "at match not available"},
        {CPlayer::kInjured | CPlayer::kAbsent | CPlayer::kSuspended | 2 | 12 << 8, 0, "ill for 12 day(s)"},
        {CPlayer::kAbsent | CPlayer::kSuspended | 4 << 8, 0, "away for 4 day(s)"},
        {CPlayer::kSuspended | 3 | 7 << 8, 0, "suspended for 7 day(s)"},
        {3, 0, "int. suspended for 3 day(s)"},
        {5 << 8, 0, ""},
    };
    for (const Case& c : cases) {
        // A fresh player for each case, so no status or marks carry over from the case before.
        CPlayer p;
        p.status = c.status;
        p.matchMarks = c.marks;
        EXPECT_EQ(ReadinessText(p), c.text) << c.status;
    }
}

// A contract with a year left ends in the coming June from July to
// December, in this June from January to June.
TEST(PlayerCardLines, TheContractEndsWithTheSeasonOfItsLastYear) {
    struct Case {
        Date today;
        int years;
        const char* end;
    };
    // The dates sit on both sides of the new year and of the July turn. With one year left, 31
    // December 2025 and 1 January 2026 both end in June 2026; three years from September 2025 end
    // in June 2028.
    const Case cases[] = {
        {Date(2025, 7, 1), 1, "30.06.2026"},
        {Date(2025, 12, 31), 1, "30.06.2026"},
        {Date(2026, 1, 1), 1, "30.06.2026"},
        {Date(2026, 6, 30), 1, "30.06.2026"},
        {Date(2025, 9, 1), 3, "30.06.2028"},
    };
    CPlayer p;
    // Only a professional gets a real end date; anyone else shows "-".
    p.contractFlags = CPlayer::kProfessional;
    for (const Case& c : cases) {
        // The end is computed from the global date, so it must be set before AgreementLines is
        // called.
        g_gameDate = c.today;
        p.contractYears = static_cast<uint8_t>(c.years);
        EXPECT_EQ(ValueOf(AgreementLines(p), "contract until"), c.end) << c.end;
    }
}

// A professional has a contract with its options and fixed fee; anyone
// else an agreement without an end, with the compensation for a young
// player instead, and a youth or amateur player on trial none at all.
TEST(PlayerCardLines, TheAgreementFollowsTheKindOfContract) {
    // With this date, a birthday on 1 March 2006 makes him 19.
    g_gameDate = Date(2025, 9, 1);
    CPlayer p;
    p.salaryHundreds = 300;
    p.bonusTens = 20;
    p.birthday = PackDate(Date(2006, 3, 1));  // 19
    p.strengthTalent = 0x52;
    EXPECT_STREQ(AgreementTitle(p), "agreement");
    std::vector<CardLine> lines = AgreementLines(p);
    ASSERT_EQ(lines.size(), 5u);
    // The salary is stored in hundreds: 300 becomes 30000 Euro.
    EXPECT_EQ(ValueOf(lines, "basic sum"), "30000 Euro");
    EXPECT_EQ(ValueOf(lines, "contract until"), "-");
    EXPECT_EQ(ValueOf(lines, "education compensation"), std::to_string(p.GetTrainingCompensation()) + " ");

    p.birthday = PackDate(Date(1995, 3, 1));  // too old for a compensation
    lines = AgreementLines(p);
    // Too old for a compensation: row 3 stays in place but is blank, so the rows below it keep
    // their positions.
    EXPECT_EQ(lines[3].label, "");
    EXPECT_EQ(lines[3].value, "");

    // Only the club option is set, so the option row reads "opt. Club" with no value. A fixed fee
    // of 2500 hundreds shows as 250000 Euro.
    p.contractFlags = CPlayer::kProfessional | CPlayer::kClubOption;
    p.fixedFeeHundreds = 2500;
    EXPECT_STREQ(AgreementTitle(p), "contract");
    lines = AgreementLines(p);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[3].label, "opt. Club");
    EXPECT_EQ(lines[3].value, "");
    EXPECT_EQ(ValueOf(lines, "fixed transfer fee"), "250000 Euro");

    // Either style flag blanks every value to "-" except the option row at index 3.
    for (uint16_t trial : {CPlayer::kTransferMarked, CPlayer::kStrengthHidden}) {
        p.styleTraits = trial;
        lines = AgreementLines(p);
        EXPECT_EQ(lines[3].label, "opt. Club") << "the options stay";
        for (size_t i : {0, 1, 2, 4, 5})
            EXPECT_EQ(lines[i].value, "-") << lines[i].label;
    }
}

// The special skills and nations as the card lists them.
TEST(PlayerCardLines, SkillsAndNationsHaveALineEach) {
    struct Case {
        const char* what;
        std::function<void(CPlayer&)> change;
        std::vector<std::string> skills;
        const char* nationsTitle;
        size_t nations;
    };
    const Case cases[] = {
        {"all at the normal level, one nation", [](CPlayer&) {}, {"none"}, "nationality", 1},
        {"a deficit and a special skill", [](CPlayer& p) {
             p.SetSkillLevel(kSkillCreativity, kSkillDeficit);
             p.SetSkillLevel(kSkillTechnique, 2);
         },
         {"creativity (bad)", "technique (good)"}, "nationality", 1},
        {"a goalkeeper's skill", [](CPlayer& p) {
             p.positions = kGoalkeeper;
             p.SetSkillLevel(kKeeperFieldOverview, 3);
         },
         {"field overview (excellent)"}, "nationality", 1},
        {"two nations", [](CPlayer& p) { p.secondNationality = 17; }, {"none"}, "nationalities", 2},
        {"levels past the top, from a damaged save", [](CPlayer& p) {
             p.SetSkillLevel(kSkillCreativity, 5);
             p.SetSkillLevel(kSkillTechnique, 7);
             p.SetSkillLevel(kSkillJumping, kTopSkillLevel);
         },
         {"jumping (brilliant)"}, "nationality", 1},
    };
    for (const Case& c : cases) {
        CPlayer p;
        // The first nation is fixed so that each case can expect its name with a flag mark.
        p.nationality = 4;
        c.change(p);
        EXPECT_EQ(Values(SpecialSkillLines(p)), c.skills) << c.what;
        EXPECT_STREQ(NationalitiesTitle(p), c.nationsTitle) << c.what;
        const std::vector<CardLine> nations = NationalityLines(p);
        ASSERT_EQ(nations.size(), c.nations) << c.what;
        EXPECT_EQ(nations[0].value, NationName(4));
        EXPECT_EQ(nations[0].mark, CardMark::kFlag);
    }
}

// The traits fill one row each, the first beside its list's label; none
// set says so, and a hidden strength is not told.
TEST(PlayerCardLines, TraitsTakeARowEach) {
    CPlayer p;
    // With no traits and no cards there are eight lines, and none of them is an exclusions line.
    std::vector<CardLine> lines = PersonalLines(p);
    EXPECT_EQ(ValueOf(lines, "character"), "normal");
    EXPECT_EQ(ValueOf(lines, "qualities"), "none");
    EXPECT_EQ(ValueOf(lines, "exclusions"), "(none)");
    EXPECT_EQ(lines.size(), 8u);

    p.characterTraits = CPlayer::TraitBit(kNervous) | CPlayer::TraitBit(kApathy);
    p.styleTraits = CPlayer::TraitBit(kFighter) | CPlayer::TraitBit(kSpecialist) | CPlayer::kStrengthHidden;
    p.cards = 1;
    lines = PersonalLines(p);
    // Three rows are added to the eight: one row with an empty label for the second character
    // trait, one for the second quality, and an exclusions line for the card.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0].label, "character");
    EXPECT_EQ(lines[0].value, "nervous");
    EXPECT_EQ(lines[1].label, "");
    EXPECT_EQ(lines[1].value, "apathy");
    EXPECT_EQ(lines[2].value, "fighter");
    EXPECT_EQ(lines[3].value, "specialist");
    EXPECT_EQ(ValueOf(lines, "exclusions"), "1");
    // The strength-hidden flag is in styleTraits, so the general lines show "?" for strength.
    EXPECT_EQ(ValueOf(GeneralLines(p), "strength"), "?");
}

}  // namespace player_card_lines_test
