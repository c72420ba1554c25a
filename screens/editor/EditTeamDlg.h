#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Date.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/ControlDialog.h"
#include "ui/DatePicker.h"
#include "ui/EditLine.h"
#include "ui/GroupBox.h"
#include "ui/ListBox.h"
#include "ui/PushButton.h"
#include "ui/StaticText.h"
#include "world/Team.h"


// The club's values as the club editor shows them: combo entries as list
// positions, the capital in thousands. CTeam::Edit fills them and takes
// them back on OK.
struct TeamEditValues {
    std::string name;
    int article = 0;
    int foundingYear = 0;
    std::string chiefFirstName, chiefSurname;
    bool cupTeam = false;
    bool mediaTown = false;
    std::string amateurTeamName, shorthand, fansNickname;
    int fanAmount = 0, maxFanAmount = 0;  // 0-6
    int fansMood = 0, financialEnvironment = 0;  // 0-7
    int capitalThousands = 0;
    std::string coachFirstName, coachSurname;
    Date coachBirthday;
    int coachCompetence = 0;  // list position: competence - 1
    int coachAttitude = 0;
    std::string managerFirstName, managerSurname;
    Date managerBirthday;
    int managerCompetence = 0;  // list position: competence - 1
    std::string logoFile;
    uint16_t mapPosition = 0;  // x in the low byte, y in the high; 0 none
    uint32_t homeColour = 0, awayColour = 0;

    bool operator==(const TeamEditValues&) const = default;
};

// The club's fields as the dialog shows them (screens/editor/TeamEdit.cpp).
TeamEditValues TeamEditValuesOf(const CTeam& team);

// "edit team": one club's data, fans, coach, manager, money, crest, place
// on the nation map, jersey colours and squad.
//
//     CEditTeamDlg dlg;
//     dlg.values = ...;   // what CTeam::Edit copies in
//     dlg.SetTeam(&team);
//     if (dlg.Open())
//         ...;            // take dlg.values back
//
// The values reach the club only through the caller on OK. The squad
// buttons, the cache moves and the arena editor act on the club at once and
// stay after Cancel. OK refuses a year of foundation or a capital that is no
// integer and keeps the dialog open. The pictures stand at fixed client
// pixels: the map (or the selected player's card), the jersey swatches, the
// palette and, while a league is edited, the budget line at the foot.
// A runner without a window answers OK with the values as they came.
class CEditTeamDlg : public ControlDialog {
public:
    static constexpr Size kSizeInDialogUnits{510, 345};
    // The template's ids of the controls.
    static constexpr int kName = 1034;
    static constexpr int kArticle = 1035;
    static constexpr int kFoundingYear = 1036;
    static constexpr int kChiefFirstName = 1037;
    static constexpr int kChiefSurname = 1038;
    static constexpr int kCupTeam = 1039;
    static constexpr int kMediaTown = 1040;
    static constexpr int kAmateurTeam = 1041;
    static constexpr int kFansNickname = 1042;
    static constexpr int kFanAmount = 1043;
    static constexpr int kMaxFanAmount = 1044;
    static constexpr int kNewPlayer = 1045;
    static constexpr int kEditPlayer = 1046;
    static constexpr int kDeletePlayer = 1047;
    static constexpr int kSquad = 1048;
    static constexpr int kFansMood = 1049;
    static constexpr int kCoachFirstName = 1050;
    static constexpr int kFinancialEnvironment = 1051;
    static constexpr int kCapital = 1052;
    static constexpr int kCoachSurname = 1053;
    static constexpr int kShorthand = 1054;
    static constexpr int kCoachBirthday = 1055;
    static constexpr int kCoachCompetence = 1056;
    static constexpr int kCoachAttitude = 1057;
    static constexpr int kEditStadium = 1058;
    static constexpr int kLogoFile = 1059;
    static constexpr int kSearchLogo = 1060;
    static constexpr int kManagerFirstName = 1061;
    static constexpr int kManagerSurname = 1062;
    static constexpr int kManagerBirthday = 1063;
    static constexpr int kManagerCompetence = 1064;
    static constexpr int kPlayerPreview = 1065;
    static constexpr int kLocation = 1066;
    static constexpr int kRandomPlayer = 1067;
    static constexpr int kToCache = 1068;
    static constexpr int kFromCache = 1069;
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    // The pictures in client pixels; a click counts strictly inside.
    static constexpr Rect kMapFrame{320, 270, 470, 420};
    static constexpr Rect kPaletteFrame{499, 339, 680, 400};
    static constexpr Rect kHomeSwatch{540, 300, 560, 319};
    static constexpr Rect kAwaySwatch{620, 300, 639, 319};
    static constexpr Rect kSwatchArea{539, 299, 640, 321};
    enum EditedColour : uint8_t { kHome = 0, kAway = 1 };

    CEditTeamDlg();

    // The club the squad buttons work on; set before Open.
    void SetTeam(CTeam* team) { team_ = team; }
    // True on OK, with `values` as the controls left them.
    bool Open();

    TeamEditValues values;

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnMouseMove(unsigned flags, Point p) override;
    // Enter presses the focused button, else OK.
    void OnOK() override;

    // The controls by their template ids; null for another id.
    Control* ControlById(int id);
    EditLine& NameLine() { return name_; }
    const EditLine& NameLine() const { return name_; }
    ListBox& SquadList() { return squad_; }
    const ListBox& SquadList() const { return squad_; }
    // What a script clicks to open a player and to end the dialog.
    const PushButton& EditButton() const { return editPlayer_; }
    const PushButton& OkButton() const { return ok_; }
    const PushButton& CancelButton() const { return cancel_; }
    // The squad player a list row shows; null for no row.
    CPlayer* PlayerAtRow(int row) const;
    bool ShowsMap() const { return showsMap_; }
    EditedColour Edited() const { return edited_; }
    // The budget line as last drawn; empty without a league.
    const std::string& BudgetLine() const { return budgetLine_; }
    int32_t LastBudget() const { return lastBudget_; }

private:
    // The pieces of the picture a handler paints again; the handlers
    // below give back those they changed.
    enum Pieces : unsigned {
        kNothing = 0,
        kMapOrCard = 1u << 0,
        kJerseys = 1u << 1,
        kBudget = 1u << 2,
        kControls = 1u << 3,
    };

    void PlaceControls();
    void PlaceHeaders();
    void ShowValues();
    // False, with the refusal told, when a number field holds no integer.
    bool TakeControls();
    unsigned TakeOk();
    void OnControlEvent(const ControlEvent& e) override;
    // The map, swatch and palette clicks.
    unsigned ClickPicture(Point p);

    // The squad (EditTeamSquad.cpp).
    void FillSquadList();
    unsigned SelectPlayerRow(int row);
    void ShowCard();
    unsigned OnNewPlayer();
    unsigned OnEditPlayer();
    unsigned OnDeletePlayer();
    unsigned OnRandomPlayer();
    unsigned OnToCache();
    unsigned OnFromCache();
    unsigned OnEditStadium();
    unsigned OnSearchLogo();
    void EnableCacheButtons();

    // The pictures (EditTeamDlgPaint.cpp).
    void LoadMap();
    void ShowMap();
    void UpdateBudget();
    // Paints the pieces on the surface at once, without a whole paint.
    void Repaint(unsigned pieces);
    void PaintWhole(DeviceContext& dc);
    void PaintControls(DeviceContext& dc);
    // Where a combo's list lies dropped; empty while none is.
    Rect DroppedArea() const;
    void DrawMapOrCard(DeviceContext& dc) const;
    void DrawMap(DeviceContext& dc) const;
    void DrawPlayerCard(DeviceContext& dc) const;
    void DrawPalette(DeviceContext& dc) const;
    void DrawJerseys(DeviceContext& dc) const;
    void DrawBudgetLine(DeviceContext& dc) const;

    CTeam* team_ = nullptr;
    bool confirmed_ = false;
    Bitmap map_;
    Size mapSize_;
    bool showsMap_ = true;
    EditedColour edited_ = kHome;
    int32_t lastBudget_ = 0;
    std::string budgetLine_;
    std::vector<uint8_t> rowPlayers_;  // squad index of each list row
    CPlayer* cardPlayer_ = nullptr;    // the edited player shown, whichever row he moved to
    Rect droppedArea_;  // a list dropped as the controls were last painted

    GroupBox coachBox_, managerBox_;
    StaticText nameLabel_, articleLabel_, yearLabel_, chiefFirstLabel_, chiefLastLabel_, amateurLabel_;
    StaticText shorthandLabel_, nicknameLabel_, fanAmountLabel_, maxFansLabel_, moodLabel_, financeLabel_;
    StaticText capitalLabel_, thousandsLabel_, logoLabel_;
    StaticText coachFirstLabel_, coachLastLabel_, coachBirthdayLabel_, coachCompetenceLabel_, coachAttitudeLabel_;
    StaticText managerFirstLabel_, managerLastLabel_, managerBirthdayLabel_, managerCompetenceLabel_;
    StaticText playerPreview_, location_;
    std::array<StaticText, 6> headers_;
    EditLine name_, year_, chiefFirst_, chiefLast_, amateur_, shorthand_, nickname_, capital_, logo_;
    EditLine coachFirst_, coachLast_, managerFirst_, managerLast_;
    ComboBox article_, fanAmount_, maxFans_, mood_, finance_, coachCompetence_, coachAttitude_, managerCompetence_;
    CheckBox cupTeam_, mediaTown_;
    DatePicker coachBirthday_, managerBirthday_;
    ListBox squad_;
    PushButton newPlayer_, editPlayer_, deletePlayer_, randomPlayer_, toCache_, fromCache_;
    PushButton editStadium_, searchLogo_, ok_, cancel_;
};

// A list row of the squad: position codes, strength class, talent mark,
// shirt number, nation code and name, between tabs.
std::string SquadRowText(const CPlayer& player);
// Squad indices in the list's order: by regular position, goalkeepers
// first, the squad's order kept within a position.
std::vector<uint8_t> SquadDisplayOrder(const PlayerList& squad);
// The palette's colour under a point strictly inside its frame.
uint32_t PaletteColourAt(Point p);
