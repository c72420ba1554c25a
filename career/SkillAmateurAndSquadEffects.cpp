// The club effects of the coaching skills on the amateurs and the squad's
// players.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "career/CoachingSkillDialogs.h"
#include "career/SkillClubEffects.h"
#include "engine/GeneratedPeople.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "world/Finance.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/PlayerNames.h"
#include "world/TransferMarket.h"

namespace club_skill {

namespace {

// The talent of an amateur a skill finds keeps closer to the squad's than
// that of one who comes by himself.
constexpr float kSkillAmateurTalentSpread = 1.0f;
constexpr int kQualityTries = 40;
// A player keeps at most this many qualities.
constexpr int kMostQualities = 2;
constexpr uint16_t kQualityBits = 0xFFC0;  // qualities 0-9 from bit 15 down
// A squad player's fixed transfer fee set by a downside: of his value, in tenths.
constexpr uint32_t kFeeTenthsOfValue = 7;

// The club's amateurs play in the nation's team of its amateur team's
// name, else in the club's own list.
struct AmateurTeam {
    CNation* nation = nullptr;
    CTeam* secondTeam = nullptr;
    PlayerList* players = nullptr;
};

AmateurTeam FindAmateurTeam(CTeam& club) {
    AmateurTeam team;
    team.nation = FindNationOfClub(&club);
    if (team.nation && team.nation->FindTeamByName(club.amateurTeamName, team.secondTeam) && team.secondTeam)
        team.players = &team.secondTeam->squad;
    else
        team.players = &club.amateurs;
    return team;
}

void JoinAmateurs(const AmateurTeam& team, CTeam& club, std::string& message) {
    // A club of no nation has nobody to generate the player.
    if (!team.nation)
        return;
    const PlayerRecipe recipe =
        MakeAmateurRecipe(club, kSkillAmateurTalentSpread, g_manager.GetInflationPermille());
    PlayerPtr amateur = team.nation->GeneratePlayer(recipe, false);
    message = amateur->GetDisplayName(false) + " joins the amateur team.";
    if (team.secondTeam)
        team.secondTeam->AddPlayer(std::move(amateur));
    else
        club.amateurs.push_back(std::move(amateur));
}

// A player of a second team in the nation's leagues may be named in its
// transfer deals and lent to a national squad: his career ends, which
// keeps him until the squads let him go.
void LeaveAmateurs(const AmateurTeam& team, std::string& message) {
    CPlayer* p = DrawPlayer(*team.players);
    if (!p) {
        message = "The amateur department does not exist.";
        return;
    }
    message = p->GetDisplayName(false) + " leaves the club.";
    if (team.secondTeam) {
        team.nation->RemovePlayerFromTransferDeals(p);
        team.nation->EndCareer(team.secondTeam->RemovePlayer(p));
        return;
    }
    std::erase_if(*team.players, [p](const PlayerPtr& q) { return q.get() == p; });
}

constexpr const char* kNoAmateurs = "There is no available player in your amateur team.";

// A benefit shows an amateur's card; a downside raises the amateur budget
// by its share, booked at once.
void ExamineAmateurs(const SkillEffect& effect, CTeam& club, std::string& message) {
    if (!effect.benefit) {
        const auto rise = static_cast<uint32_t>(PercentOf(club.account.GetFigure(kCostAmateurTeam), effect.amount));
        club.account.Book(kCostAmateurTeam, rise);
        message = Format("The budget for the amateur team is increased by %u \x80.", rise);
        return;
    }
    CPlayer* p = DrawPlayer(*FindAmateurTeam(club).players);
    if (!p) {
        message = kNoAmateurs;
        return;
    }
    message = p->GetDisplayName(false) + " on closer examination.";
    ShowSkillPlayerCard(*p);
}

bool ChangeAmateurStrength(const SkillEffect& effect, CTeam& club, std::string& message) {
    CPlayer* p = DrawPlayer(*FindAmateurTeam(club).players);
    if (!p) {
        message = kNoAmateurs;
        return false;
    }
    if (!DrawChance(effect.amount)) {
        message = "The amateur division remains unchanged.";
        return false;
    }
    p->ChangeStrength(effect.benefit ? 1 : -1, effect.benefit);
    message = p->GetDisplayName(false) + (effect.benefit ? " improves the strength." : " worsens the strength.");
    return true;
}

int CountQualities(const CPlayer& p) {
    int count = 0;
    for (int q = 0; q < kStyleTraitCount; ++q)
        count += p.HasStyleTrait(static_cast<StyleTrait>(q)) ? 1 : 0;
    return count;
}

// A squad player drawn at random gains (or loses) a quality drawn at
// random; a player who has two already has no room for a third.
void ChangeQuality(const SkillEffect& effect, CTeam& club, std::string& message) {
    if (club.squad.empty()) {
        message = "No player available.";
        return;
    }
    for (int attempt = 0; attempt < kQualityTries; ++attempt) {
        CPlayer& p = *DrawPlayer(club.squad);
        if (!effect.benefit && !(p.styleTraits & kQualityBits))
            continue;
        const int q = RandBelow(kStyleTraitCount);
        const bool has = p.HasStyleTrait(static_cast<StyleTrait>(q));
        if (effect.benefit && (has || CountQualities(p) >= kMostQualities))
            continue;
        if (!effect.benefit && !has)
            continue;
        if (effect.benefit)
            p.styleTraits |= CPlayer::TraitBit(q);
        else
            p.styleTraits &= static_cast<uint16_t>(~CPlayer::TraitBit(q));
        message = p.GetDisplayName(false) + (effect.benefit ? " now is " : " now isn't ") + g_styleTraitNames[q] + ".";
        return;
    }
}

// The benefit lets the manager list a player for free; the downside puts
// a fixed transfer fee on a squad player, which only a professional
// contract holds.
bool ChangeListing(const SkillEffect& effect, CTeam& club, std::string& message) {
    if (effect.benefit) {
        ++g_manager.freeListingCount;
        message = "One player can be put to the transfer list free of charge.";
        return true;
    }
    CPlayer* p = DrawPlayer(club.squad);
    if (!p)
        return true;
    PlayerContract contract = p->GetContract();
    contract.fixedFee = static_cast<uint32_t>(uint64_t{p->GetTransferValue(g_manager.GetInflationPermille())} *
                                              kFeeTenthsOfValue / 10);
    p->SetContract(contract);
    if (!p->IsProfessional()) {
        message = "No player is interested in a fixed transfer fee.";
        return false;
    }
    message = "The fixed transfer fee of " + p->GetDisplayName(false) +
              Format(" is changed to %u \x80.", contract.fixedFee);
    return true;
}

}  // namespace

bool ApplyAmateursAndSquad(const SkillEffect& effect, CTeam& club, std::string& message) {
    switch (effect.kind) {
    case kAmateurArrival:
        if (effect.benefit)
            JoinAmateurs(FindAmateurTeam(club), club, message);
        else
            LeaveAmateurs(FindAmateurTeam(club), message);
        return true;
    case kAmateurCard: ExamineAmateurs(effect, club, message); return true;
    case kAmateurStrength: return ChangeAmateurStrength(effect, club, message);
    case kSquadQuality: ChangeQuality(effect, club, message); return true;
    case kFreeListing: return ChangeListing(effect, club, message);
    default: return true;
    }
}

}  // namespace club_skill
