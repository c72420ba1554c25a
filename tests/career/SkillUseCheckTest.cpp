/*
 * Tests CCoachingSkill::CanApplyTo, which decides whether a skill may be used on a club and, for
 * one-player kinds, on a given player. Each table case builds a skill with one effect in slot 0
 * plus a selection rule and gives the club loud fans by default. The case then adjusts the club
 * and player, and the test compares the answer and the reason text. Player refusals leave the
 * reason empty, while club refusals explain themselves. A second test checks that every slot is
 * examined, so a refusal in the last slot refuses the whole skill.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/Date.h"
#include "world/CoachingSkill.h"
#include "world/GameDate.h"
#include "world/Player.h"
#include "world/Team.h"

namespace skill_use_check_test {

// Year of the game date the table test sets; the age rules count birth years back from it.
constexpr int kToday = 2003;

struct CheckCase {
    const char* name;
    // The test derives one-player mode from this, comparing the magnitude against kFirstClubKind.
    int kind;  // negative: the downside; kinds below 15 act on a player
    uint8_t rule;
    uint8_t ruleParam;
    // Null for club kinds, so CanApplyTo then receives no player at all.
    void (*player)(CPlayer&);
    void (*club)(CTeam&);
    bool allowed;
    std::string reason;
};

void Nothing(CPlayer&) {}
void NoClub(CTeam&) {}
// Born on 1 January, so by the test's July date the player has reached the full age the year
// difference gives.
void BornIn(CPlayer& p, int year) { p.birthday = PackDate(Date(year, 1, 1)); }
// Replaces the low four bits of fansAndFinance with the mood and keeps the high four.
void Mood(CTeam& club, int mood) { club.fansAndFinance = static_cast<uint8_t>((club.fansAndFinance & 0xF0) | mood); }
// One youth player is enough for the youth kinds that refuse an empty youth team.
void Youth(CTeam& club) { club.youth.push_back(std::make_unique<CPlayer>()); }

// Builds a contract from only the fields the bond and option cases vary, then stores it through
// SetContract.
void Contract(CPlayer& p, bool professional, int years, uint32_t fee, bool playerOption, bool clubOption) {
    PlayerContract c;
    c.professional = professional;
    c.years = years;
    c.fixedFee = fee;
    c.playerOption = playerOption;
    c.clubOption = clubOption;
    p.SetContract(c);
}

// Rules 2 to 6 compare strictly against ruleParam, so each pair shows the last passing and first
// failing value. With the date in July 2003, a player born in 1982 is 21 and passes "younger than
// 22", while one born in 1981 is 22 and fails. The bond passes at four contract years and fails at
// five.
const CheckCase kCases[] = {
    // Players only in the squad for a while: status bits 0, 1 and 4.
    {"on trial from the youth", 1, 0, 0, [](CPlayer& p) { p.styleTraits = CPlayer::kTrialFromYouth; }, NoClub, false, ""},
    {"on trial from the amateurs", 1, 0, 0, [](CPlayer& p) { p.styleTraits = CPlayer::kTrialFromAmateurs; }, NoClub,
     false, ""},
    {"return held back", 1, 0, 0, [](CPlayer& p) { p.styleTraits = CPlayer::kReturnHeldBack; }, NoClub, false, ""},
    {"on the transfer list", 1, 0, 0, [](CPlayer& p) { p.styleTraits = CPlayer::kOnTransferList; }, NoClub, true, ""},
    // The selection rules, each at its bound.
    {"younger than 22", 1, 2, 22, [](CPlayer& p) { BornIn(p, kToday - 21); }, NoClub, true, ""},
    {"not younger than 22", 1, 2, 22, [](CPlayer& p) { BornIn(p, kToday - 22); }, NoClub, false, ""},
    {"motivation below", 1, 3, 95, [](CPlayer& p) { p.motivation = 94; }, NoClub, true, ""},
    {"motivation not below", 1, 3, 95, [](CPlayer& p) { p.motivation = 95; }, NoClub, false, ""},
    {"form below", 1, 4, 8, [](CPlayer& p) { p.formByte = 7; }, NoClub, true, ""},
    {"form not below", 1, 4, 8, [](CPlayer& p) { p.formByte = 8; }, NoClub, false, ""},
    {"older than 30", 1, 5, 30, [](CPlayer& p) { BornIn(p, kToday - 31); }, NoClub, true, ""},
    {"not older than 30", 1, 5, 30, [](CPlayer& p) { BornIn(p, kToday - 30); }, NoClub, false, ""},
    {"strength below", 1, 6, 5, [](CPlayer& p) { p.strengthTalent = 0x42; }, NoClub, true, ""},
    {"strength not below", 1, 6, 5, [](CPlayer& p) { p.strengthTalent = 0x52; }, NoClub, false, ""},
    {"negative offset below", 1, 7, 4, [](CPlayer& p) { p.strengthOffset = -10; }, NoClub, true, ""},
    {"offset not below", 1, 7, 4, [](CPlayer& p) { p.strengthOffset = 4; }, NoClub, false, ""},
    // Player kinds that cannot work on him.
    {"position loss without experience", -4, 0, 0, [](CPlayer& p) { p.positionExperience = 3 << 5; }, NoClub, false,
     ""},
    {"position gain without experience", 4, 0, 0, [](CPlayer& p) { p.positionExperience = 3 << 5; }, NoClub, true, ""},
    {"position loss with experience", -4, 0, 0, [](CPlayer& p) { p.positionExperience = 3 << 5 | 1; }, NoClub, true,
     ""},
    {"defence of a goalkeeper", 7, 0, 0, [](CPlayer& p) { p.positions = 0; }, NoClub, false, ""},
    {"defence loss of a goalkeeper", -7, 0, 0, [](CPlayer& p) { p.positions = 0; }, NoClub, false, ""},
    {"defence of a field player", 7, 0, 0, Nothing, NoClub, true, ""},
    {"bond of an amateur", 11, 0, 0, [](CPlayer& p) { Contract(p, false, 1, 0, false, false); }, NoClub, false, ""},
    {"bond of four years", 11, 0, 0, [](CPlayer& p) { Contract(p, true, 4, 0, false, false); }, NoClub, true, ""},
    {"bond of five years", 11, 0, 0, [](CPlayer& p) { Contract(p, true, 5, 0, false, false); }, NoClub, false, ""},
    {"bond lost with a fee", -11, 0, 0, [](CPlayer& p) { Contract(p, true, 2, 1000, false, false); }, NoClub, false,
     ""},
    {"bond lost without a fee", -11, 0, 0, [](CPlayer& p) { Contract(p, true, 2, 0, false, false); }, NoClub, true, ""},
    {"option of an amateur", 12, 0, 0, [](CPlayer& p) { Contract(p, false, 1, 0, false, false); }, NoClub, false, ""},
    {"club option held", 12, 0, 0, [](CPlayer& p) { Contract(p, true, 2, 0, false, true); }, NoClub, false, ""},
    {"club option beside the player's", 12, 0, 0, [](CPlayer& p) { Contract(p, true, 2, 0, true, false); }, NoClub,
     true, ""},
    {"player option held", -12, 0, 0, [](CPlayer& p) { Contract(p, true, 2, 0, true, false); }, NoClub, false, ""},
    {"sickness of a fit player", 13, 0, 0, Nothing, NoClub, false, ""},
    {"sickness of an injured player", -13, 0, 0, [](CPlayer& p) { p.status = CPlayer::kInjured; }, NoClub, true, ""},
    // Club kinds that would find nothing to change say why.
    {"calm fans already normal", 17, 0, 0, nullptr, [](CTeam& c) { Mood(c, kMoodNormal); }, false,
     "The fan attitude is already normal."},
    {"calm loud fans", 17, 0, 0, nullptr, [](CTeam& c) { Mood(c, kMoodLoud); }, true, ""},
    {"upset normal fans", -17, 0, 0, nullptr, [](CTeam& c) { Mood(c, kMoodNormal); }, true, ""},
    {"party with euphoric fans", 22, 0, 0, nullptr, [](CTeam& c) { Mood(c, kMoodEuphorical); }, false,
     "The fan attitude is already present."},
    {"grind with frustrated fans", -22, 0, 0, nullptr, [](CTeam& c) { Mood(c, kMoodFrustrated); }, false,
     "The fan attitude is already present."},
    {"party with frustrated fans", 22, 0, 0, nullptr, [](CTeam& c) { Mood(c, kMoodFrustrated); }, true, ""},
    {"idol with faithful fans", 45, 0, 0, nullptr, [](CTeam& c) { Mood(c, kMoodFaithful); }, false,
     "The fan attitude is already present."},
    {"decision with spoiled fans", -45, 0, 0, nullptr, [](CTeam& c) { Mood(c, kMoodSuccessSpoiled); }, false,
     "The fan attitude is already present."},
    {"new talent without youth", 24, 0, 0, nullptr, NoClub, true, ""},
    {"youth leaves without youth", -24, 0, 0, nullptr, NoClub, false, "There is nobody in the youth team."},
    {"youth strength without youth", 25, 0, 0, nullptr, NoClub, false, "There is nobody in the youth team."},
    {"youth card without youth", 26, 0, 0, nullptr, NoClub, false, "There is nobody in the youth team."},
    {"youth defence without youth", -27, 0, 0, nullptr, NoClub, false, "There is nobody in the youth team."},
    {"youth defence with youth", 27, 0, 0, nullptr, Youth, true, ""},
    {"no assistant coach", 42, 0, 0, nullptr, NoClub, false, "You don't have a assistant coach."},
    {"assistant coach", -42, 0, 0, nullptr, [](CTeam& c) { c.coachSurname = "Berg"; }, true, ""},
    {"goalkeeper coach of one letter", 43, 0, 0, nullptr, [](CTeam& c) { c.keeperCoach = "B"; }, false,
     "You don't have a goalkeeper-coach."},
    {"goalkeeper coach", 43, 0, 0, nullptr, [](CTeam& c) { c.keeperCoach = "Bo"; }, true, ""},
};

TEST(SkillUseCheck, RefusesATargetTheSkillCannotWorkOn) {
    g_gameDate = Date(kToday, 7, 7);
    // A fresh skill, club and player per case keep rows independent.
    for (const CheckCase& c : kCases) {
        SCOPED_TRACE(c.name);
        CCoachingSkill s;
        s.isOnePlayer = std::abs(c.kind) < CCoachingSkill::kFirstClubKind;
        s.selectionRule = c.rule;
        s.ruleParam = c.ruleParam;
        s.kinds[0] = static_cast<int8_t>(c.kind);
        s.amounts[0] = 1;
        CTeam club;
        // Loud fans are the default mood, which none of the mood refusals expects, so only cases
        // that set a mood test one.
        Mood(club, kMoodLoud);
        c.club(club);
        CPlayer player;
        // positions 3 makes the player a field player unless a case sets 0 for a goalkeeper.
        player.positions = 3;
        if (c.player)
            c.player(player);
        std::string reason;
        // A player is passed only when the case has a player function.
        EXPECT_EQ(s.CanApplyTo(club, c.player ? &player : nullptr, reason), c.allowed);
        // The reason must match exactly: empty for every allowed case and every player refusal.
        EXPECT_EQ(reason, c.reason);
    }
}

// Every effect is checked, the downside in slot 2 as well: the first
// refusal ends the check.
TEST(SkillUseCheck, ARefusalInAnySlotRefuses) {
    CCoachingSkill s;
    // Slots 0 and 1 pass with loud fans; only -25 in slot 2 can refuse, and does while the youth
    // team is empty.
    s.kinds = {16, 17, -25};
    s.amounts = {1, 1, 1};
    CTeam club;
    Mood(club, kMoodLoud);
    std::string reason;
    EXPECT_FALSE(s.CanApplyTo(club, nullptr, reason));
    EXPECT_EQ(reason, "There is nobody in the youth team.");
    Youth(club);
    // Cleared so the second check proves no reason is written once the skill is allowed.
    reason.clear();
    EXPECT_TRUE(s.CanApplyTo(club, nullptr, reason));
    EXPECT_EQ(reason, "");
}

}  // namespace skill_use_check_test
