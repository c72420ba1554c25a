/*
 * Turns team, player and match data into the small numbers and strings the match overview shows:
 * picture counts capped at 30, a face index for a spirit, odds text and a coach line. A lineup
 * entry is a 1-based index into the squad, with 0 for an empty slot; FormationValue and
 * OverviewSlotPlayer both read it that way. FormationValue refreshes each lined-up player's
 * playing strength before summing it. GoalkeeperValue reads the keeper's playing strength as it
 * stands, without refreshing it.
 */
#include "screens/match/MatchOverviewFigures.h"

#include <algorithm>
#include <array>

#include "engine/ScreenWords.h"
#include "platform/Text.h"
#include "ui/InfoPanelRows.h"
#include "world/Manager.h"
#include "world/Match.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr int kFormationDivisor = 22;
constexpr int kGoalkeeperDivisor = 4;
constexpr int kMostHalfRowPictures = 30;
constexpr int kKeeperAttributes = 5;
constexpr int kFieldAttributes = 10;
constexpr int kShareBase = 1000;
constexpr int kHighestShare = 950;
constexpr int kQuotaBase = 100000;

// Face by spirit: below 40, 80, 120, 160, then the best.
constexpr std::array<int, 4> kFaceLimits = {40, 80, 120, 160};
constexpr std::array<int, 5> kFaces = {5, 1, 2, 0, 3};

// Truncates toward zero, so a strength of 8.57 gives 85.
int Tenfold(float strength) { return static_cast<int>(10 * strength); }

const CPlayer* OverviewSlotPlayer(const CTeam& team, int slot) {
    const size_t entry = team.lineup[static_cast<size_t>(slot)];
    return entry != 0 ? team.squad[entry - 1].get() : nullptr;
}

std::string QuotaText(int share) {
    if (share <= 0)
        return Format("%d.%d%d", share / 100, share / 10 % 10, share % 10);
    // A share in thousandths is raised by a quarter and capped at 950, then turned into odds with
    // two decimals: share 400 gives v 500, quota 200, "2.00"; share 100 gives v 125, quota 800,
    // "8.00".
    const int v = std::min(share + (share >> 2), kHighestShare);
    const int quota = kQuotaBase / v;
    return Format("%d.%d%d", quota / 100, quota / 10 % 10, quota % 10);
}

}  // namespace

int TeamStrengthValue(const CTeam& team) { return StrengthIconValue(team.GetStrength()); }

int FormationValue(CTeam& team, bool offence) {
    const int first = offence ? kSlotFirstOffence : kSlotFirstDefence;
    const int last = offence ? kSlotLastOffence : kSlotLastDefence;
    int sum = 0;
    for (int slot = first; slot <= last; ++slot) {
        const size_t entry = team.lineup[static_cast<size_t>(slot)];
        if (entry == 0)
            continue;
        CPlayer& p = *team.squad[entry - 1];
        // Mutates the player: the strength is recomputed for the side being asked about before it
        // is read.
        p.UpdatePlayingStrength(offence);
        sum += Tenfold(p.playingStrength);
    }
    // Six players of strength 10.0 give 6 * 100 = 600, and 600 / 22 = 27 pictures; at strength
    // 12.0 each, 720 / 22 = 32, which is capped to 30.
    return std::min(sum / kFormationDivisor, kMostHalfRowPictures);
}

int GoalkeeperValue(const CTeam& team) {
    const CPlayer* keeper = OverviewSlotPlayer(team, kSlotGoalkeeper);
    // A keeper of strength 8.5 gives 85 / 4 = 21 pictures.
    return keeper ? std::min(Tenfold(keeper->playingStrength) / kGoalkeeperDivisor, kMostHalfRowPictures) : 0;
}

int TrainingConditionValue(const CTeam& team) {
    int64_t sum = 0;
    int count = 0;
    for (const PlayerPtr& p : team.squad) {
        // A player at position 0 counts only his first five attributes; every other player counts
        // ten.
        const int attributes = p->GetPosition() == 0 ? kKeeperAttributes : kFieldAttributes;
        for (int a = 0; a < attributes; ++a)
            sum += p->GetAttribute(a);
        count += attributes;
    }
    // The factor 3072 / 10 followed by >> 8 is the mean times 1.2: a mean of 50 over 10 attributes
    // gives (500 * 3072 / 10) / 10 >> 8 = 60. An empty squad divides by 1 and gives 0.
    return static_cast<int>((sum * 3072 / 10) / std::max(count, 1) >> 8);
}

int SpiritFace(int spirit) {
    size_t i = 0;
    while (i < kFaceLimits.size() && spirit >= kFaceLimits[i])
        ++i;
    // Spirit 39 stays at index 0 and gives face 5; spirit 40 gives face 1; spirit 160 or more runs
    // past all four limits to index 4, face 3.
    return kFaces[i];
}

std::string BettingQuotas(float homeStrength, float awayStrength) {
    const int a = Tenfold(homeStrength), b = Tenfold(awayStrength);
    // Two teams without strength stand as equals.
    int h = a + b > 0 ? a * kShareBase / (a + b) : kShareBase / 2;
    // w is computed as its own quotient, so h + w can fall short of 1000 by rounding: a=1, b=2
    // give 333 and 666.
    int w = kShareBase - h;
    if (a + b > 0)
        w = b * kShareBase / (a + b);
    // On a tie both references bind to w, so stronger - weaker is 0 and nothing moves.
    int& weaker = h < w ? h : w;
    int& stronger = h < w ? w : h;
    // Moves up to three quarters of the weaker share to the stronger one: 750/250 becomes 937/63.
    const int moved = std::min(weaker * 3 >> 2, stronger - weaker);
    weaker -= moved;
    stronger += moved;
    // The draw share is a fifth of the weaker share after the move, and it is taken from both
    // sides: equal teams give 500 → 400 each and d = 100, which prints as "2.00 / 8.00 / 2.00".
    const int d = weaker / 5;
    h -= d;
    w -= d;
    return QuotaText(h) + " / " + QuotaText(d) + " / " + QuotaText(w);
}

std::string CoachLine(const CTeam& team) {
    std::string line = team.coachFirstName + " " + team.coachSurname +
                       Format(" ( competence %d", team.GetCoachCompetence());
    const int attitude = team.GetCoachAttitude();
    // An attitude past the named ones (an edited or damaged world) shows as none.
    if (attitude == 0 || attitude >= kStaffAttitudeCount)
        return line + " )";
    return line + ", " + g_staffAttitudeNames[attitude] + " )";
}

// Without a national team the manager's field holds the no-club stand-in,
// which also fills an empty cup place: a match against it is no national one.
bool IsNationalTeamMatch(const CMatch& match) {
    return g_manager.HasNationalTeam() &&
           (match.home.team == g_manager.nationalTeam || match.away.team == g_manager.nationalTeam);
}
