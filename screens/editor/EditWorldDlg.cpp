/*
 * Runs the world editor as a modal dialog over one CWorld. Open points the dialog at the world,
 * installs its own player cache as the global one and runs the modal loop; OnInitDialog then
 * places the controls, shows the federation fields, lists the continents and builds the tree.
 * Control events go through OnControlEvent to handlers that change the world in place and then
 * refill the continent list and rebuild the tree from it, so list rows and tree items follow the
 * world's vectors by index. The four public federation members change only when OK gets past
 * TakeValues.
 */
#include "screens/editor/EditWorldDlg.h"


#include "editor/EditContext.h"
#include "editor/SquadFill.h"
#include "platform/PlayerMessages.h"
#include "platform/Text.h"
#include "screens/editor/WorldCheckDlg.h"
#include "screens/editor/WorldPartTransfer.h"
#include "screens/editor/WorldTreeItem.h"
#include "ui/ControlLook.h"
#include "ui/CrestBitmap.h"
#include "ui/DialogUnits.h"
#include "ui/EditorLook.h"
#include "ui/IntegerExchange.h"
#include "ui/SkinFiles.h"
#include "world/Continent.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"
#include "world/World.h"

namespace {

constexpr const char* kCaption = "edit world";
// The caption band painted across the top is this many dialog units high; OnPaint converts it to
// pixels on each paint.
constexpr int kCaptionBandUnits = 14;
// Each continent row holds its count of nations before the tab and its name after it.
constexpr int kContinentTabStop = 30;  // dialog units
constexpr int kFirstSeasonMonth = 7;
constexpr int kFirstSeasonDay = 15;
// A refused value is told as the dialogs' refusals are.
constexpr uint32_t kEditWorldRefusalFlags = MSG_RED | MSG_OK | MSG_MESSAGE;
constexpr int kRefusalIcon = 1;

// "RB - Jan Smith": the two letters of his position, then his name. A
// position or nation number past the tables (an imported or damaged file)
// has no name: the label leaves it out.
std::string EditWorldPlayerLabel(const CPlayer& p) {
    return PositionCode(p.GetPosition()) + " - " + p.firstName + " " + p.lastName;
}

}  // namespace

CEditWorldDlg::CEditWorldDlg() {
    shorthandLabel_.SetText("shorthand");
    presidentLabel_.SetText("name of the president");
    birthdayLabel_.SetText("birthday");
    startYearLabel_.SetText("starting year");
    treeLabel_.SetText("total structure - world");
    newContinent_.SetText("new");
    editContinent_.SetText("edit");
    deleteContinent_.SetText("delete");
    exportContinent_.SetText("export");
    importContinent_.SetText("import");
    editWorldCup_.SetText("edit world cup");
    editOlympicGames_.SetText("edit olympic games");
    fillUpTeams_.SetText("fill up teams to 12 players");
    searchDoubles_.SetText("search for - doubled players");
    ok_.SetText("OK");
    cancel_.SetText("Cancel");
    continents_.SetTabStops({kContinentTabStop});
    tree_.SetBackground(kEditorBackground);
    // The boxes first, so that what lies on them is painted over them.
    controls_.Add({&federationBox_, &continentsBox_});
    controls_.Add({&shorthandLabel_, &shorthand_, &presidentLabel_, &president_, &birthdayLabel_, &birthday_,
                   &startYearLabel_, &startYear_, &continents_, &newContinent_, &editContinent_, &deleteContinent_,
                   &exportContinent_, &importContinent_, &editWorldCup_, &editOlympicGames_, &fillUpTeams_,
                   &searchDoubles_, &treeLabel_, &tree_, &ok_, &cancel_});
}

// Open clears the global pointer after the run, but if Run leaves by an exception that line is
// skipped; this check keeps g_playerCache from pointing at the destroyed cache_ and leaves alone a
// pointer that another owner installed.
CEditWorldDlg::~CEditWorldDlg() {
    if (g_playerCache == &cache_)
        g_playerCache = nullptr;
}

bool CEditWorldDlg::Open(CWorld& world) {
    world_ = &world;
    // Built from the year stored in the world when the dialog opens; a start year typed here
    // changes only the startYear member and does not move this date while the dialog runs.
    g_gameDate = Date(world.startYear, kFirstSeasonMonth, kFirstSeasonDay);
    cache_ = PlayerCache{};
    // Installed before the modal run so that editors opened from the tree find a cache: the club
    // editor enables its cache buttons only while g_playerCache is set. Emptying it before the run
    // keeps players from an earlier run out of this one.
    g_playerCache = &cache_;
    const bool ok = CurrentModalRunner().Run(*this);
    cache_ = PlayerCache{};
    g_playerCache = nullptr;
    return ok;
}

ModalRecord CEditWorldDlg::Describe() const {
    ModalRecord r;
    r.kind = "edit world";
    r.title = kCaption;
    return r;
}

Control* CEditWorldDlg::ControlById(int id) {
    switch (id) {
    case kShorthand: return &shorthand_;
    case kPresident: return &president_;
    case kStartYear: return &startYear_;
    case kBirthday: return &birthday_;
    case kContinentList: return &continents_;
    case kNewContinent: return &newContinent_;
    case kEditContinent: return &editContinent_;
    case kDeleteContinent: return &deleteContinent_;
    case kExportContinent: return &exportContinent_;
    case kImportContinent: return &importContinent_;
    case kEditWorldCup: return &editWorldCup_;
    case kEditOlympicGames: return &editOlympicGames_;
    case kWorldTree: return &tree_;
    case kFillUpTeams: return &fillUpTeams_;
    case kSearchDoubles: return &searchDoubles_;
    case kOk: return &ok_;
    case kCancel: return &cancel_;
    default: return nullptr;
    }
}

// The order matters: the window gets its size before PlaceControls converts dialog units, and the
// image list is attached before BuildTree inserts items that name their picture by its place in
// that list.
void CEditWorldDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    PlaceControls();
    Bitmap strip;
    LoadBitmapFromFile(kEditorTreeImagesPath, strip);
    images_.Create(strip, kEditorTreeImageSide, kEditorTreeMaskColour);
    tree_.SetImageList(&images_);
    ShowValues();
    FillContinentList();
    BuildTree();
    controls_.FocusFirst();
}

// Called on every paint as well as at start, so the positions are worked out from dialog units
// again each time.
void CEditWorldDlg::PlaceControls() {
    PlaceInDialogUnits(federationBox_, 8, 20, 196, 78);
    PlaceInDialogUnits(shorthandLabel_, 16, 33, 88, 10);
    PlaceInDialogUnits(shorthand_, 106, 31, 60, 13);
    PlaceInDialogUnits(presidentLabel_, 16, 50, 88, 10);
    PlaceInDialogUnits(president_, 106, 48, 90, 13);
    PlaceInDialogUnits(birthdayLabel_, 16, 67, 88, 10);
    PlaceInDialogUnits(birthday_, 106, 65, 90, 13);
    PlaceInDialogUnits(startYearLabel_, 16, 82, 88, 10);
    PlaceInDialogUnits(startYear_, 106, 80, 40, 13);

    PlaceInDialogUnits(continentsBox_, 8, 104, 196, 126);
    PlaceInDialogUnits(continents_, 16, 116, 180, 88);
    // The five continent buttons sit in one row under the list: x runs 16, 52, 88, 124 and 160, so
    // the last ends at 194, inside the list's right edge at 196.
    const int buttonWidth = 34, gap = 2;
    int x = 16;
    for (PushButton* b : {&newContinent_, &editContinent_, &deleteContinent_, &exportContinent_, &importContinent_}) {
        PlaceInDialogUnits(*b, x, 209, buttonWidth, 14);
        x += buttonWidth + gap;
    }
    PlaceInDialogUnits(editWorldCup_, 8, 236, 96, 14);
    PlaceInDialogUnits(editOlympicGames_, 108, 236, 96, 14);
    PlaceInDialogUnits(fillUpTeams_, 8, 254, 196, 14);
    PlaceInDialogUnits(searchDoubles_, 8, 272, 196, 14);

    PlaceInDialogUnits(treeLabel_, 214, 20, 198, 10);
    PlaceInDialogUnits(tree_, 214, 31, 198, 237);
    PlaceInDialogUnits(ok_, 282, 272, 60, 14);
    PlaceInDialogUnits(cancel_, 352, 272, 60, 14);
}

void CEditWorldDlg::ShowValues() {
    shorthand_.SetText(shorthand);
    president_.SetText(president);
    birthday_.SetDate(presidentBirthday);
    WriteInteger(startYear_, startYear);
}

bool CEditWorldDlg::TakeValues() {
    const std::optional<int> year = ReadInteger(startYear_);
    if (!year)
        return false;
    // Refused with a word, not quietly ignored: an OK that kept the old year would be a failure shown as success.
    if (*year < CWorld::kFirstStartYear || *year > CWorld::kLastStartYear) {
        TellPlayer({kCaption,
                    Format("The starting year must lie between %d and %d.", CWorld::kFirstStartYear,
                           CWorld::kLastStartYear),
                    kEditWorldRefusalFlags, kRefusalIcon});
        // Focus and a full selection let the player type the year over at once.
        startYear_.Focus();
        startYear_.SelectAll();
        return false;
    }
    // Reached only with a valid year, so a refused OK leaves all four members as they were, not
    // just the year.
    shorthand = shorthand_.GetText();
    president = president_.GetText();
    presidentBirthday = birthday_.GetDate();
    startYear = *year;
    return true;
}

// Rows follow world_->continents in order, so a selected row's index is also its continent's
// index, which the edit, delete and export handlers rely on. A continent with 12 nations shows 12,
// a tab, then its name.
void CEditWorldDlg::FillContinentList() {
    continents_.Clear();
    for (const auto& c : world_->continents)
        continents_.AddString(std::to_string(c->nations.size()) + "\t" + c->name);
}

// The selected path is read before the items are deleted and handed back to SelectPath once the
// new items exist. Each item's data is its index within its parent's vector or, for a cup, a
// world_tree constant.
void CEditWorldDlg::BuildTree() {
    const std::vector<uint32_t> path = tree_.SelectedPath();
    tree_.DeleteAllItems();
    for (size_t c = 0; c < world_->continents.size(); ++c)
        AddContinentItems(tree_.InsertItem(TreeView::kNone, world_->continents[c]->name, kContinentImage,
                                           static_cast<uint32_t>(c)),
                          c);
    // The two world competitions come after all the continents at the top level.
    tree_.InsertItem(TreeView::kNone, world_->worldCup.name, kCupImage, world_tree::kWorldCup);
    tree_.InsertItem(TreeView::kNone, world_->olympia.name, kCupImage, world_tree::kOlympicGames);
    tree_.SelectPath(path);
}

// Under a continent come its nations in order, then the three fixed cups, then each further cup,
// whose data is kFirstFurtherCup plus its index: the third further cup gets kFirstFurtherCup + 2.
void CEditWorldDlg::AddContinentItems(int item, size_t continent) {
    const CContinent& c = *world_->continents[continent];
    for (size_t n = 0; n < c.nations.size(); ++n)
        AddNationItems(tree_.InsertItem(item, NationName(c.nations[n]->nationNumber), kNationImage, static_cast<uint32_t>(n)),
                       continent, n);
    tree_.InsertItem(item, c.championship.name, kCupImage, world_tree::kChampionship);
    tree_.InsertItem(item, c.superCup.name, kCupImage, world_tree::kSuperCup);
    tree_.InsertItem(item, c.clubCup.name, kCupImage, world_tree::kCupOfCupChampions);
    for (size_t cup = 0; cup < c.clubCups.size(); ++cup)
        tree_.InsertItem(item, c.clubCups[cup]->name, kCupImage,
                         world_tree::kFirstFurtherCup + static_cast<uint32_t>(cup));
}

// Three levels lie below a nation: its leagues, their clubs, and each club's players labelled by
// EditWorldPlayerLabel.
void CEditWorldDlg::AddNationItems(int item, size_t continent, size_t nation) {
    const CNation& n = *world_->continents[continent]->nations[nation];
    for (size_t l = 0; l < n.leagues.size(); ++l) {
        const CLeague& league = *n.leagues[l];
        const int leagueItem = tree_.InsertItem(item, league.name, kLeagueImage, static_cast<uint32_t>(l));
        for (size_t t = 0; t < league.clubs.size(); ++t) {
            const CTeam& team = *league.clubs[t];
            const int teamItem = tree_.InsertItem(leagueItem, team.name, kTeamImage, static_cast<uint32_t>(t));
            for (size_t p = 0; p < team.squad.size(); ++p)
                tree_.InsertItem(teamItem, EditWorldPlayerLabel(*team.squad[p]), kPlayerImage,
                                 static_cast<uint32_t>(p));
        }
    }
    // Only the first kFixedCupCount of the nation's cups get an item; any later cup in the vector
    // does not appear in the tree.
    for (size_t cup = 0; cup < std::min(n.cups.size(), CNation::kFixedCupCount); ++cup)
        tree_.InsertItem(item, n.cups[cup]->name, kCupImage, world_tree::kFirstNationCup + static_cast<uint32_t>(cup));
}

bool CEditWorldDlg::OpenEditorAt(const std::vector<uint32_t>& path) {
    using Kind = WorldTreeItem::Kind;
    // FindWorldTreeItem resolves the path into a kind and pointers to the objects along it. The
    // cases that return true (continent, nation, league, club) tell the right-click handler to
    // refill the list and the tree.
    const WorldTreeItem item = FindWorldTreeItem(*world_, path);
    switch (item.kind) {
    case Kind::None: return false;
    case Kind::Continent: item.continent->Edit(); return true;
    case Kind::Nation: item.nation->Edit(); return true;
    case Kind::League:
        SetNationContext(*item.nation);
        item.league->Edit();
        return true;
    case Kind::Team:
        // The club editor reads these globals: OnNewPlayer gives a new player this nation number
        // and the league's professional flag.
        g_editNationNumber = item.nation->nationNumber;
        g_editLeague = item.league;
        g_editLeagueProfessional = item.league->IsProfessional();
        item.team->Edit();
        return true;
    case Kind::Player: item.player->EditInDialog(); return false;
    case Kind::Cup: OpenCupEditor(item); return false;
    }
    // Reached only for a kind value that the switch does not name.
    return false;
}

// A league's or a national cup's editor works in its nation: the number
// and the league list.
void CEditWorldDlg::SetNationContext(CNation& nation) {
    g_editNationNumber = nation.nationNumber;
    g_editLeagueList = &nation.leagues;
}

// The most specific owner decides: a nation's cup is edited with its nation after the nation
// context is set, a continent's cup with its continent, and any other cup with the whole world.
void CEditWorldDlg::OpenCupEditor(const WorldTreeItem& item) {
    if (item.nation) {
        SetNationContext(*item.nation);
        item.cup->Edit(*item.nation);
    } else if (item.continent) {
        item.cup->Edit(*item.continent);
    } else {
        item.cup->Edit(*world_);
    }
}

void CEditWorldDlg::OnNewContinent() {
    // The world file counts the continents in a byte: a 256th would spoil it.
    if (world_->continents.size() >= CWorld::kMaxListSize)
        return;
    auto continent = std::make_unique<CContinent>();
    // The continent is added only if its editor ends with true; the list and the tree are rebuilt
    // either way.
    if (continent->Edit())
        world_->continents.push_back(std::move(continent));
    FillContinentList();
    BuildTree();
}

void CEditWorldDlg::OnEditContinent() {
    const int row = continents_.Selected();
    // A row beyond the vector is ignored along with no selection, since rows and continents are
    // matched by index.
    if (row == ListBox::kNone || row >= static_cast<int>(world_->continents.size()))
        return;
    world_->continents[static_cast<size_t>(row)]->Edit();
    FillContinentList();
    BuildTree();
    // FillContinentList clears the selection, so the edited row is selected again; editing keeps
    // the vector's order, so that row still holds the same continent.
    continents_.Select(row);
}

void CEditWorldDlg::OnDeleteContinent() {
    const int row = continents_.Selected();
    if (row == ListBox::kNone || row >= static_cast<int>(world_->continents.size()))
        return;
    // The edit context may point into the continent's leagues.
    ResetEditContext();
    // The selected row's index is the continent's index, as FillContinentList keeps the two in
    // step.
    world_->continents.erase(world_->continents.begin() + row);
    FillContinentList();
    BuildTree();
}

void CEditWorldDlg::OnExportContinent() {
    const int row = continents_.Selected();
    if (row == ListBox::kNone || row >= static_cast<int>(world_->continents.size()))
        return;
    ExportContinent(*world_->continents[row]);
}

void CEditWorldDlg::OnImportContinent() {
    // The list and the tree are rebuilt whatever the import did, since it is handed the whole
    // world.
    ImportContinent(*world_);
    FillContinentList();
    BuildTree();
}

// New players change the squads the tree shows, so it is built anew.
void CEditWorldDlg::OnFillUpTeams() {
    FillUpTeams(*world_);
    BuildTree();
}

// The check may delete players and open their clubs' editors.
void CEditWorldDlg::OnSearchDoubles() {
    CWorldCheckDlg check;
    check.Open(*world_);
    BuildTree();
}

// Only a successful TakeValues ends the run, and EndModal's true is what Open returns.
void CEditWorldDlg::OnOK() {
    if (TakeValues())
        EndModal(true);
}

// The right-click branch uses OpenEditorAt's result to decide on a rebuild; the double-click
// branch discards it.
void CEditWorldDlg::OnControlEvent(const ControlEvent& e) {
    if (e.Is(tree_, Reaction::RightClicked)) {
        if (OpenEditorAt(tree_.SelectedPath())) {
            FillContinentList();
            BuildTree();
        }
    } else if (e.Is(tree_, Reaction::DoubleClicked)) {
        OpenEditorAt(tree_.SelectedPath());
    } else if (e.Is(newContinent_, Reaction::Clicked)) {
        OnNewContinent();
    } else if (e.Is(editContinent_, Reaction::Clicked) || e.Is(continents_, Reaction::DoubleClicked)) {
        OnEditContinent();
    } else if (e.Is(deleteContinent_, Reaction::Clicked)) {
        OnDeleteContinent();
    } else if (e.Is(exportContinent_, Reaction::Clicked)) {
        OnExportContinent();
    } else if (e.Is(importContinent_, Reaction::Clicked)) {
        OnImportContinent();
    } else if (e.Is(editWorldCup_, Reaction::Clicked)) {
        // The world cup and olympic editors get the whole world, as OpenCupEditor gives it to the
        // tree's top-level cups.
        world_->worldCup.Edit(*world_);
    } else if (e.Is(editOlympicGames_, Reaction::Clicked)) {
        world_->olympia.Edit(*world_);
    } else if (e.Is(fillUpTeams_, Reaction::Clicked)) {
        OnFillUpTeams();
    } else if (e.Is(searchDoubles_, Reaction::Clicked)) {
        OnSearchDoubles();
    } else if (e.Is(ok_, Reaction::Clicked)) {
        OnOK();
    } else if (e.Is(cancel_, Reaction::Clicked)) {
        EndModal(false);
    }
    // Any event that tests true repaints the whole dialog, including one that no branch above
    // handled.
    if (e)
        Invalidate();
}

// Save and Restore bracket the drawing so that the text settings chosen here do not stay on the
// device context.
void CEditWorldDlg::OnPaint(DeviceContext& dc) {
    PlaceControls();
    const int saved = dc.Save();
    const Rect client = ClientRect();
    dc.FillRect(client, kEditorBackground);
    // The band spans the full client width; the caption inside it is inset 8 dialog units from its
    // left edge.
    const Rect band{client.left, client.top, client.right, DialogUnits::ToPixelsY(kCaptionBandUnits)};
    dc.FillRect(band, kSelectionFill);
    SelectControlText(dc, true);
    dc.SetTextColour(kSelectionText);
    dc.DrawText(kCaption, Rect{band.left + DialogUnits::ToPixelsX(8), band.top, band.right, band.bottom},
                TextLeft | TextVCenter | TextSingleLine);
    dc.FrameRect(client, Brush::Solid(kShadowEdge));
    // The controls are painted last, so they lie over the background and the band.
    controls_.Paint(dc);
    dc.Restore(saved);
}

