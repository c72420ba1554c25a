// The nation editor's lists and the buttons that change them. Each change
// acts on the nation at once and stays after Cancel; deletions ask nothing.
#include <algorithm>
#include <memory>

#include "editor/EditContext.h"
#include "editor/WorldPartFiles.h"
#include "screens/editor/EditNationDlg.h"
#include "screens/editor/EditPersonDlg.h"
#include "screens/editor/WorldPartTransfer.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Nation.h"

int CEditNationDlg::LeagueAtRow(int row) const {
    return row >= 0 && row < static_cast<int>(leagueRows_.size()) ? leagueRows_[static_cast<size_t>(row)] : -1;
}

// "passive country" shows whether every league is passive, also when there
// is none.
void CEditNationDlg::FillLeagueList() {
    ListBox& list = groups_[kLeagues].list;
    list.Clear();
    leagueRows_ = LeagueDisplayOrder(*nation_);
    for (const uint8_t index : leagueRows_)
        list.AddString(LeagueRowText(*nation_->leagues[index]));
    if (nation_->IsInactive())
        passive_.SetIndeterminate();
    else
        passive_.SetChecked(false);
}

void CEditNationDlg::FillPoolList(Group g) {
    ListBox& list = groups_[g].list;
    list.Clear();
    for (size_t i = 0; i < PoolSize(*nation_, PoolOf(g)); ++i)
        list.AddString(PoolRowText(*nation_, PoolOf(g), i));
}

void CEditNationDlg::OnNewLeague() {
    // The world file counts the leagues in a byte: a 256th could not be
    // kept, so its editor does not open.
    if (nation_->leagues.size() >= CNation::kMaxListSize)
        return;
    auto league = std::make_unique<CLeague>();
    if (league->Edit())
        AppendLeague(*nation_, std::move(league));
    FillLeagueList();
}

void CEditNationDlg::OnEditLeague() {
    ListBox& list = groups_[kLeagues].list;
    const int row = list.Selected();
    const int index = LeagueAtRow(row);
    if (index < 0)
        return;
    nation_->leagues[static_cast<size_t>(index)]->Edit();
    OrderLeaguesByLevel(*nation_);
    FillLeagueList();
    list.Select(row);
}

// The edit context must not keep the deleted league.
void CEditNationDlg::OnDeleteLeague() {
    const int index = LeagueAtRow(groups_[kLeagues].list.Selected());
    if (index < 0)
        return;
    auto& leagues = nation_->leagues;
    if (g_editLeague == leagues[static_cast<size_t>(index)].get())
        g_editLeague = nullptr;
    leagues.erase(leagues.begin() + index);
    FillLeagueList();
}

void CEditNationDlg::OnExportLeague() {
    const int index = LeagueAtRow(groups_[kLeagues].list.Selected());
    if (index >= 0)
        ExportLeague(*nation_->leagues[static_cast<size_t>(index)]);
}

void CEditNationDlg::OnImportLeague() {
    ImportLeague(*nation_);
    FillLeagueList();
}

void CEditNationDlg::OnEditCup(size_t cup) {
    if (cup < nation_->cups.size())
        nation_->cups[cup]->Edit(*nation_);
}

// A full pool takes no new entry: its file form counts it in one byte.
void CEditNationDlg::OnNewEntry(Group g) {
    const NationPool pool = PoolOf(g);
    const size_t size = PoolSize(*nation_, pool);
    if (size >= CNation::kMaxListSize)
        return;
    CEditPersonDlg dlg;
    PutEntry(*nation_, pool, size, dlg);
    if (!dlg.Open(PersonMode(pool)))
        return;
    TakeEntry(*nation_, pool, size, dlg);
    FillPoolList(g);
}

void CEditNationDlg::OnEditEntry(Group g) {
    const NationPool pool = PoolOf(g);
    ListBox& list = groups_[g].list;
    const int row = list.Selected();
    if (row < 0 || static_cast<size_t>(row) >= PoolSize(*nation_, pool))
        return;
    CEditPersonDlg dlg;
    PutEntry(*nation_, pool, static_cast<size_t>(row), dlg);
    if (!dlg.Open(PersonMode(pool)))
        return;
    TakeEntry(*nation_, pool, static_cast<size_t>(row), dlg);
    FillPoolList(g);
    list.Select(row);
}

void CEditNationDlg::OnDeleteEntry(Group g) {
    const int row = groups_[g].list.Selected();
    if (row < 0)
        return;
    EraseEntry(*nation_, PoolOf(g), static_cast<size_t>(row));
    FillPoolList(g);
}

void CEditNationDlg::OnNationalCoach() {
    CEditPersonDlg dlg;
    PutNationalCoach(*nation_, dlg);
    if (dlg.Open(CEditPersonDlg::kCoach))
        TakeNationalCoach(*nation_, dlg);
}
