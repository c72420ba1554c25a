// The club editor's squad: its list and the buttons that change it. Each
// change acts on the club at once and stays after Cancel.
#include <algorithm>
#include <memory>

#include "editor/EditContext.h"
#include "editor/PlayerCache.h"
#include "platform/Text.h"
#include "screens/editor/EditTeamDlg.h"
#include "screens/shell/FileBrowserDlg.h"
#include "screens/editor/PlayerCacheDlg.h"
#include "ui/CrestBitmap.h"
#include "ui/PlayerViews.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Vocabulary.h"

namespace {

// A nationality the nation codes do not name shows this.
constexpr const char* kOtherNation = "NAT";
constexpr size_t kShownNickname = 2;  // shorter nicknames are left out of the row

std::string NationText(int nationality) {
    const std::string code = NationCode(nationality);
    return code.empty() ? kOtherNation : code;
}

}  // namespace

std::string SquadRowText(const CPlayer& p) {
    std::string name = p.firstName + " ";
    if (p.nickname.size() >= kShownNickname)
        name += p.nickname + " ";
    name += p.lastName;
    return PositionCodes(p) + "\t" + std::to_string(p.GetStrengthClass()) + "\t" + TalentMark(p.GetTalent()) + "\t" +
           std::to_string(p.number) + "\t" + NationText(p.nationality) + "\t" + name;
}

std::vector<uint8_t> SquadDisplayOrder(const PlayerList& squad) {
    std::vector<uint8_t> order(squad.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<uint8_t>(i);
    std::stable_sort(order.begin(), order.end(),
                     [&squad](uint8_t a, uint8_t b) { return squad[a]->GetPosition() < squad[b]->GetPosition(); });
    return order;
}

CPlayer* CEditTeamDlg::PlayerAtRow(int row) const {
    if (row < 0 || row >= static_cast<int>(rowPlayers_.size()))
        return nullptr;
    return team_->squad[rowPlayers_[static_cast<size_t>(row)]].get();
}

// The refilled list has no row selected, so the map comes back in place of
// a card.
void CEditTeamDlg::FillSquadList() {
    squad_.Clear();
    ShowMap();
    rowPlayers_ = SquadDisplayOrder(team_->squad);
    for (const uint8_t index : rowPlayers_)
        squad_.AddString(SquadRowText(*team_->squad[index]));
}

// The row's player is out of any lineup while his card shows on its own.
unsigned CEditTeamDlg::SelectPlayerRow(int row) {
    CPlayer* player = PlayerAtRow(row);
    player->handAndSlot = static_cast<uint8_t>((player->handAndSlot & ~(CPlayer::kNoSlot << CPlayer::kSlotShift)) |
                                               CPlayer::kNoSlot << CPlayer::kSlotShift);
    cardPlayer_ = nullptr;
    ShowCard();
    return kMapOrCard;
}

// The card of the selected row's player takes the map's place.
void CEditTeamDlg::ShowCard() {
    showsMap_ = false;
    location_.Enable(false);
    playerPreview_.Enable(true);
}

unsigned CEditTeamDlg::OnNewPlayer() {
    auto player = std::make_unique<CPlayer>();
    if (g_editNationNumber < kNationCount)
        player->nationality = g_editNationNumber;
    player->contractFlags = static_cast<uint8_t>((player->contractFlags & ~CPlayer::kProfessional) |
                                                 (g_editLeagueProfessional ? CPlayer::kProfessional : 0));
    // Appended as typed: the numbers of the squad stay as they are.
    if (player->EditInDialog())
        team_->AppendPlayer(PlayerPtr(player.release()));
    FillSquadList();
    UpdateBudget();
    return kBudget;
}

unsigned CEditTeamDlg::OnEditPlayer() {
    const int row = squad_.Selected();
    CPlayer* player = PlayerAtRow(row);
    if (!player)
        return kNothing;
    player->EditInDialog();
    FillSquadList();
    // The row is selected again in the list alone: its player, perhaps
    // another after the edit moved this one, is not marked out of the lineup.
    squad_.Select(row);
    ShowCard();
    UpdateBudget();
    // His own card, whichever row the edit moved him to, until another row
    // is chosen or the list is filled again.
    cardPlayer_ = player;
    return kMapOrCard | kBudget;
}

unsigned CEditTeamDlg::OnDeletePlayer() {
    CPlayer* player = PlayerAtRow(squad_.Selected());
    if (!player)
        return kNothing;
    team_->RemovePlayer(player);
    FillSquadList();
    UpdateBudget();
    return kBudget;
}

unsigned CEditTeamDlg::OnRandomPlayer() {
    if (std::unique_ptr<CPlayer> player = g_manager.CreateRandomPlayerForTeam(*team_, lastBudget_)) {
        team_->AppendPlayer(PlayerPtr(player.release()));
        team_->MakePlayerNumbersUnique();
        FillSquadList();
    }
    UpdateBudget();
    return kBudget;
}

// A cache move leaves the budget line to the next whole paint.
unsigned CEditTeamDlg::OnToCache() {
    CPlayer* player = PlayerAtRow(squad_.Selected());
    if (!player)
        return kNothing;
    PutInCache(*g_playerCache, *team_, player);
    FillSquadList();
    EnableCacheButtons();
    return kNothing;
}

unsigned CEditTeamDlg::OnFromCache() {
    std::vector<int> chosen;
    CPlayerCacheDlg cacheDlg;
    if (cacheDlg.Open(chosen))
        TakeFromCache(*g_playerCache, chosen, *team_);
    FillSquadList();
    EnableCacheButtons();
    return kNothing;
}

// No world editor, no cache: a player put there would belong to nobody.
void CEditTeamDlg::EnableCacheButtons() {
    toCache_.Enable(g_playerCache != nullptr);
    fromCache_.Enable(g_playerCache && !g_playerCache->empty());
}

unsigned CEditTeamDlg::OnEditStadium() {
    team_->arena.Edit();
    UpdateBudget();
    return kBudget;
}

unsigned CEditTeamDlg::OnSearchLogo() {
    CFileBrowserDlg browser;
    browser.title = "search for an icon";
    if (browser.Open(FileBrowserMode::Load, "bmp", kCrestFolder) && FitsStoredPath(browser.GetFileName(), browser.title))
        logo_.SetText(browser.GetFileName());
    return kNothing;
}
