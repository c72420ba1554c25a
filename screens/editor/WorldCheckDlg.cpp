#include "screens/editor/WorldCheckDlg.h"

#include <string>
#include <unordered_set>
#include <utility>

#include "editor/EditContext.h"
#include "editor/WorldCheck.h"
#include "platform/Text.h"
#include "ui/ControlLook.h"
#include "ui/DialogUnits.h"
#include "ui/EditorFrame.h"
#include "ui/WidenedTabStops.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

namespace {

// The columns' tab stops in dialog units, a heading over each column, the
// first at the start of the rows' text; widened, an 18-letter name keeps
// to its column and each heading clear of the next.
const std::vector<int> kCheckRemarkStops = WidenedTabStops({70, 140, 210});
const std::vector<int> kCheckDoubledStops = WidenedTabStops({100, 125, 150, 175, 225, 250});
const char* const kCheckRemarkHeadings[] = {"nation", "league", "club", "remark"};
const char* const kCheckDoubledHeadings[] = {"name", "pos", "st.", "tal", "birthday", "height", "club"};

// Where the controls lie, in dialog units.
constexpr Rect kCheckRemarksBox{6, 16, 474, 176};
constexpr Rect kCheckRemarkList{12, 38, 468, 152};
constexpr Rect kCheckEditRemark{12, 156, 72, 170};
constexpr Rect kCheckIgnore{78, 156, 198, 170};
constexpr Rect kCheckDoubledBox{6, 180, 474, 306};
constexpr Rect kCheckDoubledList{12, 202, 468, 280};
constexpr Rect kCheckSearch{12, 284, 82, 298};
constexpr Rect kCheckEditPlayer{88, 284, 148, 298};
constexpr Rect kCheckDelete{154, 284, 214, 298};
constexpr Rect kCheckProgress{220, 286, 468, 296};
constexpr Rect kCheckOk{414, 312, 474, 326};
constexpr const char* kCheckCaption = "search for error";
constexpr int kCheckHeadingHeight = 9;  // above the list's top
// The rows' text starts past the list's frame and margin.
constexpr int kCheckRowTextInset = 2;

// Lays the headings out in a line over the list, one at each column.
template <size_t N>
void PlaceCheckHeadings(std::array<StaticText, N>& headings, const Rect& list, const std::vector<int>& stops) {
    for (size_t i = 0; i < N; ++i) {
        const int left = list.left + kCheckRowTextInset + (i == 0 ? 0 : stops[i - 1]);
        const int right = i + 1 < N ? list.left + kCheckRowTextInset + stops[i] : list.right;
        headings[i].SetRectInDialogUnits(Rect{left, list.top - kCheckHeadingHeight - 1, right, list.top - 1});
    }
}

// Takes away the rows the test picks, with their entries of the parallel
// list; the others keep their order and the list its top row.
template <typename Entry, typename Pick>
void RemoveCheckRows(ListBox& list, std::vector<Entry>& entries, Pick pick) {
    const int top = list.TopRow();
    std::vector<std::string> rows;
    std::vector<Entry> kept;
    for (int row = 0; row < list.Count(); ++row)
        if (!pick(row)) {
            rows.push_back(list.Row(row));
            kept.push_back(entries[static_cast<size_t>(row)]);
        }
    list.Clear();
    for (std::string& row : rows)
        list.AddString(std::move(row));
    entries = std::move(kept);
    list.SetTopRow(top);
}

// The selected row when it has its entry in the parallel list.
template <typename Entry>
int SelectedCheckEntry(const ListBox& list, const std::vector<Entry>& entries) {
    const int row = list.Selected();
    return row >= 0 && static_cast<size_t>(row) < entries.size() ? row : ListBox::kNone;
}

}  // namespace

CWorldCheckDlg::CWorldCheckDlg() {
    remarksBox_.SetText("remarks");
    doubledBox_.SetText("doubled players");
    for (int i = 0; i < kRemarkColumns; ++i)
        remarkHeadings_[static_cast<size_t>(i)].SetText(kCheckRemarkHeadings[i]);
    for (int i = 0; i < kDoubledColumns; ++i)
        doubledHeadings_[static_cast<size_t>(i)].SetText(kCheckDoubledHeadings[i]);
    remarks_.SetTabStops(kCheckRemarkStops);
    doubled_.SetTabStops(kCheckDoubledStops);
    editRemark_.SetText("edit");
    ignore_.SetText("ignore remarks of this type");
    search_.SetText("start search");
    editPlayer_.SetText("edit");
    delete_.SetText("delete");
    ok_.SetText("OK");
    // The boxes first, so that what lies on them is painted over them.
    controls_.Add({&remarksBox_, &doubledBox_});
    for (StaticText& heading : remarkHeadings_)
        controls_.Add(heading);
    controls_.Add({&remarks_, &editRemark_, &ignore_});
    for (StaticText& heading : doubledHeadings_)
        controls_.Add(heading);
    controls_.Add({&doubled_, &search_, &editPlayer_, &delete_, &progress_, &ok_});
}

bool CWorldCheckDlg::Open(CWorld& world) {
    world_ = &world;
    return CurrentModalRunner().Run(*this);
}

bool CWorldCheckDlg::EditClub(CTeam& club) { return club.Edit(); }

void CWorldCheckDlg::EditPlayer(CPlayer& player) { player.EditInDialog(); }

ModalRecord CWorldCheckDlg::Describe() const {
    ModalRecord r;
    r.kind = "world check";
    r.title = kCheckCaption;
    if (world_)
        r.text = Format("%zu remarks", CheckWorldRules(*world_).remarks.size());
    return r;
}

void CWorldCheckDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    PlaceControls();
    controls_.FocusFirst();
}

void CWorldCheckDlg::PlaceControls() {
    const std::pair<Control*, Rect> places[] = {
        {&remarksBox_, kCheckRemarksBox}, {&remarks_, kCheckRemarkList}, {&editRemark_, kCheckEditRemark},
        {&ignore_, kCheckIgnore},         {&doubledBox_, kCheckDoubledBox}, {&doubled_, kCheckDoubledList},
        {&search_, kCheckSearch},         {&editPlayer_, kCheckEditPlayer}, {&delete_, kCheckDelete},
        {&progress_, kCheckProgress},     {&ok_, kCheckOk},
    };
    for (const auto& [control, units] : places)
        control->SetRectInDialogUnits(units);
    PlaceCheckHeadings(remarkHeadings_, kCheckRemarkList, kCheckRemarkStops);
    PlaceCheckHeadings(doubledHeadings_, kCheckDoubledList, kCheckDoubledStops);
}

void CWorldCheckDlg::OnPaint(DeviceContext& dc) {
    PaintEditorFrame(dc, ClientRect(), kCheckCaption);
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(kControlText);
    controls_.Paint(dc);
    dc.Restore(saved);
}

void CWorldCheckDlg::OnShowWindow(bool show) {
    if (show)
        RunRules();
}

// A row per remark; the bar's range is the number of leagues, the steps
// the search will make.
void CWorldCheckDlg::RunRules() {
    remarks_.Clear();
    remarkedClubs_.clear();
    const WorldCheckResult result = CheckWorldRules(*world_);
    for (const WorldCheckRemark& remark : result.remarks) {
        remarks_.AddString(FormatRemarkRow(remark));
        remarkedClubs_.push_back(remark.team);
    }
    leaguesVisited_ = result.leaguesVisited;
    progress_.SetRange(0, leaguesVisited_);
}

bool CWorldCheckDlg::SetEditContextFor(const CTeam& club) const {
    const WorldRef ref = world_->GetTeamRef(&club);
    if (ref == kRefNotFound)
        return false;
    CNation* nation = WorldObjectAs<CNation>(world_->ResolveRef(ref, RefLevel::kNation));
    CLeague* league = WorldObjectAs<CLeague>(world_->ResolveRef(ref, RefLevel::kLeague));
    if (!nation || !league)
        return false;
    g_editNationNumber = nation->nationNumber;
    g_editLeague = league;
    g_editLeagueProfessional = league->IsProfessional();
    g_editLeagueList = &nation->leagues;
    return true;
}

// Every row of the club goes on OK, whether its faults were mended or
// not; the rules are not run again.
void CWorldCheckDlg::EditRemarkedClub() {
    const int row = SelectedCheckEntry(remarks_, remarkedClubs_);
    if (row == ListBox::kNone)
        return;
    CTeam* club = remarkedClubs_[static_cast<size_t>(row)];
    if (!SetEditContextFor(*club))
        return;
    const bool ok = EditClub(*club);
    ForgetPlayersGone();
    if (ok)
        RemoveCheckRows(remarks_, remarkedClubs_,
                        [&](int r) { return remarkedClubs_[static_cast<size_t>(r)] == club; });
    Invalidate();
}

// The remark is the row's text from its last tab on, the tab included.
void CWorldCheckDlg::IgnoreRemarkType() {
    const int row = SelectedCheckEntry(remarks_, remarkedClubs_);
    if (row == ListBox::kNone)
        return;
    const std::string& text = remarks_.Row(row);
    const size_t tab = text.rfind('\t');
    const std::string remark = text.substr(tab == std::string::npos ? 0 : tab);
    RemoveCheckRows(remarks_, remarkedClubs_, [&](int r) { return remarks_.Row(r).ends_with(remark); });
    Invalidate();
}

// The bar shows each league of the search as it is done.
void CWorldCheckDlg::SearchDoubledPlayers() {
    doubled_.Clear();
    doubledPlayers_.clear();
    progress_.SetPosition(0);
    const std::vector<DoubledPlayer> found = FindDoubledPlayers(*world_, [this](int leaguesDone) {
        progress_.SetPosition(leaguesDone);
        Invalidate();
        UpdateWindow();
    });
    for (const DoubledPlayer& entry : found) {
        doubled_.AddString(FormatDoubledPlayerRow(*entry.player, *entry.club));
        doubledPlayers_.push_back(entry.player);
    }
    Invalidate();
}

// The row keeps showing what the player was before the edit.
void CWorldCheckDlg::EditDoubledPlayer() {
    const int row = SelectedCheckEntry(doubled_, doubledPlayers_);
    if (row == ListBox::kNone)
        return;
    EditPlayer(*doubledPlayers_[static_cast<size_t>(row)]);
    Invalidate();
}

void CWorldCheckDlg::DeleteDoubledPlayer() {
    const int row = SelectedCheckEntry(doubled_, doubledPlayers_);
    if (row == ListBox::kNone)
        return;
    CPlayer* player = doubledPlayers_[static_cast<size_t>(row)];
    uint8_t squadIndex = 0;
    const WorldRef ref = world_->GetPlayerRef(player, squadIndex);
    CTeam* club = ref == kRefNotFound ? nullptr : WorldObjectAs<CTeam>(world_->ResolveRef(ref));
    if (!club || !club->RemovePlayer(player))
        return;
    RemoveCheckRows(doubled_, doubledPlayers_, [&](int r) { return r == row; });
    Invalidate();
}

// Looked up by address only: a player the club's editor deleted is gone.
void CWorldCheckDlg::ForgetPlayersGone() {
    const std::unordered_set<const CPlayer*> inSquads = world_->CollectClubPlayers(false);
    RemoveCheckRows(doubled_, doubledPlayers_,
               [&](int r) { return !inSquads.contains(doubledPlayers_[static_cast<size_t>(r)]); });
}

void CWorldCheckDlg::OnControlEvent(const ControlEvent& e) {
    if (e.Is(editRemark_, Reaction::Clicked) || e.Is(remarks_, Reaction::DoubleClicked))
        EditRemarkedClub();
    else if (e.Is(ignore_, Reaction::Clicked))
        IgnoreRemarkType();
    else if (e.Is(search_, Reaction::Clicked))
        SearchDoubledPlayers();
    else if (e.Is(editPlayer_, Reaction::Clicked) || e.Is(doubled_, Reaction::DoubleClicked))
        EditDoubledPlayer();
    else if (e.Is(delete_, Reaction::Clicked))
        DeleteDoubledPlayer();
    else if (e.Is(ok_, Reaction::Clicked))
        EndModal(true);
    if (e)
        Invalidate();
}

