#include <array>

#include "engine/SeasonCalendar.h"

namespace {

// The competitions that count their match days through the calendar, in
// the order in which they give a shared day its number.
enum NumberedKind {
    kClubCups,
    kFirstCup,
    kLeague,
    kSecondCup,
    kFurtherCups,
    kNationalTeams,  // the championship and the world cup share a count
    kOlympia,
    kQualification,  // both extra cups share a count
    kSuperCup,
    kNumberedKindCount,
};

using KindSet = std::array<bool, kNumberedKindCount>;

KindSet KindsOf(CompetitionMask code, bool userLeagueIsTop) {
    const CompetitionMask cups = code & DayCode::kNationalCupField;
    const CompetitionMask tournament = TournamentOf(code);
    KindSet kinds{};
    kinds[kClubCups] = userLeagueIsTop && (code & DayCode::kContinentalClubCups);
    kinds[kFirstCup] = cups == DayCode::kFirstNationalCup;
    kinds[kLeague] = (code & LeagueCode(userLeagueIsTop ? 1 : 2)) != 0;
    kinds[kSecondCup] = cups == DayCode::kSecondNationalCup;
    kinds[kFurtherCups] = cups == DayCode::kFurtherNationalCups;
    kinds[kNationalTeams] = tournament == DayCode::kChampionship || tournament == DayCode::kWorldCup;
    kinds[kOlympia] = tournament == DayCode::kOlympia;
    kinds[kQualification] = tournament == DayCode::kChampionshipQualification ||
                            tournament == DayCode::kWorldCupQualification;
    kinds[kSuperCup] = (code & DayCode::kContinentalSuperCup) != 0;
    return kinds;
}

CompetitionMask WithNumber(CompetitionMask code, int number) {
    return static_cast<CompetitionMask>((code & ~DayCode::kMatchDayNumber) |
                                        (number & DayCode::kMatchDayNumber));
}

// Every competition counted on a day ORs its own number into the day's
// number bits and counts the day. The laid-out calendars never put two
// counted kinds on one day, so a day carries exactly one kind's number.
void NumberDays(SeasonCalendar& codes, bool userLeagueIsTop) {
    std::array<int, kNumberedKindCount> next;
    next.fill(1);
    for (CompetitionMask& code : codes) {
        const KindSet kinds = KindsOf(code, userLeagueIsTop);
        int number = 0;
        for (int kind = 0; kind < kNumberedKindCount; ++kind) {
            if (!kinds[kind])
                continue;
            number |= next[kind] & DayCode::kMatchDayNumber;
            ++next[kind];
        }
        code = WithNumber(code, number);
    }
}

int FindFreeDayAfter(const SeasonCalendar& codes, int day) {
    for (int d = day + 1; d < kSeasonCalendarDays; ++d)
        if (codes[d] == 0)
            return d;
    return -1;
}

// Each club-cup day moves to the next day free of every competition and is
// numbered there in order; the scan goes on after that day, so a club-cup
// day passed over on the way keeps its cup. A day that finds no free day
// after it stays, so that the cup keeps that match day.
void MoveClubCupDaysToFreeDays(SeasonCalendar& codes) {
    int next = 1;
    for (int day = 0; day < kSeasonCalendarDays; ++day) {
        if (!(codes[day] & DayCode::kContinentalClubCups))
            continue;
        const int target = FindFreeDayAfter(codes, day);
        if (target < 0)
            continue;
        codes[day] &= static_cast<CompetitionMask>(~DayCode::kContinentalClubCups);
        codes[target] = WithNumber(DayCode::kContinentalClubCups, next++);
        day = target;
    }
}

}  // namespace

void NumberMatchDays(SeasonCalendar& codes, bool userLeagueIsTop, bool userClubInContinentalCup) {
    NumberDays(codes, userLeagueIsTop);
    if (!userLeagueIsTop && userClubInContinentalCup)
        MoveClubCupDaysToFreeDays(codes);
}
