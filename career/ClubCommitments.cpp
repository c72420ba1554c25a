// The club's commitments held on their diary day. Their effects are worked
// from the bases of g_commitmentEffects, which the calendar's cards show:
// the first base is an effect's A, the second its B.
#include <algorithm>
#include <string>

#include "career/ManagerAppointmentEffects.h"
#include "finance/IncomeFormulae.h"
#include "platform/PlayerMessages.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/TransferMarket.h"
#include "world/Vocabulary.h"

namespace {

constexpr uint32_t kCommitmentBox = MSG_YELLOW | MSG_OK | MSG_MESSAGE;
constexpr int kCommitmentWonPicture = 0;
constexpr int kCommitmentLostPicture = 2;
constexpr int kSponsorsWonPicture = 3;
// News colours (0x00BBGGRR) of the commitments with the public: darker
// than the other news lines' green and red.
constexpr uint32_t kCommitmentWonNews = 0x004000;
constexpr uint32_t kCommitmentLostNews = 0x000040;

constexpr int kTopFanReputation = 100;
constexpr int kTopClubSpirit = 200;
constexpr int kTopCondition = 100;  // freshness and fitness
constexpr int kTopMotivation = 120;
constexpr int kTopAttribute = 15;

struct CommitmentOutcome {
    const char* title;
    const char* text;
    int picture;
};

void ReportCommitment(const CommitmentOutcome& outcome, bool won, const std::string& text) {
    TellPlayer({outcome.title, text, kCommitmentBox, outcome.picture});
    g_manager.AddNews(outcome.title, won ? kCommitmentWonNews : kCommitmentLostNews);
}

void ReportCommitment(const CommitmentOutcome& outcome, bool won) {
    ReportCommitment(outcome, won, outcome.text);
}

// A chance in percent; the draw itself decides how much a motivation grows.
int DrawPercent() { return RandBelow(100); }

void RaiseCapped(uint8_t& value, int gain, int top) { value = static_cast<uint8_t>(std::min(value + gain, top)); }

// A loss takes the value down to 0 at most.
void ChangeFreshness(CPlayer& player, int delta) {
    player.freshness = static_cast<uint8_t>(std::clamp(player.freshness + delta, 0, kTopCondition));
}

// A draw below the chance's lower half motivates a little, one in its
// upper half more.
void DrawMotivation(CPlayer& player, int chance) {
    const int r = DrawPercent();
    if (r < chance)
        RaiseCapped(player.motivation, r / (chance / 2) + 1, kTopMotivation);
}

// An unavailable player's absence shortens by the share and a day more,
// yet one day always stays.
void CutAbsence(CPlayer& player, int percent) {
    if (!(player.status & CPlayer::kInjured))
        return;
    const int days = player.status >> CPlayer::kDaysOutShift;
    const int left = std::max(days - (days * percent / 100 + 1), 1);
    player.status = static_cast<uint16_t>((player.status & 0xFF) | left << CPlayer::kDaysOutShift);
}

void DrawAttributes(CPlayer& player, int chance) {
    const int count = player.GetPosition() == kGoalkeeper ? kKeeperAttributeCount : kAttributeCount;
    for (int i = 0; i < count; ++i)
        if (DrawPercent() < chance)
            player.SetAttribute(i, std::min(player.GetAttribute(i) + 1, kTopAttribute));
}

// The youth player the presentation found: the new last of the youth team,
// as good as any the club's youth spending finds.
CPlayer* FindTalent(CTeam& club) {
    const CLeague* league = FindLeagueOfClub(&club);
    if (!g_manager.nation || !league || !g_manager.nation->CreateYouthPlayer(club, CalcYouthSpending(club, *league)))
        return nullptr;
    return club.youth.back().get();
}

void PresentClub(CTeam& club, int reputation, int talentChance) {
    RaiseCapped(club.fanReputation, reputation, kTopFanReputation);
    CPlayer* talent = DrawPercent() < talentChance ? FindTalent(club) : nullptr;
    if (!talent) {
        ReportCommitment({"club presentation not successful", "The club presentation didn't find any talented player.",
                          kCommitmentLostPicture},
                         false);
        return;
    }
    ReportCommitment({"club presentation successfully", "", kCommitmentWonPicture}, true,
                     "The club presentation did win " + talent->GetDisplayName(true) +
                         Format("(%d years,strength %d) for your youth team.", talent->GetAge(),
                                talent->GetStrengthClass()));
}

void HoldPublicCommitment(CTeam& club, int kind, int a, int b) {
    using namespace CommitmentKind;
    switch (kind) {
    case kPressConference:
        if (club.ChangeMediaAttention(a))
            ReportCommitment({"press conference successfully", "The press conference increased the public interest.",
                              kCommitmentWonPicture},
                             true);
        else
            ReportCommitment({"press conference not successfully",
                              "The press conference didn't increase the public interest.", kCommitmentLostPicture},
                             false);
        return;
    case kSponsorPresentation:
        if (club.ChangeFinancialEnvironment(a))
            ReportCommitment({"sponsor presentation successfully",
                              "The sponsor presentation causes a better financial environment.", kSponsorsWonPicture},
                             true);
        else
            ReportCommitment({"sponsor presentation not successfully",
                              "The sponsor presentation didn't make the financial environment any better.",
                              kCommitmentLostPicture},
                             false);
        return;
    case kClubPresentation: return PresentClub(club, a, b);
    case kSeasonEndParty:
        if (club.ChangeFanCount(a))
            ReportCommitment({"season end party very successfully", "The party has won the club a lot of new fans.",
                              kCommitmentWonPicture},
                             true);
        else
            ReportCommitment({"season end party successfully",
                              "Nice party for the fans. But it couldn't win any new fans for the club.",
                              kCommitmentLostPicture},
                             false);
        RaiseCapped(club.fanReputation, b, kTopFanReputation);
        return;
    default: return;
    }
}

// The freshness bases of the team party and the friendly match are
// negative: a loss.
void HoldTeamCommitment(CTeam& club, int kind, int a, int b) {
    using namespace CommitmentKind;
    if (kind == kTeamParty)
        RaiseCapped(club.teamSpirit, a, kTopClubSpirit);
    if (kind == kTournament)
        RaiseCapped(club.fightingSpirit, a, kTopClubSpirit);
    for (const PlayerPtr& p : club.squad) {
        CPlayer& player = *p;
        switch (kind) {
        case kTeamTrip:
            ChangeFreshness(player, a);
            DrawMotivation(player, b);
            break;
        case kTeamParty: ChangeFreshness(player, b); break;
        case kMotivationSeminar: DrawMotivation(player, a); break;
        case kSpecialHospitalVisit:
            CutAbsence(player, a);
            RaiseCapped(player.fitness, b, kTopCondition);
            break;
        case kShortTrainingCamp:
            RaiseCapped(player.fitness, a, kTopCondition);
            DrawMotivation(player, b);
            break;
        case kTrainingCamp:
            RaiseCapped(player.fitness, a, kTopCondition);
            DrawAttributes(player, b);
            break;
        case kFriendlyMatch:
            ChangeFreshness(player, b);
            DrawAttributes(player, a);
            break;
        case kTournament: DrawAttributes(player, b); break;
        default: break;
        }
    }
    if (kind == kMotivationSeminar)
        RaiseCapped(club.teamSpirit, b, kTopClubSpirit);
}

}  // namespace

void HoldCommitment(CTeam& club, int kind, uint32_t variant) {
    if (kind < DiaryKind::kFirstCommitment || kind > DiaryKind::kLastCommitment)
        return;
    const CommitmentEffects& bases = g_commitmentEffects[static_cast<size_t>(kind - DiaryKind::kFirstCommitment)];
    // A variant beyond "exclusive" comes only from a damaged save; unclamped it would multiply the effects.
    const int times = static_cast<int>(std::min<uint32_t>(variant, kCommitmentVariants - 1)) + 1;
    if (kind <= CommitmentKind::kSeasonEndParty)
        HoldPublicCommitment(club, kind, bases.first * times, bases.second * times);
    else
        HoldTeamCommitment(club, kind, bases.first * times, bases.second * times);
}
