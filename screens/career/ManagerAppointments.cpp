/*
 * Runs the diary appointment booked for a day. HoldAppointment decodes the entry's kind, value and
 * first data word, skips player talks when the manager has no club, and routes each kind to a
 * handler here, to the job-talk handlers, or to HoldAppointmentEffects. The player handlers build
 * a proposal from the league's contract demand, adjust it, and open the contract offer dialog or
 * the transfer negotiation. They then apply the contract, motivation and transfer-list changes.
 * Diary entries refer to players by their position in a squad or in the free-player list. Whenever
 * a player leaves one of these, ShiftDiaryPlayerIndexes is called so that later entries keep
 * pointing at the right players.
 */
#include <algorithm>
#include <string>

#include "career/ManagerAppointmentEffects.h"
#include "world/Diary.h"
#include "platform/Random.h"
#include "screens/market/ContractOfferDlg.h"
#include "screens/career/ManagerAppointments.h"
#include "screens/market/PlayerContractTerms.h"
#include "screens/squad/SquadPlayers.h"
#include "screens/market/TransferNegotiationDlg.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/TransferMarket.h"

// The manager's appointments with players on their day: each opens the
// contract offer or the transfer negotiation, so it lives with the dialogs.
// The talks about his own job are in ManagerJobTalks.cpp.

namespace {

constexpr int kMotivationStep = 5;
constexpr int32_t kFactorBase = 50;
constexpr int32_t kFactorRange = 150;
// A demand rising less than this (per mille, averaged) keeps the present pay.
constexpr int32_t kPayRiseLimit = 400;
constexpr int32_t kFreePlayerFactor = 200;

// The contract a player asks for in the league, with the league as the
// validity the dialog offers first.
struct Proposal {
    // The demanded salary, bonus and years. The clause holds the league's division and the
    // professional flag holds the league's status.
    PlayerContract terms;
    // The player's transfer value under the demanded term, handed to the dialog.
    int32_t feeReference = 0;
    int matchDays = 0;
};

Proposal ProposeContract(CPlayer& player, const CLeague& league) {
    Proposal p;
    const int permille = g_manager.GetInflationPermille();
    p.matchDays = league.GetMatchDayCount(true, true, true);
    const ContractDemand demand =
        player.ComputeContractDemand(league.IsProfessional(), league.division, p.matchDays, permille);
    p.terms.salary = demand.salary;
    p.terms.bonus = demand.bonus;
    p.terms.years = demand.years;
    p.terms.professional = league.IsProfessional();
    p.terms.clause = league.division;
    const uint8_t years = player.contractYears;
    // The player's term is briefly replaced by the demanded years so that GetTransferValue prices
    // him under the new contract. The old term is put back at once. A value above INT32_MAX is
    // held at INT32_MAX so that the int32 field cannot wrap.
    player.contractYears = static_cast<uint8_t>(demand.years);
    p.feeReference = static_cast<int32_t>(std::min<uint32_t>(player.GetTransferValue(permille), INT32_MAX));
    player.contractYears = years;
    return p;
}

// Multiplies before dividing and truncates: a salary of 1005 cut to 9/10 becomes 904.
void CutToShare(PlayerContract& terms, uint32_t numerator, uint32_t denominator) {
    terms.salary = terms.salary * numerator / denominator;
    terms.bonus = terms.bonus * numerator / denominator;
}

int32_t DrawFactor() { return kFactorBase + RandBelow(kFactorRange); }

// A player who asks less than he gets is offered nine tenths of it; one
// whose demand hardly rises is offered his present pay, else nine tenths
// of the demand.
int32_t ExtensionFactor(const CPlayer& player, PlayerContract& terms) {
    // The factor returned here is passed to the dialog's Open. A player already earning more in
    // either part gets the random factor at once.
    const uint32_t salary = player.GetSalary();
    const uint32_t bonus = player.GetBonus();
    if (salary > terms.salary || bonus > terms.bonus) {
        CutToShare(terms, 9, 10);
        return DrawFactor();
    }
    int32_t factor = 0;
    // A part the player is not paid at all adds nothing, which avoids a division by zero. The sum
    // is still halved below, so the other part alone counts half.
    if (salary > 0)
        factor = static_cast<int32_t>(terms.salary * 100 / salary) * 10 - 1000;
    if (bonus > 0)
        factor += static_cast<int32_t>(terms.bonus * 100 / bonus) * 10 - 1000;
    factor >>= 1;
    if (factor < kPayRiseLimit) {
        terms.salary = salary;
        terms.bonus = bonus;
        return factor;
    }
    CutToShare(terms, 9, 10);
    return DrawFactor();
}

// Returns false when the dialog closes without a signature, and signedTerms is then left as it
// was. kind is passed by reference to Open.
bool OfferContract(CPlayer& player, const Proposal& p, const std::string& title, int32_t factor,
                   PlayerContract& signedTerms) {
    CContractOfferDlg dlg;
    dlg.title = title;
    SetPlayerTerms(dlg, p.terms);
    SetPlayerInterest(dlg, player);
    dlg.feeReference = p.feeReference;
    dlg.matchesPerSeason = p.matchDays;
    int32_t kind = kPlayerContract;
    if (!dlg.Open(factor, kind))
        return false;
    signedTerms = GetPlayerTerms(dlg);
    return true;
}

void ExtendContract(const HeldAppointment& a) {
    CPlayer* player = SquadPlayer(*g_manager.club, a.value);
    // a.value is the player's squad index. A player without a running contract, or one who has
    // changed team, is not offered an extension.
    if (!player || !g_manager.league || player->contractYears < 1 || player->HasChangedTeam())
        return;
    Proposal p = ProposeContract(*player, *g_manager.league);
    const int32_t factor = ExtensionFactor(*player, p.terms);
    PlayerContract terms;
    // A refused offer lowers his motivation by one step, and a signed one raises it by the same
    // step.
    if (!OfferContract(*player, p, "contract negotiations of " + player->GetDisplayName(true), factor, terms)) {
        player->ChangeMotivation(-kMotivationStep);
        return;
    }
    ++terms.years;
    player->SetContract(terms);
    player->ChangeMotivation(kMotivationStep);
    // An extended player who is on the transfer list is taken off the list of the manager's
    // nation.
    if (player->IsOnTransferList(false) && g_manager.nation)
        g_manager.nation->RemoveFromTransferList(player);
}

CTeam* InterestedClub(const CNation& nation, const CPlayer* player) {
    // The club of the first talks found for the player, or null when none are held.
    for (const TransferPair& talks : nation.transferTalks)
        if (talks.player == player)
            return talks.club;
    return nullptr;
}

// The first candidate is the club the talks are with; the league adds up
// to two more clubs interested in the player.
void Negotiate(CTeam* first, const CLeague* league, const CTeam* excluded1, const CTeam* excluded2,
               CPlayer& player) {
    CTransferNegotiationDlg dlg;
    InterestedClubs others;
    // Both excluded clubs are kept out of the extra candidates. Without a league, the two extra
    // places keep their default value.
    if (league)
        others = league->FindTeamsInterestedInPlayer(player, excluded1, excluded2);
    dlg.candidates = {first, others.first, others.second};
    dlg.OpenForPlayer(*g_manager.club, player);
}

// A loan is lent at once; other talks are negotiated with the interested
// club in front.
void TalkAboutOwnPlayer(const HeldAppointment& a) {
    CTeam* club = g_manager.club;
    CNation* nation = g_manager.nation;
    CPlayer* player = SquadPlayer(*club, a.value);
    if (!player || !nation)
        return;
    if (CTeam* interested = InterestedClub(*nation, player)) {
        TransferEntry entry;
        // A loan skips the negotiation and is completed directly with the interested club and its
        // league.
        if (nation->GetTransferEntryOfPlayer(player, entry) && entry.loan) {
            nation->CompleteTransfer(player, club, interested, FindLeagueOfClub(interested), true, true, 0);
        } else {
            Negotiate(interested, g_manager.league, club, interested, *player);
            // After the talks, a player who no longer counts as listed is removed from the
            // nation's transfer list.
            if (!player->IsOnTransferList(true))
                nation->RemoveFromTransferList(player);
        }
    }
    size_t index = 0;
    // If the player is no longer in the squad, he was sold. The indexes of later entries about the
    // own squad are shifted from his old position.
    if (!club->FindPlayer(player, index))
        g_manager.ShiftDiaryPlayerIndexes(CManager::kOwnSquadLeft, a.value, 0);
}

void TalkAboutOtherPlayer(const HeldAppointment& a) {
    // a.data identifies the club that holds the player. The no-club placeholder and clubs without
    // a nation are skipped.
    CTeam* holder = g_manager.ResolveTeam(a.data);
    CNation* nation = FindNationOfClub(holder);
    if (holder == &g_noClubTeam || !nation)
        return;
    CPlayer* player = SquadPlayer(*holder, a.value);
    if (!player || !nation->HasTransferTalks(player))
        return;
    // The holder leads the candidates. The league adds other clubs, leaving out the holder and the
    // manager's own club.
    Negotiate(holder, FindLeagueOfClub(holder), holder, g_manager.club, *player);
    // The player leaves the transfer list whether or not a deal was made.
    nation->RemoveFromTransferList(player);
    size_t index = 0;
    if (!holder->FindPlayer(player, index))
        g_manager.ShiftDiaryPlayerIndexes(CManager::kOtherSquadLeft, a.value, a.data);
}

void TalkWithFreePlayer(const HeldAppointment& a) {
    CNation* nation = g_manager.nation;
    // a.data is the player's position in the free-player list, so it must lie inside the list.
    if (!nation || !g_manager.league || a.data >= nation->freePlayers.size())
        return;
    CPlayer& player = *nation->freePlayers[a.data];
    Proposal p = ProposeContract(player, *g_manager.league);
    // A free player is offered four fifths of his demand and always gets the fixed factor
    // kFreePlayerFactor.
    CutToShare(p.terms, 4, 5);
    PlayerContract terms;
    if (!OfferContract(player, p, "contract negotiations with " + player.GetDisplayName(true), kFreePlayerFactor,
                       terms)) {
        player.ChangeMotivation(-kMotivationStep);
        return;
    }
    // The player is moved out before erase, so he survives when his slot is removed. The erase
    // moves every later free player down by one, which is why the diary indexes from a.data are
    // shifted afterwards.
    PlayerPtr joining = std::move(nation->freePlayers[a.data]);
    nation->freePlayers.erase(nation->freePlayers.begin() + static_cast<std::ptrdiff_t>(a.data));
    joining->RandomizeCondition();
    joining->SetContract(terms);
    g_manager.club->AddPlayer(std::move(joining));
    g_manager.ShiftDiaryPlayerIndexes(CManager::kFreePlayerLeft, 0, a.data);
}

}  // namespace

void CManager::HoldAppointment(int dayIndex) {
    if (dayIndex < 0 || dayIndex >= kDiaryDays)
        return;
    const size_t head = daySlots[static_cast<size_t>(dayIndex)];
    // A head of 0 marks a day without an appointment. The entry and all its data words must lie
    // inside the diary before anything is read.
    if (head == 0 || head >= diary.size() || head + static_cast<size_t>(DiaryDataWordsOf(diary[head])) >= diary.size())
        return;
    HeldAppointment a;
    a.day = dayIndex;
    a.kind = DiaryKindOf(diary[head]);
    a.value = DiaryValueOf(diary[head]);
    a.data = DiaryDataWordsOf(diary[head]) > 0 ? diary[head + 1] : 0;
    // Talks with players are the club's business: held without a club,
    // the player would join the no-club placeholder.
    const bool talks = a.kind <= DiaryKind::kFreePlayerTalks;
    if (talks && !HasClub())
        return;
    switch (a.kind) {
    case DiaryKind::kContractExtension: return ExtendContract(a);
    case DiaryKind::kOwnPlayerTalks: return TalkAboutOwnPlayer(a);
    case DiaryKind::kOtherPlayerTalks: return TalkAboutOtherPlayer(a);
    case DiaryKind::kFreePlayerTalks: return TalkWithFreePlayer(a);
    case DiaryKind::kOwnContractTalks:
    case DiaryKind::kOwnExtensionInquiry: return HoldOwnContractTalks(a);
    case DiaryKind::kJobTalks:
    case DiaryKind::kJobTalksNextSeason: return HoldJobTalks(a);
    // Every other kind goes to HoldAppointmentEffects with the entry's raw kind, value and data
    // word.
    default: return HoldAppointmentEffects(a.kind, a.value, a.data);
    }
}
