// The bottom band of the player card: his record, his contract and whether
// he can play.
#include "platform/Text.h"
#include "screens/squad/PlayerCardLines.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Player.h"

namespace {

constexpr int kNibble = 0x0F;
constexpr int kHighNibble = 4;

int High(uint8_t pair) { return pair >> kHighNibble; }
int Low(uint8_t pair) { return pair & kNibble; }

void AddCount(std::vector<CardLine>& lines, const char* label, int count) {
    lines.push_back({label, Format("%d", count)});
}

// A line of an honour, a title or an award, only for one he has won.
void AddTitles(std::vector<CardLine>& lines, const char* label, int count) {
    if (count != 0)
        AddCount(lines, label, count);
}

std::string PlayerCardRecordEuros(uint32_t amount) { return Format("%u Euro", amount); }

// His contract ends with the season of its last year.
std::string ContractEnd(const CPlayer& p) {
    if (!p.IsProfessional())
        return "-";
    const int lastYear = SeasonYearOf(g_gameDate) + p.contractYears;
    return Format("%02d.%02d.%d", kSeasonEndDay, kSeasonEndMonth, lastYear);
}

// The options to extend by a year on the left, the league clause on the right.
CardLine OptionsLine(const CPlayer& p) {
    std::string options;
    if (p.HasExtensionOption(true))
        options = "opt. Player";
    if (p.HasExtensionOption(false))
        options += options.empty() ? "opt. Club" : " opt. Club";
    const int clause = p.GetContractClause();
    return {options, clause > 0 ? Format("from %d. league", clause) : ""};
}

}  // namespace

std::vector<CardLine> NationalRecordLines(const CPlayer& p) {
    std::vector<CardLine> lines;
    AddCount(lines, "matches", p.leagueMatches);
    AddCount(lines, "goals", p.leagueGoals);
    AddCount(lines, "of it penalty (7m)", p.league7mGoals);
    AddCount(lines, "goals in cup matches", p.cupGoals);
    AddCount(lines, "suspensions", p.suspensions);
    AddCount(lines, "all matches", p.allMatches);
    AddTitles(lines, "goal-getter", High(p.honours[kHonourLeague]));
    AddTitles(lines, "allstar-team", Low(p.honours[kHonourLeague]));
    AddTitles(lines, "championships", p.honours[kHonourChampionships]);
    AddTitles(lines, "cup-winnings", p.honours[kHonourNationalCups]);
    AddTitles(lines, "player of the year", High(p.honours[kHonourAwards]));
    return lines;
}

std::vector<CardLine> InternationalRecordLines(const CPlayer& p) {
    std::vector<CardLine> lines;
    AddCount(lines, "matches", p.intlClubMatches);
    AddCount(lines, "goals", p.intlGoals);
    AddCount(lines, "international matches", p.nationalMatches);
    AddCount(lines, "international goals", p.nationalGoals);
    AddTitles(lines, "CC-Titels", p.honours[kHonourLeadingClubCup]);
    AddTitles(lines, "ConC-Titels", p.honours[kHonourOtherClubCups]);
    AddTitles(lines, "continental champion", High(p.honours[kHonourTournaments]));
    AddTitles(lines, "world champion", Low(p.honours[kHonourTournaments]));
    AddTitles(lines, "olympic champion", p.characterTraits & CPlayer::kOlympicTitles);
    AddTitles(lines, "con. pl. of the year", Low(p.honours[kHonourAwards]));
    return lines;
}

const char* AgreementTitle(const CPlayer& p) { return p.IsProfessional() ? "contract" : "agreement"; }

std::vector<CardLine> AgreementLines(const CPlayer& p) {
    // A youth or an amateur player on trial has no contract of his own yet.
    const bool onTrial = p.IsOnTrial();
    const auto shown = [onTrial](std::string value) { return onTrial ? std::string("-") : value; };
    std::vector<CardLine> lines;
    lines.push_back({"basic sum", shown(PlayerCardRecordEuros(p.GetSalary()))});
    lines.push_back({"bonus per match", shown(PlayerCardRecordEuros(p.GetBonus()))});
    lines.push_back({"contract until", shown(ContractEnd(p))});
    if (p.IsProfessional()) {
        lines.push_back(OptionsLine(p));
        const uint32_t fee = p.GetFixedTransferFee();
        lines.push_back({"fixed transfer fee", shown(fee > 0 ? PlayerCardRecordEuros(fee) : "none")});
    } else if (const uint32_t compensation = p.GetTrainingCompensation(); compensation > 0) {
        lines.push_back({"education compensation", shown(Format("%u ", compensation))});
    } else {
        lines.push_back({});
    }
    lines.push_back({"value", shown(PlayerCardRecordEuros(p.GetTransferValue(g_manager.GetInflationPermille())))});
    return lines;
}

std::string ReadinessText(const CPlayer& p) {
    const int days = p.status >> CPlayer::kDaysOutShift;
    // The match engine marks the squads at kick-off; while the match runs
    // he is no more to be had for it.
    if (p.matchMarks & MatchMarks::kKickedOff)
        return "at match not available";
    if (p.status == 0)
        return "ready";
    if (p.status & CPlayer::kInjured)
        return Format("ill for %d day(s)", days);
    if (p.status & CPlayer::kAbsent)
        return Format("away for %d day(s)", days);
    if (p.status & CPlayer::kSuspended)
        return Format("suspended for %d day(s)", days);
    if (const int matches = p.status & CPlayer::kInternationalBan)
        return Format("int. suspended for %d day(s)", matches);
    return "";
}
