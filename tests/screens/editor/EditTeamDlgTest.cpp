#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/EditContext.h"
#include "editor/PlayerCache.h"
#include "platform/BinaryFile.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/Input.h"
#include "platform/Path.h"
#include "screens/editor/EditPlayerDlg.h"
#include "screens/editor/EditTeamDlg.h"
#include "screens/editor/PlayerCacheDlg.h"
#include "tests/TempFolder.h"
#include "tests/screens/editor/EditorCaption.h"
#include "tests/screens/editor/EditorScriptFixture.h"
#include "tests/screens/market/PartialPaint.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "world/League.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

namespace edit_team_dlg_test {

using Dlg = CEditTeamDlg;

std::unique_ptr<CPlayer> MakePlayer(const char* lastName, int position, int number) {
    auto p = std::make_unique<CPlayer>();
    p->firstName = "Jan";
    p->lastName = lastName;
    p->positions = static_cast<uint8_t>(position);
    p->number = static_cast<uint8_t>(number);
    return p;
}

std::vector<uint8_t> FileForm(const CTeam& team) {
    MemoryFile f;
    EXPECT_TRUE(team.Write(f, 0));
    return f.Bytes();
}

// A club whose every edited field holds something other than its default.
void FillClub(CTeam& team) {
    team.name = "SG Nordhafen";
    team.article = 1;
    team.foundingYear = 1921;
    team.chiefFirstName = "Hinrich";
    team.chiefSurname = "Voss";
    team.flags = kTeamCupTeam | kTeamActiveLeague;
    team.amateurTeamName = "SG Nordhafen II";
    team.shorthand = "SGN";
    team.fansNickname = "Die Moewen";
    team.fanAmount = 0x53;
    team.fansAndFinance = 0x62;
    team.capital = -250000;
    team.coachFirstName = "Ole";
    team.coachSurname = "Brandt";
    team.coachBirthday = 0x07B20304;
    team.coachCode = 0x67;
    team.managerFirstName = "Ute";
    team.managerSurname = "Lind";
    team.managerBirthday = 0x07A50A0B;
    team.managerCompetence = 8;
    team.logoFile = "nordhafen.bmp";
    team.mapPosition = 0x2A17;
    team.homeColour = 0x0000FF;
    team.awayColour = 0x101010;
    team.AddPlayer(MakePlayer("Line", kLinePlayer, 9));
    team.AddPlayer(MakePlayer("Keeper", kGoalkeeper, 1));
    team.AddPlayer(MakePlayer("Back", kCentreBack, 4));
}

std::unique_ptr<CTeam> NewClub() {
    auto team = std::make_unique<CTeam>();
    FillClub(*team);
    return team;
}

// The club editor plays on a scripted screen through CTeam::Edit; each
// test's script works its controls.
class EditTeamDlg : public EditorScriptTest<Dlg> {
protected:
    void TearDown() override {
        g_playerCache = nullptr;
        ResetEditContext();
    }

    bool EditOnScreen() {
        return OnScreen([this] { return team->Edit(); });
    }

    void ClickPoint(Point client) {
        Click([client](Dlg&) { return client; });
    }
    void ClickRow(int row) {
        Click([row](Dlg& dlg) { return dlg.SquadList().RowRect(row).Center(); });
    }

    std::unique_ptr<CTeam> team = NewClub();
};

ComboBox& Combo(Dlg& dlg, int id) { return *dynamic_cast<ComboBox*>(dlg.ControlById(id)); }
EditLine& Line(Dlg& dlg, int id) { return *dynamic_cast<EditLine*>(dlg.ControlById(id)); }
CheckBox& Check(Dlg& dlg, int id) { return *dynamic_cast<CheckBox*>(dlg.ControlById(id)); }
DatePicker& Dates(Dlg& dlg, int id) { return *dynamic_cast<DatePicker*>(dlg.ControlById(id)); }

// Each control shows its field as the club holds it: lists at their
// positions, the competences one lower, the capital in thousands.
// A palette click picks the swatch under it: three steps a channel, the
// frame's last row and column included.
TEST(EditTeamPalette, AClickPicksTheSwatchUnderIt) {
    const struct {
        Point at;
        uint32_t colour;
    } cases[] = {
        {{500, 340}, Rgb(0, 0, 0)},
        {{600, 360}, Rgb(127, 127, 254)},
        {{679, 399}, Rgb(254, 254, 254)},
        {{600, 399}, Rgb(254, 127, 254)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PaletteColourAt(c.at), c.colour) << c.at.x << "," << c.at.y;
}

TEST_F(EditTeamDlg, TheControlsShowTheClubsFields) {
    At([](Dlg& dlg) {
        struct Text {
            int id;
            const char* text;
        };
        for (const Text t : {Text{Dlg::kName, "SG Nordhafen"}, Text{Dlg::kFoundingYear, "1921"},
                             Text{Dlg::kChiefFirstName, "Hinrich"}, Text{Dlg::kChiefSurname, "Voss"},
                             Text{Dlg::kAmateurTeam, "SG Nordhafen II"}, Text{Dlg::kShorthand, "SGN"},
                             Text{Dlg::kFansNickname, "Die Moewen"}, Text{Dlg::kCapital, "-250"},
                             Text{Dlg::kCoachFirstName, "Ole"}, Text{Dlg::kCoachSurname, "Brandt"},
                             Text{Dlg::kManagerFirstName, "Ute"}, Text{Dlg::kManagerSurname, "Lind"},
                             Text{Dlg::kLogoFile, "nordhafen.bmp"}})
            EXPECT_EQ(Line(dlg, t.id).GetText(), t.text) << t.id;
        struct Row {
            int id;
            int row;
            const char* text;
        };
        for (const Row r : {Row{Dlg::kArticle, 1, "the"}, Row{Dlg::kFanAmount, 3, "modest amount"},
                            Row{Dlg::kMaxFanAmount, 5, "many fans"}, Row{Dlg::kFansMood, 2, "euphorical"},
                            Row{Dlg::kFinancialEnvironment, 6, "rich"}, Row{Dlg::kCoachCompetence, 6, "7"},
                            Row{Dlg::kCoachAttitude, 6, "motivating"}, Row{Dlg::kManagerCompetence, 7, "8"}}) {
            ASSERT_EQ(Combo(dlg, r.id).Selected(), r.row) << r.id;
            EXPECT_EQ(Combo(dlg, r.id).Row(r.row), r.text) << r.id;
        }
        EXPECT_EQ(Combo(dlg, Dlg::kMaxFanAmount).Row(1), "few Fans");
        EXPECT_TRUE(Check(dlg, Dlg::kCupTeam).IsChecked());
        EXPECT_FALSE(Check(dlg, Dlg::kMediaTown).IsChecked());
        EXPECT_EQ(Dates(dlg, Dlg::kCoachBirthday).GetDate(), Date(1970, 3, 4));
        EXPECT_EQ(Dates(dlg, Dlg::kManagerBirthday).GetDate(), Date(1957, 10, 11));
        EXPECT_TRUE(dlg.ShowsMap());
        EXPECT_TRUE(dlg.ControlById(Dlg::kLocation)->IsEnabled());
        EXPECT_FALSE(dlg.ControlById(Dlg::kPlayerPreview)->IsEnabled());
        const std::vector<std::string> texts = PaintedTexts(dlg);
        for (const char* text : {"edit team", "year of  foundation", "position", "st", "tal", "no", "nation",
                                 "+ random player", "thou. Euro", "player preview", "location"})
            EXPECT_TRUE(Shows(texts, text)) << text;
        ExpectEditorCaption(dlg, "edit team");
    });
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(EditOnScreen());
}

// A change in each control reaches the club on OK, exactly that field
// (the file forms compared); Cancel after the same change leaves the club
// byte for byte as it was.
TEST_F(EditTeamDlg, OkGivesBackEachFieldAndCancelNone) {
    const std::vector<FieldChange<Dlg, CTeam>> changes = {
        {"name", [](Dlg& d) { Line(d, Dlg::kName).SetText("SV Zellmouth"); },
         [](CTeam& t) { t.name = "SV Zellmouth"; }},
        {"article", [](Dlg& d) { Combo(d, Dlg::kArticle).Select(0); }, [](CTeam& t) { t.article = 0; }},
        {"year", [](Dlg& d) { Line(d, Dlg::kFoundingYear).SetText(" 1899 "); },
         [](CTeam& t) { t.foundingYear = 1899; }},
        {"year beyond the stored range", [](Dlg& d) { Line(d, Dlg::kFoundingYear).SetText("70000"); },
         [](CTeam& t) { t.foundingYear = UINT16_MAX; }},
        {"chief", [](Dlg& d) { Line(d, Dlg::kChiefSurname).SetText("Wulf"); },
         [](CTeam& t) { t.chiefSurname = "Wulf"; }},
        {"cup team", [](Dlg& d) { Check(d, Dlg::kCupTeam).SetChecked(false); },
         [](CTeam& t) { t.flags = kTeamActiveLeague; }},
        {"media town", [](Dlg& d) { Check(d, Dlg::kMediaTown).SetChecked(true); },
         [](CTeam& t) { t.flags |= kTeamMediaTown; }},
        {"fan amount", [](Dlg& d) { Combo(d, Dlg::kFanAmount).Select(6); }, [](CTeam& t) { t.fanAmount = 0x56; }},
        {"maximum", [](Dlg& d) { Combo(d, Dlg::kMaxFanAmount).Select(0); }, [](CTeam& t) { t.fanAmount = 0x03; }},
        {"mood", [](Dlg& d) { Combo(d, Dlg::kFansMood).Select(7); }, [](CTeam& t) { t.fansAndFinance = 0x67; }},
        {"environment", [](Dlg& d) { Combo(d, Dlg::kFinancialEnvironment).Select(0); },
         [](CTeam& t) { t.fansAndFinance = 0x02; }},
        {"capital", [](Dlg& d) { Line(d, Dlg::kCapital).SetText("1500"); }, [](CTeam& t) { t.capital = 1500000; }},
        {"capital beyond the stored range", [](Dlg& d) { Line(d, Dlg::kCapital).SetText("-9999999"); },
         [](CTeam& t) { t.capital = INT32_MIN; }},
        {"coach", [](Dlg& d) { Line(d, Dlg::kCoachFirstName).SetText("Pit"); },
         [](CTeam& t) { t.coachFirstName = "Pit"; }},
        {"coach birthday", [](Dlg& d) { Dates(d, Dlg::kCoachBirthday).SetDate(1968, 12, 31); },
         [](CTeam& t) { t.coachBirthday = 0x07B00C1F; }},
        {"coach competence", [](Dlg& d) { Combo(d, Dlg::kCoachCompetence).Select(9); },
         [](CTeam& t) { t.coachCode = 0x6A; }},
        {"coach attitude", [](Dlg& d) { Combo(d, Dlg::kCoachAttitude).Select(7); },
         [](CTeam& t) { t.coachCode = 0x77; }},
        {"manager", [](Dlg& d) { Line(d, Dlg::kManagerSurname).SetText("Berg"); },
         [](CTeam& t) { t.managerSurname = "Berg"; }},
        {"manager birthday", [](Dlg& d) { Dates(d, Dlg::kManagerBirthday).SetDate(1960, 1, 2); },
         [](CTeam& t) { t.managerBirthday = 0x07A80102; }},
        {"manager competence", [](Dlg& d) { Combo(d, Dlg::kManagerCompetence).Select(0); },
         [](CTeam& t) { t.managerCompetence = 1; }},
        {"logo", [](Dlg& d) { Line(d, Dlg::kLogoFile).SetText("moewe.bmp"); },
         [](CTeam& t) { t.logoFile = "moewe.bmp"; }},
    };
    ExpectOkTakesEachChangeAndCancelNone(
        changes, NewClub, [this](CTeam& club) { return OnScreen([&club] { return club.Edit(); }); }, FileForm);
}

// A competence of 0, which a club may hold, has no row of its own: the
// combos show none, and an untouched OK gives the club back 0, not 1.
TEST_F(EditTeamDlg, ACompetenceOfZeroStaysZeroOnOk) {
    team->coachCode = 0x60;
    team->managerCompetence = 0;
    At([](Dlg& dlg) {
        EXPECT_EQ(Combo(dlg, Dlg::kCoachCompetence).Selected(), ListBox::kNone);
        EXPECT_EQ(Combo(dlg, Dlg::kManagerCompetence).Selected(), ListBox::kNone);
    });
    ClickControl(Dlg::kOk);
    EXPECT_TRUE(EditOnScreen());
    EXPECT_EQ(team->coachCode, 0x60);
    EXPECT_EQ(team->managerCompetence, 0);
}

// Without a window the runner's answer decides: OK gives the club its own
// values back, the same bytes.
TEST_F(EditTeamDlg, ARunnerWithoutAWindowGivesTheValuesBackUnchanged) {
    const std::vector<uint8_t> before = FileForm(*team);
    for (const bool ok : {true, false}) {
        HeadlessModalRunner runner;
        runner.Script(ok ? ModalAnswer::Ok() : ModalAnswer::Cancel());
        ModalRunner* previous = SetModalRunner(&runner);
        EXPECT_EQ(team->Edit(), ok);
        SetModalRunner(previous);
        ASSERT_EQ(runner.Records().size(), 1u);
        EXPECT_EQ(runner.Records()[0].title, "edit team");
        EXPECT_EQ(FileForm(*team), before) << ok;
    }
}

// A year or capital that is no integer: OK tells the player and the dialog
// stays open with the field's text selected; mended, OK takes it.
TEST_F(EditTeamDlg, OkRefusesANumberFieldWithoutAnInteger) {
    for (const int id : {Dlg::kFoundingYear, Dlg::kCapital}) {
        team = NewClub();
        ExpectOkRefusesTheLine(id, "19x1", [id](Dlg& dlg) {
            EXPECT_EQ(Line(dlg, id).SelectionEnd(), 4u) << id;
            Line(dlg, Dlg::kName).SetText("still open");
            Line(dlg, id).SetText("2001");
        });
        ASSERT_TRUE(EditOnScreen()) << id;
        EXPECT_EQ(team->name, "still open");
        EXPECT_EQ(id == Dlg::kFoundingYear ? team->foundingYear : team->capital,
                  id == Dlg::kFoundingYear ? 2001 : 2001000);
    }
}

// Every line of the club editor holds what the world file keeps of a
// string: typed 256 or 300 characters, a name once came back as none or
// as 44; each keeps the 255 that fit, and the file gives them back.
TEST_F(EditTeamDlg, ANameTypedLongerThanAFileKeepsIsHeldAtItsLongest) {
    At([](Dlg& dlg) {
        for (const auto& [id, typed] : {std::pair{Dlg::kName, 256}, std::pair{Dlg::kCoachSurname, 300}}) {
            EditLine& line = Line(dlg, id);
            line.SetText("");
            for (int i = 0; i < typed; ++i)
                line.OnChar('A');
        }
        dlg.OnOK();
    });
    ASSERT_TRUE(EditOnScreen());
    EXPECT_EQ(team->name, std::string(kLongestStoredString, 'A'));
    EXPECT_EQ(team->coachSurname, std::string(kLongestStoredString, 'A'));
    MemoryFile back(FileForm(*team));
    CTeam read;
    ASSERT_TRUE(read.Read(back, 0));
    EXPECT_EQ(read.name, team->name);
    EXPECT_EQ(read.coachSurname, team->coachSurname);
}

// Clicks on the pictures: the map sets the position strictly inside its
// frame; a swatch chooses the jersey the palette colours, a click between
// the swatches keeps the choice; the palette's colour steps by 127.
TEST_F(EditTeamDlg, MapSwatchAndPaletteClicks) {
    struct Case {
        const char* what;
        std::vector<Point> clicks;
        uint16_t map;
        uint32_t home;
        uint32_t away;
    };
    const uint32_t home = 0x0000FF, away = 0x101010;
    const std::vector<Case> cases = {
        {"map", {{330, 280}}, 0x0A0A, home, away},
        {"map's last pixel", {{469, 419}}, 0x9595, home, away},
        {"map's frame", {{320, 300}, {400, 420}}, 0x2A17, home, away},
        {"palette for home", {{600, 385}}, 0x2A17, Rgb(254, 127, 254), away},
        {"palette's first swatch", {{501, 341}}, 0x2A17, Rgb(0, 0, 0), away},
        {"away swatch, palette", {{630, 310}, {560, 360}}, 0x2A17, home, Rgb(127, 127, 0)},
        {"between the swatches", {{590, 310}, {520, 345}}, 0x2A17, Rgb(0, 0, 127), away},
        {"away, between, palette", {{625, 305}, {590, 310}, {520, 345}}, 0x2A17, home, Rgb(0, 0, 127)},
        {"away, then home", {{625, 305}, {545, 305}, {520, 345}}, 0x2A17, Rgb(0, 0, 127), away},
        {"palette's frame", {{499, 350}, {680, 350}}, 0x2A17, home, away},
    };
    for (const Case& c : cases) {
        team = NewClub();
        for (const Point p : c.clicks)
            ClickPoint(p);
        ClickControl(Dlg::kOk);
        ASSERT_TRUE(EditOnScreen()) << c.what;
        EXPECT_EQ(team->mapPosition, c.map) << c.what;
        EXPECT_EQ(team->homeColour, c.home) << c.what;
        EXPECT_EQ(team->awayColour, c.away) << c.what;
    }
}

// The pixels in which two pictures of a surface `width` wide differ inside `area`.
int Differences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width, const Rect& area) {
    int differing = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const size_t i = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
            differing += a[i] != b[i];
        }
    return differing;
}

// A click, a move or a chosen row paints at once only what it changed: the
// map after a map click or when the pointer comes back over it, the card
// of a chosen row, the jerseys after a swatch or palette click (a shown
// card too when it wears the new home colour), the budget line after a
// combo that feeds it; the controls paint themselves, and a list that
// folds up gives its area back. None paints the whole, "in cache" leaves
// the budget line as it was, and the rest is what a whole paint shows.
TEST_F(EditTeamDlg, AClickPaintsOnlyWhatItChanges) {
    CLeague league;
    league.division = 2;
    league.clubs.push_back(std::make_unique<CTeam>());
    g_editLeague = &league;
    PlayerCache cache;
    g_playerCache = &cache;
    using Where = std::function<Point(Dlg&)>;
    const auto click = [](Where where) {
        return [where](Dlg& dlg) {
            const Point p = where(dlg);
            dlg.OnLButtonDown(0, p);
            dlg.OnLButtonUp(0, p);
        };
    };
    const auto row = [&](int r) { return click([r](Dlg& d) { return d.SquadList().RowRect(r).Center(); }); };
    const auto control = [&](int id) { return click([id](Dlg& d) { return d.ControlById(id)->GetRect().Center(); }); };
    const auto dropped = [&](int id) { return click([id](Dlg& d) { return Combo(d, id).BoxRect().Center(); }); };
    const auto chosen = [&](int id, int r) {
        return click([id, r](Dlg& d) { return Combo(d, id).DroppedRowRect(r).Center(); });
    };
    const auto at = [&](Point p) { return click([p](Dlg&) { return p; }); };
    using Area = std::function<Rect(Dlg&)>;
    const Area none = [](Dlg&) { return Rect{}; };
    const Area map = [](Dlg&) { return Dlg::kMapFrame; };
    const Area jerseys = [](Dlg&) { return Dlg::kSwatchArea; };
    const Area list = [](Dlg& d) { return d.SquadList().GetRect(); };
    const Area budget = [](Dlg& d) {
        const Rect c = d.ClientRect();
        return Rect{c.left, d.ControlById(Dlg::kFromCache)->GetRect().bottom, c.right, c.bottom};
    };
    const Area droppedList = [](Dlg& d) {
        for (const int id : {Dlg::kFanAmount, Dlg::kManagerCompetence})
            if (Combo(d, id).IsOpen())
                return Combo(d, id).DroppedRect();
        return Rect{};
    };
    const Area yearLine = [](Dlg& d) { return d.ControlById(Dlg::kFoundingYear)->GetRect(); };
    struct Case {
        const char* what;
        std::function<void(Dlg&)> act;
        Area changed;  // some pixel here changes
        Area kept;     // no pixel here changes, though a whole paint might
    };
    const Case cases[] = {
        {"a map click", at(Dlg::kMapFrame.Center()), map, none},
        {"a squad row", row(1), map, none},
        {"another row", row(0), map, none},
        {"the pointer back over the map", [](Dlg& d) { d.OnMouseMove(0, Dlg::kMapFrame.Center()); }, map, none},
        {"the away jersey", at(Dlg::kAwaySwatch.Center()), jerseys, none},
        {"between the jerseys", at(Dlg::kSwatchArea.Center()), none, jerseys},
        {"the palette for the away jersey", at(Dlg::kPaletteFrame.Center()), jerseys, map},
        {"the home jersey", at(Dlg::kHomeSwatch.Center()), jerseys, none},
        {"a row for the card", row(2), map, none},
        {"the palette under the card", at(Dlg::kPaletteFrame.Center()), map, none},
        {"the fan amount dropped", dropped(Dlg::kFanAmount), droppedList, budget},
        {"a fan amount chosen", chosen(Dlg::kFanAmount, 6), budget, none},
        {"the manager's competence dropped", dropped(Dlg::kManagerCompetence), droppedList, budget},
        {"a competence chosen", chosen(Dlg::kManagerCompetence, 9), budget, none},
        {"the coach's attitude dropped", dropped(Dlg::kCoachAttitude), none, budget},
        {"an attitude chosen", chosen(Dlg::kCoachAttitude, 7), none, budget},
        {"a row to delete", row(0), map, none},
        {"delete", control(Dlg::kDeletePlayer), budget, none},
        {"a row for the cache", row(0), map, none},
        {"in cache", control(Dlg::kToCache), list, budget},
        {"OK with a year that is no number",
         [&](Dlg& d) {
             Line(d, Dlg::kFoundingYear).SetText("19x1");
             control(Dlg::kOk)(d);
         },
         yearLine, budget},
    };
    At([&](Dlg& dlg) {
        Bitmap& surface = dlg.Surface();
        const int width = surface.Width();
        const Rect everything{0, 0, width, surface.Height()};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const std::vector<uint32_t> before = PictureOf(surface);
            c.act(dlg);
            EXPECT_FALSE(dlg.IsInvalid());
            const std::vector<uint32_t> painted = PictureOf(surface);
            if (const Rect changed = c.changed(dlg); !changed.IsEmpty()) {
                EXPECT_GT(Differences(before, painted, width, changed), 0) << "the piece is painted";
            }
            const Rect kept = c.kept(dlg);
            EXPECT_EQ(Differences(before, painted, width, kept), 0);
            DeviceContext dc(&surface);
            dlg.OnPaint(dc);
            const std::vector<uint32_t> whole = PictureOf(surface);
            EXPECT_EQ(Differences(painted, whole, width, everything) - Differences(painted, whole, width, kept), 0)
                << "as a whole paint shows it";
        }
        Line(dlg, Dlg::kFoundingYear).SetText("1921");
    });
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(EditOnScreen());
    EXPECT_EQ(team->squad.size(), 1u);
    EXPECT_EQ(cache.players.size(), 1u);
}

TEST(EditTeamSquad, RowsShowPositionsStrengthTalentNumberNationAndName) {
    struct Case {
        int position;
        int alternative;  // -1 none
        int strengthTalent;
        int number;
        int nationality;
        const char* nickname;
        std::string row;
    };
    const std::string germany = NationCode(kNationCount - 1);
    const Case cases[] = {
        {kCentreBack, kLeftBack, 0x52, 7, 300, "", "CB/LB\t5\t+\t7\tNAT\tJan Berg"},
        {kGoalkeeper, -1, 0x13, 12, kNationCount - 1, "Jo", "GK\t1\t++\t12\t" + germany + "\tJan Jo Berg"},
        {kLinePlayer, -1, 0xA0, 99, 256, "J", "LP\t10\t-\t99\tNAT\tJan Berg"},
        {kLeftWing, kRightWing, 0x31, 3, kNationCount, "", "LW/RW\t3\t0\t3\tNAT\tJan Berg"},
    };
    for (const Case& c : cases) {
        CPlayer p;
        p.firstName = "Jan";
        p.lastName = "Berg";
        p.nickname = c.nickname;
        p.positions = static_cast<uint8_t>((c.alternative + 1) << 4 | c.position);
        p.strengthTalent = static_cast<uint8_t>(c.strengthTalent);
        p.number = static_cast<uint8_t>(c.number);
        p.nationality = static_cast<uint16_t>(c.nationality);
        EXPECT_EQ(SquadRowText(p), c.row);
    }
}

TEST(EditTeamSquad, TheListOrdersByPositionAndKeepsTheSquadOrderWithin) {
    PlayerList squad;
    for (const int position : {kLinePlayer, kGoalkeeper, kCentreBack, kGoalkeeper, kRightWing, kCentreBack})
        squad.push_back(PlayerPtr(MakePlayer("P", position, 1).release()));
    EXPECT_EQ(SquadDisplayOrder(squad), (std::vector<uint8_t>{1, 3, 4, 2, 5, 0}));
}

// The list's rows in display order; a row selected shows its player's card
// until the mouse comes over the map.
TEST_F(EditTeamDlg, ARowSelectedShowsThePlayersCardInPlaceOfTheMap) {
    At([](Dlg& dlg) {
        ASSERT_EQ(dlg.SquadList().Count(), 3);
        EXPECT_EQ(dlg.PlayerAtRow(0)->lastName, "Keeper");
        EXPECT_EQ(dlg.PlayerAtRow(2)->lastName, "Line");
    });
    ClickRow(1);
    At([](Dlg& dlg) {
        EXPECT_FALSE(dlg.ShowsMap());
        EXPECT_FALSE(dlg.ControlById(Dlg::kLocation)->IsEnabled());
        EXPECT_TRUE(dlg.ControlById(Dlg::kPlayerPreview)->IsEnabled());
        EXPECT_EQ(dlg.PlayerAtRow(1)->GetSlot(), CPlayer::kNoSlot);
    });
    screen.AddStep([this] { screen.Queue(InputEvent::Move(Shown().ClientToScreen(Point{400, 350}))); });
    At([](Dlg& dlg) { EXPECT_TRUE(dlg.ShowsMap()); });
    ClickControl(Dlg::kCancel);
    EditOnScreen();
}

// Deleting asks nothing and stays after Cancel; "edit" and "delete" do
// nothing without a row; a new player whose editor is cancelled is gone.
TEST_F(EditTeamDlg, SquadChangesStayAfterCancel) {
    ClickControl(Dlg::kDeletePlayer);
    ClickControl(Dlg::kEditPlayer);
    At([](Dlg& dlg) { EXPECT_EQ(dlg.SquadList().Count(), 3); });
    ClickRow(0);
    ClickControl(Dlg::kDeletePlayer);
    windowless.SetDefaultAnswer(ModalAnswer::Cancel());
    ClickControl(Dlg::kNewPlayer);
    // A player editor with a window of its own is cancelled by Escape.
    screen.AddStep([this] {
        if (!dynamic_cast<Dlg*>(screen.InnermostModal()))
            screen.Queue(InputEvent::KeyDown(Key::kEscape));
    });
    At([](Dlg& dlg) {
        EXPECT_EQ(dlg.SquadList().Count(), 2);
        EXPECT_TRUE(dlg.ShowsMap());
    });
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(EditOnScreen());
    ASSERT_EQ(team->squad.size(), 2u);
    for (const PlayerPtr& p : team->squad)
        EXPECT_NE(p->lastName, "Keeper");
    // Only the new player's editor was shown: the deletion asked nothing.
    for (const ModalRecord& record : windowless.Records())
        EXPECT_EQ(record.kind, "edit player");
}

// A new player is appended as his editor ends: he keeps a number another
// wears, and no number of the squad changes, a pair from the cache too.
TEST_F(EditTeamDlg, ANewPlayerIsAppendedWithoutRenumberingTheSquad) {
    team->AppendPlayer(MakePlayer("Twin", kLinePlayer, 20));
    team->AppendPlayer(MakePlayer("Twin", kLinePlayer, 20));
    windowless.LeaveWindowedDialogsToTheirWindows(true);
    ClickControl(Dlg::kNewPlayer);
    Step([this] {
        auto* player = dynamic_cast<CEditPlayerDlg*>(screen.InnermostModal());
        ASSERT_NE(player, nullptr);
        player->EditById(CEditPlayerDlg::kLastName)->SetText("New");
        player->EditById(CEditPlayerDlg::kNumber)->SetText("9");
        player->EditById(CEditPlayerDlg::kHeight)->SetText("190");
        QueueClick(*player, player->ControlById(CEditPlayerDlg::kOk)->GetRect().Center());
    });
    At([](Dlg& dlg) { EXPECT_EQ(dlg.SquadList().Count(), 6); });
    ClickControl(Dlg::kCancel);
    EditOnScreen();
    std::vector<int> numbers;
    for (const PlayerPtr& p : team->squad)
        numbers.push_back(p->number);
    EXPECT_EQ(numbers, (std::vector<int>{9, 1, 4, 20, 20, 9}));
    EXPECT_EQ(team->squad.back()->lastName, "New");
}

// "in cache" moves the selected player with his club's name and lights
// "from cache"; both stay grey without a cache, "from cache" with an
// empty one.
TEST_F(EditTeamDlg, InCacheMovesThePlayerWithHisClubsName) {
    ClickControl(Dlg::kToCache);
    At([](Dlg& dlg) {
        EXPECT_FALSE(dlg.ControlById(Dlg::kToCache)->IsEnabled());
        EXPECT_FALSE(dlg.ControlById(Dlg::kFromCache)->IsEnabled());
    });
    ClickControl(Dlg::kCancel);
    EditOnScreen();

    PlayerCache cache;
    g_playerCache = &cache;
    At([](Dlg& dlg) {
        EXPECT_TRUE(dlg.ControlById(Dlg::kToCache)->IsEnabled());
        EXPECT_FALSE(dlg.ControlById(Dlg::kFromCache)->IsEnabled());
    });
    ClickRow(2);
    ClickControl(Dlg::kToCache);
    At([](Dlg& dlg) {
        EXPECT_EQ(dlg.SquadList().Count(), 2);
        EXPECT_TRUE(dlg.ControlById(Dlg::kFromCache)->IsEnabled());
    });
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(EditOnScreen());
    ASSERT_EQ(cache.players.size(), 1u);
    EXPECT_EQ(cache.players[0]->lastName, "Line");
    EXPECT_EQ(cache.clubs, std::vector<std::string>{"SG Nordhafen"});
    EXPECT_EQ(team->squad.size(), 2u);
}

// "from cache" hands the rows chosen in the cache dialog to the squad, the
// last first, and greys itself once the cache is empty; the moves stay
// after Cancel.
TEST_F(EditTeamDlg, FromCacheTakesTheChosenRowsAndStaysAfterCancel) {
    PlayerCache cache;
    for (const char* name : {"A", "B", "C"}) {
        cache.players.push_back(MakePlayer(name, kLinePlayer, 20));
        cache.clubs.push_back(std::string("club ") + name);
    }
    g_playerCache = &cache;
    const auto choose = [this](std::vector<int> rows) {
        ClickControl(Dlg::kFromCache);
        screen.AddStep([this, rows] {
            auto* cacheDlg = dynamic_cast<CPlayerCacheDlg*>(screen.InnermostModal());
            ASSERT_NE(cacheDlg, nullptr);
            for (const int row : rows)
                cacheDlg->CacheList().SetSelected(row, true);
            QueueClick(*cacheDlg, cacheDlg->TransferButton().GetRect().Center());
        });
    };
    choose({0, 2});
    At([](Dlg& dlg) {
        EXPECT_EQ(dlg.SquadList().Count(), 5);
        EXPECT_TRUE(dlg.ControlById(Dlg::kFromCache)->IsEnabled());
    });
    choose({0});
    At([](Dlg& dlg) { EXPECT_FALSE(dlg.ControlById(Dlg::kFromCache)->IsEnabled()); });
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(EditOnScreen());
    std::vector<std::string> joined;
    for (size_t i = 3; i < team->squad.size(); ++i)
        joined.push_back(team->squad[i]->lastName);
    EXPECT_EQ(joined, (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_TRUE(cache.players.empty());
    EXPECT_TRUE(cache.clubs.empty());
}

// The pictures: a light grey square for a missing nation map with the red
// dot and the league's area framed twice, the palette's swatches, the home
// jersey framed four pixels wide as the edited one, the away jersey one.
TEST_F(EditTeamDlg, ThePicturesPaintMapDotAreaPaletteAndJerseys) {
    TempFolder folder;
    SetProgramFolder(folder.Path());
    CLeague league;
    league.areaLeft = league.areaTop = 50;
    league.areaRight = league.areaBottom = 100;
    g_editLeague = &league;
    At([](Dlg& dlg) {
        RecordingDeviceContext dc(&dlg.Surface());
        dlg.OnPaint(dc);
        struct Pixel {
            const char* what;
            Point at;
            Colour colour;
        };
        const Colour grey = Rgb(216, 216, 216), black = kBlack;
        for (const Pixel& p : {Pixel{"map", {420, 400}, grey}, Pixel{"map frame", {320, 345}, black},
                               Pixel{"dot", {343 + 2, 312 - 2}, Rgb(255, 0, 0)},
                               Pixel{"beside the dot", {343 + 3, 312}, grey},
                               Pixel{"area", {350, 320}, black}, Pixel{"between the area frames", {351, 320}, grey},
                               Pixel{"inner area frame", {352, 320}, black},
                               Pixel{"swatch 13", {590, 370}, Rgb(127, 127, 127)},
                               Pixel{"swatch 26", {670, 390}, Rgb(254, 254, 254)},
                               Pixel{"home frame", {543, 303}, black}, Pixel{"home", {544, 304}, Rgb(255, 0, 0)},
                               Pixel{"away frame", {620, 300}, black}, Pixel{"away", {621, 301}, Rgb(16, 16, 16)}})
            EXPECT_EQ(dlg.Surface().GetPixel(p.at.x, p.at.y), p.colour) << p.what;
    });
    ClickControl(Dlg::kCancel);
    EditOnScreen();
}

// The budget line follows the league being edited, and is not there without one.
TEST_F(EditTeamDlg, TheBudgetLineNeedsALeague) {
    CLeague league;
    At([](Dlg& dlg) {
        const std::vector<std::string> texts = PaintedTexts(dlg);
        EXPECT_EQ(dlg.BudgetLine(), "");
        EXPECT_FALSE(ShowsPart(texts, "budget"));
    });
    ClickControl(Dlg::kCancel);
    EditOnScreen();

    g_editLeague = &league;
    At([](Dlg& dlg) {
        EXPECT_TRUE(Shows(PaintedTexts(dlg), dlg.BudgetLine()));
        EXPECT_EQ(dlg.BudgetLine().rfind("budget : ", 0), 0u) << dlg.BudgetLine();
        EXPECT_NE(dlg.BudgetLine().find(" , profit expectation "), std::string::npos) << dlg.BudgetLine();
        EXPECT_EQ(dlg.BudgetLine().back(), '%');
        EXPECT_GE(dlg.LastBudget(), 100);
    });
    ClickControl(Dlg::kCancel);
    EditOnScreen();
}

}  // namespace edit_team_dlg_test
