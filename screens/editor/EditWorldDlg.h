#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/PlayerCache.h"
#include "platform/Date.h"
#include "ui/ControlDialog.h"
#include "ui/DatePicker.h"
#include "ui/EditLine.h"
#include "ui/GroupBox.h"
#include "ui/ImageList.h"
#include "ui/ListBox.h"
#include "ui/PushButton.h"
#include "ui/StaticText.h"
#include "ui/TreeView.h"

class CNation;
class CWorld;
struct WorldTreeItem;

// "edit world", the root of the game-data editor: the world federation's
// shorthand and president, the start year, the continents (a list with
// "new", "edit", "delete", "export" and "import" through the files of
// "Export\"), the editors of the world cup and the olympic games, and the
// whole world as a tree (screens/editor/WorldTreeItem.h), from which the editor of
// every continent, nation, league, club, player and cup opens: a right
// click opens the selected item's editor and builds list and tree anew
// (not after a cup's or a player's), a double click on an item without
// children opens it and leaves them. A league's, a national cup's and a
// club's editor get their place in the edit context first. "fill up teams
// to 12 players" gives thin squads random players, "search for - doubled
// players" runs the world check. OK refuses a start year outside the years
// a world may start in with a warning, and the dialog stays open.
//
// CWorld::Edit copies the federation's values in, runs Open and takes them
// back on OK. While the dialog runs it owns the player cache
// (g_playerCache); players left in it are gone when it closes.
class CEditWorldDlg : public ControlDialog {
public:
    static constexpr Size kSizeInDialogUnits{420, 292};
    // The template's ids of the controls.
    static constexpr int kShorthand = 1146;
    static constexpr int kPresident = 1147;
    static constexpr int kStartYear = 1148;
    static constexpr int kBirthday = 1157;
    static constexpr int kContinentList = 1189;
    static constexpr int kNewContinent = 1190;
    static constexpr int kEditContinent = 1191;
    static constexpr int kDeleteContinent = 1192;
    static constexpr int kExportContinent = 1193;
    static constexpr int kImportContinent = 1194;
    static constexpr int kEditWorldCup = 1195;
    static constexpr int kEditOlympicGames = 1196;
    static constexpr int kWorldTree = 1197;
    static constexpr int kFillUpTeams = 1198;
    static constexpr int kSearchDoubles = 1199;
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    // The pictures of the items, by their place in the image list.
    enum TreeImage { kContinentImage, kNationImage, kLeagueImage, kTeamImage, kPlayerImage, kCupImage };

    CEditWorldDlg();
    ~CEditWorldDlg() override;
    CEditWorldDlg(const CEditWorldDlg&) = delete;
    CEditWorldDlg& operator=(const CEditWorldDlg&) = delete;

    // Sets the game date to 15 July of the world's start year, so that the
    // ages shown are those at the start of the first season, and runs the
    // dialog; true unless it ended with Cancel.
    bool Open(CWorld& world);

    // The values CWorld::Edit copies in and takes back.
    std::string shorthand;
    std::string president;
    Date presidentBirthday;
    int startYear = 0;

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer&) override {}

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    // Enter ends the dialog as "OK" does.
    void OnOK() override;

    // The controls by their template ids; null for another id.
    Control* ControlById(int id);
    const Control* ControlById(int id) const { return const_cast<CEditWorldDlg*>(this)->ControlById(id); }
    TreeView& Tree() { return tree_; }
    const TreeView& Tree() const { return tree_; }
    ListBox& ContinentList() { return continents_; }

private:
    void PlaceControls();
    void ShowValues();
    // False, with the dialog left open, when the start year is no number.
    bool TakeValues();
    void FillContinentList();
    // Builds the tree anew and selects the item of the same path again.
    void BuildTree();
    void AddContinentItems(int item, size_t continent);
    void AddNationItems(int item, size_t continent, size_t nation);
    // Opens the editor of the item at the path; false when it was a player's
    // or a cup's, after which list and tree stay as they are.
    bool OpenEditorAt(const std::vector<uint32_t>& path);
    void SetNationContext(CNation& nation);
    void OpenCupEditor(const WorldTreeItem& item);
    void OnNewContinent();
    void OnEditContinent();
    void OnDeleteContinent();
    void OnExportContinent();
    void OnImportContinent();
    void OnFillUpTeams();
    void OnSearchDoubles();
    void OnControlEvent(const ControlEvent& e) override;

    CWorld* world_ = nullptr;
    PlayerCache cache_;
    ImageList images_;

    GroupBox federationBox_, continentsBox_;
    StaticText shorthandLabel_, presidentLabel_, birthdayLabel_, startYearLabel_, treeLabel_;
    EditLine shorthand_, president_, startYear_;
    DatePicker birthday_;
    ListBox continents_;
    PushButton newContinent_, editContinent_, deleteContinent_, exportContinent_, importContinent_;
    PushButton editWorldCup_, editOlympicGames_, fillUpTeams_, searchDoubles_, ok_, cancel_;
    TreeView tree_;
};
