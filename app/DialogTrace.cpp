#include "app/DialogTrace.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/CareerDialogTrace.h"
#include "app/SoundOptionsDlg.h"
#include "screens/shell/ChangeValueDlg.h"
#include "screens/money/LoanDlg.h"
#include "screens/shell/FileBrowserDlg.h"
#include "screens/career/CoachingSkillDlg.h"
#include "screens/editor/EditContinentDlg.h"
#include "screens/editor/EditCupDlg.h"
#include "screens/editor/EditLeagueDlg.h"
#include "screens/editor/EditWorldDlg.h"
#include "screens/editor/EditNationDlg.h"
#include "screens/editor/EditTeamDlg.h"
#include "screens/editor/EditPlayerDlg.h"
#include "screens/editor/EditPersonDlg.h"
#include "screens/shell/GameOptionsDlg.h"
#include "screens/squad/HospitalDlg.h"
#include "screens/career/JobOfferDlg.h"
#include "screens/statistics/NationInfoDlg.h"
#include "screens/squad/PlayerCardDlg.h"
#include "screens/editor/LeagueMap.h"
#include "screens/career/PropertyDlg.h"
#include "screens/statistics/SeasonHonoursDlg.h"
#include "screens/career/SkillLevelsDlg.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Property.h"

namespace {

// "points S L P P P P P P options x,y ...": while the skill levels dialog
// distributes the group points, the line under the groups, the points left
// and the six values as they stand; while it runs in either mode, the
// centres of its twelve option buttons on the screen (the distribution's
// plus and minus of each group), an option it does not show as -1,-1;
// else "-" for each.
void WriteSkillLevels(std::ostream& out, const ModalDialog* shown) {
    const auto* dlg = dynamic_cast<const CSkillLevelsDlg*>(shown);
    out << " points";
    if (dlg && !dlg->LevelMode()) {
        std::string label = dlg->PointsLeftLabel();
        std::replace(label.begin(), label.end(), ' ', '-');
        out << ' ' << label << ' ' << dlg->PointsLeft();
        for (const int value : dlg->Values())
            out << ' ' << value;
    } else {
        out << " -";
    }
    out << " options";
    if (!dlg) {
        out << " -";
        return;
    }
    for (const Rect& r : dlg->PaintedLayout().options) {
        const Point c = r.IsEmpty() ? Point{-1, -1} : dlg->ClientToScreen(r.Center());
        out << ' ' << c.x << ',' << c.y;
    }
}

// "offers x,y x,y x,y x,y": while the job offers dialog runs, the centres
// of its three rows on the screen (a row it does not show as -1,-1) and of
// its accept button; else "-".
void WriteJobOffers(std::ostream& out, const ModalDialog* shown) {
    const auto* dlg = dynamic_cast<const CJobOfferDlg*>(shown);
    out << " offers";
    if (!dlg) {
        out << " -";
        return;
    }
    const JobOfferLayout& layout = dlg->PaintedLayout();
    for (int row = 0; row < CJobOfferDlg::kShownOffers; ++row) {
        const Rect& r = layout.rows[static_cast<size_t>(row)];
        const Point c = row >= dlg->ShownOffers() || r.IsEmpty() ? Point{-1, -1} : dlg->ClientToScreen(r.Center());
        out << ' ' << c.x << ',' << c.y;
    }
    const Point accept = dlg->ClientToScreen(layout.accept.Center());
    out << ' ' << accept.x << ',' << accept.y;
}

// "honours x,y x,y x,y ok x,y": while the season honours run, the centres
// on the screen of the three players' cards and of the OK square; else
// "-" for both.
void WriteSeasonHonours(std::ostream& out, const ModalDialog* shown) {
    const auto* dlg = dynamic_cast<const CSeasonHonoursDlg*>(shown);
    if (!dlg) {
        out << " honours - ok -";
        return;
    }
    const SeasonHonoursLayout& l = dlg->PaintedLayout();
    out << " honours";
    for (const Rect& card : l.cards) {
        const Point c = dlg->ClientToScreen(card.Center());
        out << ' ' << c.x << ',' << c.y;
    }
    const Point ok = dlg->ClientToScreen(l.ok.Center());
    out << " ok " << ok.x << ',' << ok.y;
}

// "hospital-lines x,y ... hospital-visit x,y A": while the hospital runs,
// the centres of its ten lines on the screen (-1,-1 for a line without a
// patient) and of its "visit player" button, and whether a visit is
// allowed (1) or the button grey (0); else "-" for each.
void WriteHospital(std::ostream& out, const ModalDialog* shown) {
    const auto* dlg = dynamic_cast<const CHospitalDlg*>(shown);
    if (!dlg) {
        out << " hospital-lines - hospital-visit - -";
        return;
    }
    const HospitalLayout& layout = dlg->PaintedLayout();
    out << " hospital-lines";
    for (int line = 0; line < CHospitalDlg::kLines; ++line) {
        const bool shows = dlg->TopIndex() + line < dlg->PatientCount();
        const Point c = shows ? dlg->ClientToScreen(layout.lines[static_cast<size_t>(line)].Center()) : Point{-1, -1};
        out << ' ' << c.x << ',' << c.y;
    }
    const Point visit = dlg->ClientToScreen(layout.visit.Center());
    out << " hospital-visit " << visit.x << ',' << visit.y << ' ' << (dlg->VisitAllowed() ? 1 : 0);
}

// "property-digits D D D D D D D property-amount A property-selected S
// property-value V property-bar L T R B property-buttons x,y x,y x,y x,y
// x,y": while the property dialog runs, the digits its balance boxes show,
// the chosen amount, the selected slot (-1 for none) and the value of its
// item (0 for none), the bar's rectangle on the screen and the centres of
// "use" / "don't use", "sell", "buy", increase and decrease; else "-" for
// each.
void WriteProperty(std::ostream& out, const ModalDialog* shown) {
    const auto* dlg = dynamic_cast<const CPropertyDlg*>(shown);
    if (!dlg) {
        out << " property-digits - property-amount - property-selected - property-value - property-bar -"
               " property-buttons -";
        return;
    }
    out << " property-digits";
    for (const std::string& digit : dlg->BalanceDigits())
        out << ' ' << digit;
    const CProperty* item = dlg->GetItemAt(dlg->SelectedSlot());
    out << " property-amount " << dlg->Amount() << " property-selected " << dlg->SelectedSlot()
        << " property-value " << (item ? item->GetValue() : 0);
    const PropertyLayout& l = dlg->PaintedLayout();
    const Point barTopLeft = dlg->ClientToScreen(l.bar.TopLeft());
    out << " property-bar " << barTopLeft.x << ' ' << barTopLeft.y << ' ' << barTopLeft.x + l.bar.Width() << ' '
        << barTopLeft.y + l.bar.Height() << " property-buttons";
    for (const Rect* r : {&l.use, &l.sell, &l.buy, &l.increase, &l.decrease}) {
        const Point c = dlg->ClientToScreen(r->Center());
        out << ' ' << c.x << ',' << c.y;
    }
}

// "card I": while the coaching skill dialog runs, the place of the skill on
// its card among the manager's skills (-1 for none of his), else "-";
// "coaching L P P P P P P skills N": his coaching level, his six group
// points and how many skills he holds.
void WriteCoaching(std::ostream& out, const ModalDialog* shown) {
    const CManager& m = g_manager;
    out << " card ";
    if (const auto* dlg = dynamic_cast<const CCoachingSkillDlg*>(shown)) {
        const auto mine = std::find_if(m.coachingSkills.begin(), m.coachingSkills.end(),
                                       [dlg](const auto& skill) { return skill.get() == dlg->Skill(); });
        out << (mine == m.coachingSkills.end() ? -1 : mine - m.coachingSkills.begin());
    } else {
        out << '-';
    }
    out << " coaching " << static_cast<int>(m.coachingLevel);
    for (const uint8_t points : m.skillGroupPoints)
        out << ' ' << static_cast<int>(points);
    out << " skills " << m.coachingSkills.size();
}

// "use-rows x,y x,y x,y x,y use-button x,y results N information x,y
// used B": while the coaching skill dialog plays a skill, the centres on
// the screen of its four candidate rows (-1,-1 for a row without a
// player), of its use button, how many result boxes its steps have
// filled, the centre of the first row's "information" and whether the
// skill is used; else "-" for each.
void WriteSkillUse(std::ostream& out, const ModalDialog* shown) {
    const auto* dlg = dynamic_cast<const CCoachingSkillDlg*>(shown);
    if (!dlg || !dlg->IsUseMode()) {
        out << " use-rows - use-button - results - information - used -";
        return;
    }
    const CoachingSkillLayout& l = dlg->PaintedLayout();
    out << " use-rows";
    for (int row = 0; row < CCoachingSkillDlg::kRows; ++row) {
        const bool shows = dlg->FirstRow() + row < static_cast<int>(dlg->Candidates().size());
        const Point c = shows ? dlg->ClientToScreen(l.rows[static_cast<size_t>(row)].Center()) : Point{-1, -1};
        out << ' ' << c.x << ',' << c.y;
    }
    const Point use = dlg->ClientToScreen(l.use.Center());
    out << " use-button " << use.x << ',' << use.y << " results " << dlg->FilledResults();
    const Point information = dlg->ClientToScreen(l.information[0].Center());
    out << " information " << information.x << ',' << information.y << " used " << (dlg->UseFinished() ? 1 : 0);
}

// "entry V plus x,y ... minus x,y ...": while the value entry is open, its
// value and the centres of the "+" and "-" of its columns from 10^8 down
// (-1,-1 where a column has none); else "-".
void WriteValueEntry(std::ostream& out, const ModalDialog* shown) {
    const auto* entry = dynamic_cast<const CChangeValueDlg*>(shown);
    if (!entry) {
        out << " entry -";
        return;
    }
    out << " entry " << entry->value;
    const ChangeValueLayout& l = entry->PaintedLayout();
    for (const auto& [name, rects] : {std::pair{" plus", &l.plus}, std::pair{" minus", &l.minus}}) {
        out << name;
        for (const Rect& r : *rects) {
            const Point c = r.IsEmpty() ? Point{-1, -1} : entry->ClientToScreen(r.Center());
            out << ' ' << c.x << ',' << c.y;
        }
    }
}

// "loan-list N F x,y": while the credits or investments dialog is open, the
// entries its list holds, the first it shows and the centre of the list on
// the screen; else "- - -".
void WriteLoanList(std::ostream& out, const ModalDialog* shown) {
    const auto* dlg = dynamic_cast<const CLoanDlg*>(shown);
    if (!dlg) {
        out << " loan-list - - -";
        return;
    }
    const Point c = dlg->ClientToScreen(dlg->PaintedLayout().list.Center());
    out << " loan-list " << dlg->EntryCount() << ' ' << dlg->FirstRow() << ' ' << c.x << ',' << c.y;
}

// "card-player M F": while a player's card is open, his motivation and
// fitness; else "- -".
void WritePlayerCard(std::ostream& out, const ModalDialog* shown) {
    const auto* card = dynamic_cast<const CPlayerCardDlg*>(shown);
    const CPlayer* player = card ? card->Player() : nullptr;
    if (!player) {
        out << " card-player - -";
        return;
    }
    out << " card-player " << static_cast<int>(player->motivation) << ' ' << static_cast<int>(player->fitness);
}

// "options-ok x,y options-cancel x,y options-speed x,y R P": while the game options
// run, the centres on the screen of the OK and cancel pictures and of the
// "speed" slider's thumb, the screen x of the slider's right end and its
// position; else "-".
void WriteGameOptions(std::ostream& out, const ModalDialog* shown) {
    const auto* dlg = dynamic_cast<const CGameOptionsDlg*>(shown);
    if (!dlg) {
        out << " options-ok - options-cancel - options-speed - - -";
        return;
    }
    const TrackBar& speed = dlg->DaySpeedBar();
    const Point ok = dlg->ClientToScreen(dlg->OkPicture().Center());
    const Point cancel = dlg->ClientToScreen(dlg->CancelPicture().Center());
    const Point thumb = dlg->ClientToScreen(speed.ThumbRect().Center());
    const Point end = dlg->ClientToScreen(Point{speed.XOfPos(speed.RangeMax()), 0});
    out << " options-ok " << ok.x << ',' << ok.y << " options-cancel " << cancel.x << ',' << cancel.y
        << " options-speed " << thumb.x << ',' << thumb.y << ' ' << end.x << ' ' << speed.GetPos();
}

// "nation-trophies C W nation-cups x,y x,y x,y x,y nation-participants N T
// nation-list x,y nation-ok x,y": while the nation information runs, the
// trophies its last paint gave the champion and the cup winner, the
// centres on the screen of its four cup rows (-1,-1 for a row without a
// cup), how many participants the listed cup has and the top one shown,
// the centre of the participants' list and of the OK square; else "-"
// for each.
void WriteNationInfo(std::ostream& out, const ModalDialog* shown) {
    const auto* dlg = dynamic_cast<const CNationInfoDlg*>(shown);
    if (!dlg) {
        out << " nation-trophies - - nation-cups - nation-participants - - nation-list - nation-ok -";
        return;
    }
    const NationInfoLayout& l = dlg->PaintedLayout();
    out << " nation-trophies " << dlg->PaintedTrophies()[0] << ' ' << dlg->PaintedTrophies()[1] << " nation-cups";
    for (int row = 1; row <= CNationInfoDlg::kCupRows; ++row) {
        const bool cup = dlg->CupAt(dlg->CupsTop() + row - 1) != nullptr;
        const Point c = cup ? dlg->ClientToScreen(l.cups.Row(row, l.h).Center()) : Point{-1, -1};
        out << ' ' << c.x << ',' << c.y;
    }
    const Point list = dlg->ClientToScreen(l.participants.box.Center());
    const Point ok = dlg->ClientToScreen(l.ok.Center());
    out << " nation-participants " << dlg->Participants().size() << ' ' << dlg->ParticipantsTop() << " nation-list "
        << list.x << ',' << list.y << " nation-ok " << ok.x << ',' << ok.y;
}

// "browser-ok x,y": while the file browser runs, the centre on the screen
// of its OK picture, which asks before a file is written over (Enter does
// not); else "-".
void WriteFileBrowser(std::ostream& out, const ModalDialog* shown) {
    const auto* dlg = dynamic_cast<const CFileBrowserDlg*>(shown);
    if (!dlg) {
        out << " browser-ok -";
        return;
    }
    const Point ok = dlg->ClientToScreen(dlg->PaintedLayout().ok.Center());
    out << " browser-ok " << ok.x << ',' << ok.y;
}

// "sound-ok x,y sound-cancel x,y sound-transfer x,y sound-row x,y
// sound-remove x,y sound-playlist N": while the sound options run, the
// centres on the screen of the OK and cancel pictures, of "transfer all"
// ("clear all"), of the playlist's first row and of the remove button, and
// the titles in the playlist; else "-" for each.
void WriteSoundOptions(std::ostream& out, const ModalDialog* shown) {
    const auto* dlg = dynamic_cast<const CSoundOptionsDlg*>(shown);
    if (!dlg) {
        out << " sound-ok - sound-cancel - sound-transfer - sound-row - sound-remove - sound-playlist -";
        return;
    }
    const SoundOptionsLayout& l = dlg->PaintedLayout();
    const std::pair<const char*, Rect> parts[] = {
        {"sound-ok", l.ok},
        {"sound-cancel", l.cancel},
        {"sound-transfer", l.transferAll},
        {"sound-row", l.Row(SoundTitleLists::kPlaylist, 0)},
        {"sound-remove", l.remove},
    };
    for (const auto& [word, r] : parts) {
        const Point c = dlg->ClientToScreen(r.Center());
        out << ' ' << word << ' ' << c.x << ',' << c.y;
    }
    out << " sound-playlist " << dlg->Titles().playlist.size();
}

// "world-editor x,y x,y x,y P": while the world editor runs, the centres
// on the screen of its OK and Cancel buttons and of the tree's selected
// item (the first item while none is selected), and the selected item's
// path with dots between its values; else "-".
void WriteWorldEditor(std::ostream& out, const ModalDialog* shown) {
    const auto* editor = dynamic_cast<const CEditWorldDlg*>(shown);
    out << " world-editor";
    if (!editor) {
        out << " -";
        return;
    }
    const CEditWorldDlg& dlg = *editor;
    const TreeView& tree = dlg.Tree();
    const int item = tree.Selected() != TreeView::kNone ? tree.Selected()
                     : tree.Count() > 0                 ? tree.Children(TreeView::kNone).front()
                                                        : TreeView::kNone;
    const Rect itemRect = item == TreeView::kNone ? Rect{} : tree.ItemRect(item);
    for (const Rect& r : {dlg.ControlById(CEditWorldDlg::kOk)->GetRect(),
                          dlg.ControlById(CEditWorldDlg::kCancel)->GetRect(), itemRect}) {
        const Point c = r.IsEmpty() ? Point{-1, -1} : dlg.ClientToScreen(r.Center());
        out << ' ' << c.x << ',' << c.y;
    }
    const std::vector<uint32_t> path = tree.SelectedPath();
    out << ' ';
    for (size_t i = 0; i < path.size(); ++i)
        out << (i ? "." : "") << path[i];
    if (path.empty())
        out << '-';
}

// "team-name x,y NAME team-rows N team-selected R team-row x,y team-edit
// x,y team-ok x,y team-cancel x,y": while the club editor runs, the centre
// on the screen of its name line and the name it holds (blanks as "_"),
// the squad's rows, the selected row (-1 none), the centre of the first
// row shown and of "edit", OK and Cancel; else "-" for each.
void WriteTeamEditor(std::ostream& out, const ModalDialog* shown) {
    const auto* dlg = dynamic_cast<const CEditTeamDlg*>(shown);
    if (!dlg) {
        out << " team-name - - team-rows - team-selected - team-row - team-edit - team-ok - team-cancel -";
        return;
    }
    const auto centre = [dlg](const Rect& r) {
        const Point c = dlg->ClientToScreen(r.Center());
        return std::to_string(c.x) + ',' + std::to_string(c.y);
    };
    std::string name = dlg->NameLine().GetText();
    std::replace(name.begin(), name.end(), ' ', '_');
    const ListBox& squad = dlg->SquadList();
    out << " team-name " << centre(dlg->NameLine().GetRect()) << ' ' << (name.empty() ? "-" : name) << " team-rows "
        << squad.Count() << " team-selected " << squad.Selected() << " team-row "
        << (squad.Count() > 0 ? centre(squad.RowRect(squad.TopRow())) : "-") << " team-edit "
        << centre(dlg->EditButton().GetRect()) << " team-ok "
        << centre(dlg->OkButton().GetRect()) << " team-cancel "
        << centre(dlg->CancelButton().GetRect());
}

// "edit-player-height x,y T edit-player-ok x,y": while the player editor
// runs, the centre of its height line on the screen and the line's text,
// and the centre of its OK button; else "-" for each.
void WriteEditPlayer(std::ostream& out, const ModalDialog* shown) {
    const auto* dlg = dynamic_cast<const CEditPlayerDlg*>(shown);
    if (!dlg) {
        out << " edit-player-height - - edit-player-ok -";
        return;
    }
    const Point height = dlg->ClientToScreen(dlg->HeightEdit().GetRect().Center());
    const Point ok = dlg->ClientToScreen(dlg->OkButton().GetRect().Center());
    std::string text = dlg->HeightEdit().GetText();
    std::replace(text.begin(), text.end(), ' ', '_');
    out << " edit-player-height " << height.x << ',' << height.y << ' ' << (text.empty() ? "-" : text)
        << " edit-player-ok " << ok.x << ',' << ok.y;
}

// "nation-editor x,y x,y x,y x,y N": while the nation editor runs, the
// centres on the screen of its OK and Cancel buttons, of "edit national
// cup" and of the first league row shown (-1,-1 without one), and the
// number of league rows; else "-".
void WriteNationEditor(std::ostream& out, const ModalDialog* shown) {
    const auto* editor = dynamic_cast<const CEditNationDlg*>(shown);
    out << " nation-editor";
    if (!editor) {
        out << " -";
        return;
    }
    const CEditNationDlg& dlg = *editor;
    const ListBox& leagues = dlg.LeagueList();
    const Rect row = leagues.Count() > 0 ? leagues.RowRect(leagues.TopRow()) : Rect{};
    for (const Rect& r : {dlg.ControlById(CEditNationDlg::kOk)->GetRect(),
                          dlg.ControlById(CEditNationDlg::kCancel)->GetRect(),
                          dlg.ControlById(CEditNationDlg::kEditNationalCup)->GetRect(), row}) {
        const Point c = r.IsEmpty() ? Point{-1, -1} : dlg.ClientToScreen(r.Center());
        out << ' ' << c.x << ',' << c.y;
    }
    out << ' ' << leagues.Count();
}

// "league-name x,y NAME league-map x,y league-area L,T,R,B league-rows N
// league-row x,y league-export x,y league-import x,y league-ok x,y": while
// the league editor runs, the centre on the screen of its name line and
// the name it holds (blanks as "_"), the map's top-left corner on the
// screen (a map point adds to it), the area as the dialog holds it, the
// club list's rows, the centre of its first row shown ("-" without one)
// and of "export", "import" and OK; else "-" for each.
void WriteLeagueEditor(std::ostream& out, const ModalDialog* shown) {
    const auto* dlg = dynamic_cast<const CEditLeagueDlg*>(shown);
    if (!dlg) {
        out << " league-name - - league-map - league-area - league-rows - league-row - league-export - league-import"
               " - league-ok -";
        return;
    }
    const auto at = [dlg](Point p) {
        const Point s = dlg->ClientToScreen(p);
        return std::to_string(s.x) + ',' + std::to_string(s.y);
    };
    const auto centre = [dlg, at](int id) { return at(dlg->ControlById(id)->GetRect().Center()); };
    std::string name = dlg->NameLine().GetText();
    std::replace(name.begin(), name.end(), ' ', '_');
    const Rect& area = dlg->values.area;
    const ListBox& teams = dlg->TeamList();
    const std::string firstRow = teams.Count() > 0 ? at(teams.RowRect(teams.TopRow()).Center()) : "-";
    out << " league-name " << centre(CEditLeagueDlg::kName) << ' ' << (name.empty() ? "-" : name) << " league-map "
        << at(g_editMapRect.TopLeft()) << " league-area " << area.left << ',' << area.top << ',' << area.right << ','
        << area.bottom << " league-rows " << teams.Count() << " league-row " << firstRow << " league-export "
        << centre(CEditLeagueDlg::kExportTeam) << " league-import " << centre(CEditLeagueDlg::kImportTeam)
        << " league-ok " << centre(CEditLeagueDlg::kOk);
}

// "person M x,y x,y x,y": while the person editor runs, its mode and the
// centres on the screen of its name line, OK and Cancel; else "-".
void WritePersonEditor(std::ostream& out, const ModalDialog* shown) {
    const auto* dlg = dynamic_cast<const CEditPersonDlg*>(shown);
    out << " person";
    if (!dlg) {
        out << " -";
        return;
    }
    out << ' ' << dlg->mode;
    for (const int id : {CEditPersonDlg::kName, CEditPersonDlg::kOk, CEditPersonDlg::kCancel}) {
        const Point c = dlg->ClientToScreen(dlg->ControlById(id)->GetRect().Center());
        out << ' ' << c.x << ',' << c.y;
    }
}

// "cup-editor x,y x,y x,y N": while the cup editor runs, the centres on
// the screen of OK, of the places list's "plus 1" and of its first row (-1,-1
// without one), and the cup's places over all sources; else "-".
void WriteCupEditor(std::ostream& out, const ModalDialog* shown) {
    const auto* dlg = dynamic_cast<const CEditCupDlg*>(shown);
    out << " cup-editor";
    if (!dlg) {
        out << " -";
        return;
    }
    const auto& places = static_cast<const ListBox&>(*dlg->ControlById(CEditCupDlg::kPlaces));
    const Rect firstRow = places.Count() > 0 ? places.RowRect(places.TopRow()) : Rect{};
    for (const Rect& r : {dlg->ControlById(CEditCupDlg::kOk)->GetRect(),
                          dlg->ControlById(CEditCupDlg::kPlacesPlus)->GetRect(), firstRow}) {
        const Point c = r.IsEmpty() ? Point{-1, -1} : dlg->ClientToScreen(r.Center());
        out << ' ' << c.x << ',' << c.y;
    }
    out << ' ' << dlg->TotalPlaces();
}

// "continent-editor x,y x,y": while the continent editor runs, the centres
// on the screen of its OK and Cancel buttons; else "-".
void WriteContinentEditor(std::ostream& out, const ModalDialog* shown) {
    const auto* dlg = dynamic_cast<const CEditContinentDlg*>(shown);
    out << " continent-editor";
    if (!dlg) {
        out << " -";
        return;
    }
    for (const int id : {CEditContinentDlg::kOk, CEditContinentDlg::kCancel}) {
        const Point c = dlg->ClientToScreen(dlg->ControlById(id)->GetRect().Center());
        out << ' ' << c.x << ',' << c.y;
    }
}

}  // namespace

void WriteDialogWords(std::ostream& out, const ModalDialog* shown) {
    WriteSkillLevels(out, shown);
    WriteCoaching(out, shown);
    WriteSkillUse(out, shown);
    WritePlayerCard(out, shown);
    WriteValueEntry(out, shown);
    WriteLoanList(out, shown);
    WriteJobOffers(out, shown);
    WriteCareerDialog(out, shown);
    WriteSeasonHonours(out, shown);
    WriteProperty(out, shown);
    WriteHospital(out, shown);
    WriteGameOptions(out, shown);
    WriteNationInfo(out, shown);
    WriteFileBrowser(out, shown);
    WriteSoundOptions(out, shown);
    WriteWorldEditor(out, shown);
    WriteTeamEditor(out, shown);
    WriteEditPlayer(out, shown);
    WriteNationEditor(out, shown);
    WriteLeagueEditor(out, shown);
    WritePersonEditor(out, shown);
    WriteCupEditor(out, shown);
    WriteContinentEditor(out, shown);
}
