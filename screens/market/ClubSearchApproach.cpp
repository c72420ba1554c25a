/*
 * Runs the approach of search-team mode, in order. The selected league must be active and the club
 * not his own. His present club must release him, and a next-season talk is refused when he
 * already holds a next contract. The asked club must want him, and a chosen meeting day must be
 * booked in the diary. Each refusal is told in red and leaves the dialog open; only a booked
 * appointment ends it.
 */
#include <cstdint>
#include <string>

#include "platform/PlayerMessages.h"
#include "platform/Random.h"
#include "screens/market/ClubSearchDlg.h"
#include "screens/shell/MeetingDateDlg.h"
#include "world/Diary.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"

// The manager asks another club for talks about its coaching job: his own
// club must let him go (for this season or the next), the asked club must
// want a coach of his level and be able to pay him in his league, and the
// diary must have the day.

namespace {

constexpr uint32_t kClubSearchApproachRefusalFlags = MSG_RED | MSG_OK | MSG_MESSAGE;
constexpr uint32_t kClubSearchApproachQuestionFlags = MSG_RED | MSG_OK | MSG_CANCEL | MSG_MESSAGE;
constexpr uint32_t kChoiceFlags = MSG_RED | MSG_CANCEL | MSG_MESSAGE;
constexpr int kWarningIcon = 4;
constexpr int kClubSearchApproachQuestionIcon = 3;
constexpr int kCallOffIcon = 2;
constexpr int kNotReleasedIcon = 6;
// The present club lets him go while its support for him stays below this.
constexpr int kReleaseApproval = 65;
// The asked club wants him below the first, and pays him from the second.
constexpr int kContentWithCoach = 60;
constexpr int kAffordsCoach = 80;
constexpr int kLevelWeight = 6;
constexpr int kStrengthWeight = 3;
constexpr int kWageShare = 5;
constexpr int kWageWeight = 3;
constexpr int kWageDivisor = 10;
constexpr int kNextSeasonChoice = 1;

std::string Named(const CTeam& club) { return club.GetArticle() + " " + club.name; }

void Refuse(const std::string& title, const std::string& text, int icon) {
    TellPlayer({title, text, kClubSearchApproachRefusalFlags, icon});
}

}  // namespace

// The contract's remaining years decide the case. With more than one, a support below 65 lets him
// go if he agrees, otherwise he is refused. With exactly one, a refusal still offers talks for
// next season, and a release lets him choose now or next season. With none, talks go on.
bool CClubSearchDlg::ReleasedForTalks(bool& nextSeason) const {
    const CTeam& present = *g_manager.club;
    const int approval = present.GetSupportLevel();
    const bool lets = approval < kReleaseApproval;
    // Cleared first, so every path leaves it set.
    nextSeason = false;
    if (g_manager.contractYears > 1) {
        // The answer to the question is returned as the release, so a cancel ends the approach.
        if (lets)
            return TellPlayer({"negotiation possible",
                               Named(present) +
                                   " is ready to dissolve the contract. Should we start the negotiation ?",
                               kClubSearchApproachQuestionFlags, kClubSearchApproachQuestionIcon});
        Refuse("negotiation not possible",
               Named(present) + " isn't ready to dissolve the contract. No transfer possible.", kNotReleasedIcon);
        return false;
    }
    if (g_manager.contractYears == 1) {
        if (!lets) {
            // Set before asking, so agreeing here means talks for next season.
            nextSeason = true;
            return TellPlayer({"negotiation not possible",
                               Named(present) + " isn't ready to dissolve the contract. Do you like negotiate a "
                                                "transfer for the next season ?",
                               kClubSearchApproachQuestionFlags, kCallOffIcon});
        }
        const PlayerMessage question{"negotiation possible",
                                     Named(present) +
                                         " is ready to dissolve the contract. Should we start the negotiation to "
                                         "transfer to our team this season or should we negotiate a transfer for "
                                         "the next one ?",
                                     kChoiceFlags, kClubSearchApproachQuestionIcon};
        int chosen = 0;
        // A cancel ends the approach. Answer 1, "next season", sets nextSeason.
        if (!ChooseAnswer(question, {"immediately", "next season"}, chosen))
            return false;
        nextSeason = chosen == kNextSeasonChoice;
        return true;
    }
    // Without a contract, the talks count as next season's only for a manager with no club who
    // already has a next contract, which ApproachClub then refuses.
    nextSeason = g_manager.club == &g_noClubTeam && g_manager.hasNextContract;
    return true;
}

bool CClubSearchDlg::ClubIsInterested(const CTeam& club, const CLeague& league) const {
    // The wage demands are summed with the league's professional status, division and the
    // manager's inflation.
    const uint32_t wages = club.SumWageDemands(league.IsProfessional(), league.division,
                                               g_manager.GetInflationPermille());
    // Common grows with the club's strength and wages and shrinks with his coaching level. For
    // example, an average strength of 20.5 adds 61 after truncation, and level 5 takes away 30.
    const int common = static_cast<int>(club.GetAverageStrength() * kStrengthWeight) +
                       IntRoot(static_cast<int>(wages / kWageShare), 2) * kWageWeight / kWageDivisor -
                       kLevelWeight * g_manager.coachingLevel;
    // A club whose support plus common reaches 60 keeps its coach: support 40 and common 25 give
    // 65, a refusal.
    if (club.GetSupportLevel() + common >= kContentWithCoach) {
        Refuse("club calls off", Named(club) + " is happy with ist coach. No new coach needed.", kCallOffIcon);
        return false;
    }
    // A poor club of his own level cannot pay what he earns there.
    const int health = static_cast<int>(club.account.CalcHealthForecast(league, club)) + common;
    // Only a club in the same division as his present league can refuse him for money, when its
    // health forecast plus common stays below 80.
    if (health < kAffordsCoach && league.division == g_manager.league->division) {
        Refuse("club calls off", Named(club) + " can't pay a coach with your experience", kCallOffIcon);
        return false;
    }
    return true;
}

void CClubSearchDlg::ApproachClub() {
    CTeam* club = SelectedTeam();
    const CLeague* league = SelectedLeague();
    if (!club || !league)
        return;
    // Clubs of a passive league cannot be asked at all; this is told.
    if (league->IsPassive()) {
        Refuse("negotiation not possible", "No negotiations with teams from this league are possible.",
               kWarningIcon);
        return;
    }
    // Asking his own club does nothing and tells nothing.
    if (club == g_manager.club)
        return;
    bool nextSeason = false;
    if (!ReleasedForTalks(nextSeason))
        return;
    // A next-season talk is impossible once a next contract is signed.
    if (nextSeason && g_manager.hasNextContract) {
        Refuse("contract already signed", "You already have a contract for the next season. No negotiations possible.",
               kWarningIcon);
        return;
    }
    if (!ClubIsInterested(*club, *league))
        return;
    CMeetingDateDlg dateDlg;
    // Cancelling the date dialog ends the approach without a message.
    if (!dateDlg.Open(0))
        return;
    const int kind = nextSeason ? DiaryKind::kJobTalksNextSeason : DiaryKind::kJobTalks;
    // The talks kind follows nextSeason. A failed booking is told and keeps the dialog open.
    if (!g_manager.BookAppointment(kind, MeetingDayIndex(dateDlg.chosenDay), nullptr, club)) {
        TellDateRefused();
        return;
    }
    // The dialog ends with true only here.
    EndModal(true);
}
