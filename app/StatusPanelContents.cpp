/*
 * Reads the game into the plain values the status panel compares and paints:
 * ReadStatusPanelContents fills one StatusPanelContents per call from the date, the day's calendar
 * entry, the user team, the manager's club and the manager. A part whose values compare equal is
 * not painted again. NextMatchContents splits its comparison into the match rows and the sales
 * rows, so the daily countdown alone leaves both untouched.
 */
#include "app/StatusPanelContents.h"

#include "career/CalendarDayEntry.h"
#include "platform/Text.h"
#include "ui/PaintSettings.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"

namespace {

constexpr int kLastTrainingDayOfJune = 24;
constexpr uint16_t kLeagueDays = 0x180;

// The result is a truncated mean over the squad: attributes 7, 8 and 8 give 23 / 3 = 7. An empty
// squad gives 0 instead of dividing by zero.
int AverageAttribute(const CTeam& team, int i) {
    if (team.squad.empty())
        return 0;
    int sum = 0;
    for (const auto& player : team.squad)
        sum += player->GetAttribute(i);
    return sum / static_cast<int>(team.squad.size());
}

TrainingContents ReadTraining(const CTeam& team) {
    TrainingContents training;
    // From the 25th of June the averages stay zero, so every such day compares equal.
    training.seasonOver = g_gameDate.Month() == kJune && g_gameDate.Day() > kLastTrainingDayOfJune;
    if (!training.seasonOver)
        for (int i = 0; i < kAttributeCount; ++i)
            training.averages[static_cast<size_t>(i)] = AverageAttribute(team, i);
    return training;
}

std::string PairingLine(const CTeam& team, bool away) {
    return team.name + (away ? " (A) - " : " (H)- ") + team.nextOpponent->name + (away ? " (H)" : " (A)");
}

std::string SalesLine(int sales) {
    std::string line = Format("%d", sales);
    // Any bit shared with kLeagueDays appends the club's season tickets sold: 2345 sales and 812
    // tickets read "2345 (812)".
    if (g_manager.nextMatchDayCode & kLeagueDays)
        line += Format(" (%d)", g_manager.club->account.GetSeasonTicketsSold());
    return line;
}

// A pairing needs both teams: without a club, or with a match whose
// opponent is not known, there is none to show.
bool HasPairing(const CTeam& team) {
    return &team != &g_noClubTeam && team.nextOpponent && team.nextOpponent != &g_noClubTeam;
}

NextMatchContents ReadNextMatch(const CTeam& team, int days) {
    NextMatchContents next;
    // Without a match only daysLine is set; hasMatch stays false and days stays -1, and the
    // painters leave the other rows empty.
    if (days < 0 || !HasPairing(team)) {
        next.daysLine = "no match";
        return next;
    }
    next.hasMatch = true;
    next.away = (team.flags & kTeamAwayMatch) != 0;
    next.days = days;
    next.daysLine = Format("Next match in %d day(s)", next.days);
    next.pairing = PairingLine(team, next.away);
    next.ownStrength = IconGroupOf(StrengthIconValue(team.GetStrength()));
    next.opponentStrength = IconGroupOf(StrengthIconValue(team.nextOpponent->GetStrength()));
    // Only a home match has advance sales; for an away match, sales stays 0 and salesLine stays
    // empty.
    if (!next.away) {
        next.sales = g_manager.advanceSalesNextMatch;
        next.salesLine = SalesLine(next.sales);
    }
    return next;
}

// The day's matches and appointment, as the calendar screens show them.
std::optional<CalendarDayEntry> ReadDayEntry() {
    CalendarDayEntry entry;
    if (!GetCalendarDayEntry(entry.label, GetSeasonDayIndex(g_gameDate), entry.colour, g_skinColours))
        return std::nullopt;
    return entry;
}

}  // namespace

// These are exactly the fields PaintNextMatch reads, away included because it decides the caption
// row.
bool NextMatchContents::SameMatch(const NextMatchContents& o) const {
    return hasMatch == o.hasMatch && away == o.away && pairing == o.pairing && ownStrength == o.ownStrength &&
           opponentStrength == o.opponentStrength;
}

bool NextMatchContents::SameSales(const NextMatchContents& o) const {
    return hasMatch == o.hasMatch && away == o.away && sales == o.sales && salesLine == o.salesLine;
}

StatusPanelContents ReadStatusPanelContents(const CTeam& userTeam, const std::vector<std::string>& statusLines,
                                            int daysToNextMatch) {
    StatusPanelContents c;
    c.date = g_gameDate;
    c.dayEntry = ReadDayEntry();
    c.condition = ConditionOf(userTeam);
    c.statusLines = statusLines;
    c.training = ReadTraining(userTeam);
    const CTeam& club = g_manager.club ? *g_manager.club : g_noClubTeam;
    c.crest = {&club, club.logoFile, club.homeColour};
    c.infoRows = MakeInfoPanelRows(club, InfoPanelForm::kOwnTeam);
    c.nextMatch = ReadNextMatch(userTeam, daysToNextMatch);
    c.coaching = {g_manager.firstName + " " + g_manager.lastName, g_manager.coachingLevel};
    return c;
}
