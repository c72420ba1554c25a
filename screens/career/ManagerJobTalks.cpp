// The manager's talks about his own job: his contract with his club, and
// job talks with another club, for now or for next season. Each is held in
// the contract offer dialog, so it lives with the dialogs.
#include <algorithm>
#include <optional>

#include "career/ManagerPosts.h"
#include "platform/PlayerMessages.h"
#include "platform/Random.h"
#include "screens/market/ContractOfferDlg.h"
#include "screens/career/ManagerAppointments.h"
#include "world/Diary.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"

namespace {

constexpr uint32_t kRefusalBox = MSG_RED | MSG_OK | MSG_MESSAGE;
constexpr int kManagerJobTalksRefusalIcon = 4;
// The club's patience: 50 per mille and up to its confidence in him more.
constexpr int32_t kLeastPatience = 50;
constexpr int kPatienceSpread = 50;
// How much the club cares for the salary; what is left of a thousand goes
// to the two bonuses for goal and title.
constexpr int32_t kSalaryInterest = 900;
constexpr int kSalaryInterestSpread = 200;
// Talks that bring no agreement cost the club's confidence in him: more
// when the club itself asked for them.
constexpr int kFailedTalksConfidence = -7;
constexpr int kFailedInquiryConfidence = -12;
// Job talks booked this late are over once held: the season ends.
constexpr int kLastKeptJobTalksDay = 355;

ContractTerms TermsOf(const ManagerContract& c) {
    return {c.salary, c.placingBonus, c.titleBonus, c.pointBonus, c.years, c.targetPlace, c.clubOption,
            c.managerOption, 0};
}

ManagerContract ContractOf(const ContractTerms& t) {
    ManagerContract c;
    c.salary = t[0];
    c.placingBonus = t[1];
    c.titleBonus = t[2];
    c.pointBonus = t[3];
    c.years = t[kTermYears];
    c.targetPlace = t[kTermFifth];
    c.clubOption = static_cast<uint8_t>(t[kTermFirstFlag] != 0);
    c.managerOption = static_cast<uint8_t>(t[kTermFirstFlag + 1] != 0);
    return c;
}

// A club of a lower league cares the more for the term, the goal and his
// option, the less he knows of the trade.
ContractTerms ClubInterest(const CLeague& league, int coachingLevel) {
    const int level = league.division;
    const int f = (10 - coachingLevel) / 2 + coachingLevel / 10;
    int g = level * f;
    if (level > 3)
        g += f * (level - 2) / 2;
    const int32_t salary = kSalaryInterest - RandBelow(kSalaryInterestSpread);
    const int32_t bonus = (1000 - salary) / 2;
    // At least one: a league without match days (an edited world) would
    // divide by nought.
    const int32_t matchDays = std::max(1, league.GetMatchDayCount(true, true, true));
    return {salary, bonus, bonus, 1000 / matchDays, g * 7, g * 10, level * 10, g * 10, 0};
}

// The talks with the club in m.club: the terms it proposes, haggled over
// in the dialog; the terms agreed, none when the club did not sign.
std::optional<ManagerContract> TalkTerms(const CManager& m) {
    const CLeague& league = *m.league;
    const CTeam& club = *m.club;
    CContractOfferDlg dlg;
    dlg.terms = TermsOf(m.ProposeContractTerms(league, club));
    dlg.interest = ClubInterest(league, m.coachingLevel);
    dlg.lowestPlace = league.GetTeamCount() - league.relegatedPlaces;
    dlg.title = "own contract";
    int32_t factor = kLeastPatience + RandBelow(club.clubConfidence + kPatienceSpread);
    int32_t kind = kManagerContract;
    if (!dlg.Open(factor, kind))
        return std::nullopt;
    return ContractOf(dlg.terms);
}

void AgreeNextContract(CManager& m, const ManagerContract& c) {
    m.nextSalary = c.salary;
    m.nextPlacingBonus = c.placingBonus;
    m.nextTitleBonus = c.titleBonus;
    m.nextPointBonus = c.pointBonus;
    m.nextContractYears = c.years;
    m.nextTargetPlace = c.targetPlace;
    m.nextClubExtensionOption = c.clubOption;
    m.nextManagerExtensionOption = c.managerOption;
    m.hasNextContract = 1;
    m.nextClub = m.club;
}

// NegotiateOwnContract; leaving: he comes from a club of his own, whose
// career row ends before the new club's opens.
bool TalkContract(CManager& m, bool extend, bool nextSeason, bool leaving) {
    if (!m.HasClub() || !m.league)
        return false;
    const std::optional<ManagerContract> agreed = TalkTerms(m);
    if (!agreed)
        return false;
    if (nextSeason) {
        AgreeNextContract(m, *agreed);
        return true;
    }
    m.SetContract(*agreed);
    // An extension adds the agreed seasons to the one that runs.
    if (extend)
        m.contractYears = agreed->years + 1;
    // The old club's row closes before the new one opens: two open rows
    // would spoil the career list.
    if (leaving)
        m.RecordCareerStation(false, false, false);
    m.StartClubSeason(!extend);
    return true;
}

void RefuseJobTalks(const char* title, const char* text) {
    TellPlayer({title, text, kRefusalBox, kManagerJobTalksRefusalIcon});
}

void SetTerm(CFinance& account, uint32_t record, uint32_t term) {
    ContractRecord contract = account.GetContract(record);
    contract.term = term;
    account.SetContract(record, contract);
}

// The club he leaves takes a manager, and a coach when he was its coach,
// from its nation's pool, each for a season.
void ReplaceHim(const CManager& m, CTeam& oldClub, CNation* oldNation) {
    const bool coached = CoachesClub(m, oldClub);
    LeaveClubPosts(m, oldClub);
    if (!oldNation)
        return;
    if (oldNation->AppointStaffFromPool(oldClub, StaffPost::kManager))
        SetTerm(oldClub.account, kContractManager, 1);
    if (coached) {
        oldNation->AppointStaffFromPool(oldClub, StaffPost::kCoach);
        SetTerm(oldClub.account, kContractCoach, 1);
    }
}

}  // namespace

bool CManager::NegotiateOwnContract(bool extend, bool nextSeason) {
    return TalkContract(*this, extend, nextSeason, false);
}

bool CManager::NegotiateJob(CTeam* team, bool nextSeason) {
    if (nextSeason && hasNextContract) {
        RefuseJobTalks("contract already exists", "A contract for the next season already exists.");
        return false;
    }
    ClubPlace place;
    if (!team || !world || !FindClubPlace(*world, team, place))
        return false;
    if (place.league->IsPassive()) {
        RefuseJobTalks("negotiation not possible",
                       "The selected team plays in a passiv league. It is not possible to work as a coach in that "
                       "team.");
        return false;
    }
    CTeam* oldClub = club;
    const bool hadClub = HasClub();
    const ClubPlace oldPlace{continent, nation, league};
    const auto restore = [&] {
        club = oldClub;
        continent = oldPlace.continent;
        nation = oldPlace.nation;
        league = oldPlace.league;
    };
    club = team;
    continent = place.continent;
    nation = place.nation;
    league = place.league;
    const bool agreed = TalkContract(*this, false, nextSeason, hadClub && !nextSeason);
    // Refused, or agreed for next season: he stays where he is until then.
    if (!agreed || nextSeason) {
        restore();
        return agreed;
    }
    if (shownTeam)
        *shownTeam = club;
    if (!hadClub)
        return true;
    ReplaceHim(*this, *oldClub, oldPlace.nation);
    CancelOldClubAppointments(*this);
    // His own player leaves the squad of the club he leaves.
    club = oldClub;
    TogglePlayerManager(true);
    club = team;
    return true;
}

void HoldOwnContractTalks(const HeldAppointment& a) {
    CManager& m = g_manager;
    if (m.hasNextContract || m.contractYears > 1 || !m.HasClub())
        return;
    if (!m.NegotiateOwnContract(true, false))
        m.club->ChangeClubConfidence(a.kind == DiaryKind::kOwnExtensionInquiry ? kFailedInquiryConfidence
                                                                                : kFailedTalksConfidence);
    // He may ask once more this season.
    if (a.kind == DiaryKind::kOwnContractTalks)
        m.remainingCount[DiaryKind::kOwnContractTalks] = 1;
}

void HoldJobTalks(const HeldAppointment& a) {
    CManager& m = g_manager;
    m.remainingCount[static_cast<size_t>(a.kind)] = 1;
    CTeam* other = m.ResolveTeam(a.data);
    if (other != &g_noClubTeam)
        m.NegotiateJob(other, a.kind == DiaryKind::kJobTalksNextSeason);
    if (a.day > kLastKeptJobTalksDay)
        m.CancelAppointment(a.day);
}
