#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/EditContext.h"
#include "editor/WorldPartFiles.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/Input.h"
#include "platform/Path.h"
#include "screens/editor/EditLeagueDlg.h"
#include "screens/editor/EditTeamDlg.h"
#include "screens/editor/LeagueMap.h"
#include "tests/TempFolder.h"
#include "tests/screens/editor/EditorOnScreenFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "ui/IntegerExchange.h"
#include "world/League.h"
#include "world/Team.h"

namespace edit_league_dlg_test {

using Dlg = CEditLeagueDlg;

std::vector<uint8_t> FileForm(const CLeague& league) { return WorldPartBytes(league); }

std::unique_ptr<CLeague> MakeLeague(const char* name, int level, int clubs) {
    auto league = std::make_unique<CLeague>();
    league->name = name;
    league->division = static_cast<uint8_t>(level);
    for (int i = 0; i < clubs; ++i) {
        auto team = std::make_unique<CTeam>();
        team->name = std::string(name) + " club " + std::to_string(i + 1);
        league->clubs.push_back(std::move(team));
        league->tableOrder.push_back(static_cast<uint8_t>(i + 1));
    }
    return league;
}

// The names of the clubs in table order.
std::vector<std::string> TableNames(const CLeague& league) {
    std::vector<std::string> names;
    for (const uint8_t entry : league.tableOrder)
        names.push_back(league.clubs[entry - 1u]->name);
    return names;
}

// A league of five clubs among the nation's leagues, with an area and every
// setting off its default; the editor plays on a scripted screen.
class EditLeagueDlg : public EditorOnScreenTest<Dlg> {
protected:
    void SetUp() override {
        FillLeagues();
        EditorOnScreenTest::SetUp();
    }

    // The leagues afresh, for each case of a table.
    void FillLeagues() {
        leagues.clear();
        leagues.push_back(MakeLeague("Nordliga", 2, 5));
        leagues.push_back(MakeLeague("Suedliga", 2, 1));
        leagues.push_back(MakeLeague("Oberliga", 1, 1));
        CLeague& l = League();
        l.areaLeft = 60;
        l.areaTop = 30;
        l.areaRight = 120;
        l.areaBottom = 90;
        l.trainingUnits = 7;
        l.playersPerMatch = 14;
        l.rounds = 3;
        l.storedClubCount = 9;
        l.flags = kLeagueProfessional | kLeagueChampionshipPlayoff | kLeagueRelegationPlayoff | kLeagueRelegation;
        l.championshipPlayoffClubs = 4;
        l.championshipPlayoffMatches = 3;
        l.upperRelegationPlayoffClubs = 2;
        l.relegatedPlaces = 3;
        l.promotionSideCount = 1;
        l.relegationPlayoffClubs = 5;
        l.relegationPlayoffMatches = 1;
        g_editLeagueList = &leagues;
    }

    CLeague& League() { return *leagues[0]; }
    void ClickRow(int row) {
        Click([row](Dlg& dlg) { return dlg.TeamList().RowRect(row).Center(); });
    }
    void ClickMap(Point atMap) {
        Click([atMap](Dlg&) { return Point{g_editMapRect.left + atMap.x, g_editMapRect.top + atMap.y}; });
    }
    void Answer(ModalAnswer answer) {
        Step([this, answer] { windowless.Script(answer); });
    }

    std::vector<std::unique_ptr<CLeague>> leagues;
};

EditLine& Line(Dlg& dlg, int id) { return *dynamic_cast<EditLine*>(dlg.ControlById(id)); }
ComboBox& Combo(Dlg& dlg, int id) { return *dynamic_cast<ComboBox*>(dlg.ControlById(id)); }
CheckBox& Check(Dlg& dlg, int id) { return *dynamic_cast<CheckBox*>(dlg.ControlById(id)); }

// The controls show the league's fields: the combos at value - 3 and
// value - 12, the flag bits one by one; the list one row per table place
// that names a club (an empty place, or one beyond the clubs, shows none).
TEST_F(EditLeagueDlg, TheControlsShowTheLeaguesFields) {
    League().tableOrder = {3, 0, 1, 9, 2, 5, 4};
    At([](Dlg& dlg) {
        EXPECT_EQ(Line(dlg, Dlg::kName).GetText(), "Nordliga");
        for (const auto& [id, text] : std::vector<std::pair<int, const char*>>{
                 {Dlg::kLevel, "2"}, {Dlg::kRounds, "3"}, {Dlg::kStoredTeams, "9"},
                 {Dlg::kChampionshipParticipants, "4"}, {Dlg::kChampionshipMatches, "3"},
                 {Dlg::kUpperParticipants, "2"}, {Dlg::kRelegatedTeams, "3"}, {Dlg::kRelegationOption, "1"},
                 {Dlg::kRelegationParticipants, "5"}, {Dlg::kRelegationMatches, "1"}})
            EXPECT_EQ(Line(dlg, id).GetText(), text) << id;
        EXPECT_EQ(Combo(dlg, Dlg::kTrainingUnits).Selected(), 4);
        EXPECT_EQ(Combo(dlg, Dlg::kTrainingUnits).Row(4), "7");
        EXPECT_EQ(Combo(dlg, Dlg::kPlayersPerMatch).Selected(), 2);
        EXPECT_EQ(Combo(dlg, Dlg::kPlayersPerMatch).Row(2), "14");
        EXPECT_EQ(Combo(dlg, Dlg::kChampionshipType).Selected(), 0);
        EXPECT_EQ(Combo(dlg, Dlg::kRelegationType).Row(1), "league");
        EXPECT_TRUE(Check(dlg, Dlg::kProfessional).IsChecked());
        EXPECT_FALSE(Check(dlg, Dlg::kPassive).IsChecked());
        EXPECT_TRUE(g_editLeagueProfessional);
        ASSERT_EQ(dlg.TeamList().Count(), 5);
        EXPECT_EQ(dlg.TeamList().Row(0), "1. \t 0.0 \t 0\tNordliga club 3");
        EXPECT_EQ(dlg.TeamList().Row(4), "5. \t 0.0 \t 0\tNordliga club 4");
        const std::vector<std::string> texts = PaintedTexts(dlg);
        for (const char* text : {"edit league", "name of the league", "max. allowed players per match", "pos.",
                                 "st.-Av", "players", "club", "promotion/champion", "matches p. round",
                                 "type of playoff", "area of the league", "pos. down", "position up", "other leagues"})
            EXPECT_TRUE(Shows(texts, text)) << text;
    });
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(League().Edit());
}

// A change reaches the league on OK, exactly its field (the file forms
// compared): each check box its flag bit, the combos their rows; Cancel
// after the same change leaves the league as it was.
TEST_F(EditLeagueDlg, OkGivesBackEachFieldAndCancelNone) {
    struct Case {
        const char* what;
        std::function<void(Dlg&)> change;
        std::function<void(CLeague&)> expected;
    };
    const auto flip = [](int id) { return [id](Dlg& d) { Check(d, id).SetChecked(!Check(d, id).IsChecked()); }; };
    const auto bit = [](uint8_t b) { return [b](CLeague& l) { l.flags ^= b; }; };
    const std::vector<Case> cases = {
        {"nothing", [](Dlg&) {}, [](CLeague&) {}},
        {"name", [](Dlg& d) { Line(d, Dlg::kName).SetText("Westliga"); }, [](CLeague& l) { l.name = "Westliga"; }},
        {"level", [](Dlg& d) { Line(d, Dlg::kLevel).SetText("4"); }, [](CLeague& l) { l.division = 4; }},
        {"training units", [](Dlg& d) { Combo(d, Dlg::kTrainingUnits).Select(12); },
         [](CLeague& l) { l.trainingUnits = 15; }},
        {"players", [](Dlg& d) { Combo(d, Dlg::kPlayersPerMatch).Select(0); },
         [](CLeague& l) { l.playersPerMatch = 12; }},
        {"rounds beyond a byte", [](Dlg& d) { Line(d, Dlg::kRounds).SetText("300"); },
         [](CLeague& l) { l.rounds = 255; }},
        {"relegated", [](Dlg& d) { Line(d, Dlg::kRelegatedTeams).SetText("2"); },
         [](CLeague& l) { l.relegatedPlaces = 2; }},
        {"professional", flip(Dlg::kProfessional), bit(kLeagueProfessional)},
        {"passive", flip(Dlg::kPassive), bit(kLeaguePassive)},
        {"championship play-off", flip(Dlg::kChampionshipPlayoff), bit(kLeagueChampionshipPlayoff)},
        {"championship as a group", [](Dlg& d) { Combo(d, Dlg::kChampionshipType).Select(1); },
         bit(kLeagueChampionshipPlayoffGroup)},
        {"upper league's play-off", flip(Dlg::kUpperRelegationPlayoff), bit(kLeagueUpperRelegationPlayoff)},
        {"relegation", flip(Dlg::kRelegation), bit(kLeagueRelegation)},
        {"relegation play-off", flip(Dlg::kRelegationPlayoff), bit(kLeagueRelegationPlayoff)},
        {"relegation as a group", [](Dlg& d) { Combo(d, Dlg::kRelegationType).Select(1); },
         bit(kLeagueRelegationPlayoffGroup)},
    };
    for (const Case& c : cases) {
        for (const bool ok : {true, false}) {
            FillLeagues();
            const std::vector<uint8_t> before = FileForm(League());
            At(c.change);
            ClickControl(ok ? Dlg::kOk : Dlg::kCancel);
            EXPECT_EQ(League().Edit(), ok) << c.what;
            std::vector<uint8_t> after = FileForm(League());
            if (ok) {
                // The expected league: the one before with the single change.
                std::unique_ptr<CLeague> copy = ReadWorldPart<CLeague>(before);
                ASSERT_TRUE(copy);
                c.expected(*copy);
                EXPECT_EQ(after, FileForm(*copy)) << c.what;
            } else {
                EXPECT_EQ(after, before) << c.what;
            }
            }
    }
}

// Without a window the runner's answer decides; OK gives the same bytes.
TEST_F(EditLeagueDlg, ARunnerWithoutAWindowGivesTheValuesBackUnchanged) {
    const std::vector<uint8_t> before = FileForm(League());
    for (const bool ok : {true, false}) {
        HeadlessModalRunner headless;
        headless.Script(ok ? ModalAnswer::Ok() : ModalAnswer::Cancel());
        SetModalRunner(&headless);
        EXPECT_EQ(League().Edit(), ok);
        ASSERT_EQ(headless.Records().size(), 1u);
        EXPECT_EQ(headless.Records()[0].title, "edit league");
        EXPECT_EQ(FileForm(League()), before);
    }
}

// A click on the map moves the nearer vertical edge (the right one exactly
// midway) and the nearer horizontal edge (the bottom one on a tie); the
// area comes out with left <= right and top <= bottom.
TEST_F(EditLeagueDlg, AMapClickMovesTheNearerEdges) {
    struct Case {
        const char* what;
        Rect area;
        Point click;
        Rect expected;
    };
    const Case cases[] = {
        {"exactly midway: right; nearer the top", {60, 30, 120, 90}, {90, 40}, {60, 40, 90, 90}},
        {"left of the centre: left", {60, 30, 120, 90}, {89, 80}, {89, 30, 120, 80}},
        {"a tie on y: bottom", {60, 30, 120, 90}, {100, 60}, {60, 30, 100, 60}},
        {"outside the area", {60, 30, 120, 90}, {249, 0}, {60, 0, 249, 90}},
        {"a reversed area is set right", {120, 90, 60, 30}, {100, 20}, {60, 20, 100, 90}},
        {"edges at the ends of their range", {INT32_MIN, 0, INT32_MAX, 90}, {100, 40}, {INT32_MIN, 40, 100, 90}},
    };
    for (const Case& c : cases) {
        FillLeagues();
        CLeague& l = League();
        l.areaLeft = c.area.left, l.areaTop = c.area.top, l.areaRight = c.area.right, l.areaBottom = c.area.bottom;
        ClickMap(c.click);
        ClickControl(Dlg::kOk);
        ASSERT_TRUE(l.Edit()) << c.what;
        EXPECT_EQ((Rect{l.areaLeft, l.areaTop, l.areaRight, l.areaBottom}), c.expected) << c.what;
    }
    EXPECT_EQ(AreaAfterMapClick({0, 0, 10, 10}, {5, 5}), (Rect{0, 0, 5, 5}));
}

// "grid" steps 0, 2, 4, 8, 16, 0; "other leagues" flips its switch; both
// keep their state for the next league dialog.
TEST_F(EditLeagueDlg, GridAndOtherLeaguesStepAndLastBeyondTheDialog) {
    for (const int expected : {2, 4, 8, 16, 0, 2}) {
        ClickControl(Dlg::kGrid);
        At([expected](Dlg&) { EXPECT_EQ(g_editMapGrid, expected); });
    }
    ClickControl(Dlg::kOtherLeagues);
    At([](Dlg&) { EXPECT_FALSE(g_editShowOtherLeagues); });
    ClickControl(Dlg::kCancel);
    League().Edit();
    EXPECT_EQ(g_editMapGrid, 2);
    EXPECT_FALSE(g_editShowOtherLeagues);
}

// Only the other leagues of the level the level field holds are framed,
// from the next paint on (one whose area reaches to the ends of the stored
// range too); none with the switch off.
TEST_F(EditLeagueDlg, TheOtherLeaguesOfTheShownLevelAreFramed) {
    leagues[2]->areaLeft = INT32_MIN;
    leagues[2]->areaBottom = INT32_MAX;
    At([this](Dlg& dlg) {
        PaintedTexts(dlg);
        EXPECT_EQ(dlg.FramedLeagues(), std::vector<const CLeague*>{leagues[1].get()});
        Line(dlg, Dlg::kLevel).SetText("1");
        EXPECT_EQ(dlg.FramedLeagues(), std::vector<const CLeague*>{leagues[1].get()});
        const std::vector<std::string> texts = PaintedTexts(dlg);
        EXPECT_EQ(dlg.FramedLeagues(), std::vector<const CLeague*>{leagues[2].get()});
        EXPECT_TRUE(Shows(texts, "Oberliga"));
        g_editShowOtherLeagues = false;
        PaintedTexts(dlg);
        EXPECT_TRUE(dlg.FramedLeagues().empty());
    });
    ClickControl(Dlg::kCancel);
    League().Edit();
}

// Each group shows its play-off's fields only while the play-off is on;
// relegation and its play-off grey each other; the upper league's
// play-off is never shown and, when set, greys the championship play-off.
TEST_F(EditLeagueDlg, TheOptionGroupsFollowTheirCheckBoxes) {
    struct Case {
        uint8_t flags;
        bool relegationOption, relegationPlayoffFields, relegationEnabled, relegationPlayoffEnabled;
        bool championshipFields, championshipEnabled, upperLabel;
    };
    const Case cases[] = {
        {0, false, false, true, true, false, true, false},
        {kLeagueRelegation, true, false, true, false, false, true, false},
        {kLeagueRelegationPlayoff, false, true, false, true, false, true, false},
        {kLeagueChampionshipPlayoff, false, false, true, true, true, true, false},
        {kLeagueUpperRelegationPlayoff | kLeagueChampionshipPlayoff, false, false, true, true, true, false, true},
    };
    for (const Case& c : cases) {
        FillLeagues();
        League().flags = c.flags;
        At([c](Dlg& d) {
            const auto shown = [&d](int id) { return d.ControlById(id)->IsVisible(); };
            const auto enabled = [&d](int id) { return d.ControlById(id)->IsEnabled(); };
            EXPECT_EQ(shown(Dlg::kRelegationOption), c.relegationOption) << int{c.flags};
            for (int id : {Dlg::kRelegationParticipantsLabel, Dlg::kRelegationParticipants, Dlg::kRelegationTypeLabel,
                           Dlg::kRelegationType, Dlg::kRelegationMatchesLabel, Dlg::kRelegationMatches})
                EXPECT_EQ(shown(id), c.relegationPlayoffFields) << int{c.flags} << ' ' << id;
            EXPECT_EQ(enabled(Dlg::kRelegation), c.relegationEnabled) << int{c.flags};
            EXPECT_EQ(enabled(Dlg::kRelegationPlayoff), c.relegationPlayoffEnabled) << int{c.flags};
            for (int id : {Dlg::kChampionshipParticipantsLabel, Dlg::kChampionshipParticipants,
                           Dlg::kChampionshipTypeLabel, Dlg::kChampionshipType, Dlg::kChampionshipMatchesLabel,
                           Dlg::kChampionshipMatches})
                EXPECT_EQ(shown(id), c.championshipFields) << int{c.flags} << ' ' << id;
            EXPECT_EQ(enabled(Dlg::kChampionshipPlayoff), c.championshipEnabled) << int{c.flags};
            EXPECT_EQ(shown(Dlg::kUpperParticipantsLabel), c.upperLabel) << int{c.flags};
            EXPECT_TRUE(shown(Dlg::kRelegatedTeams));
            EXPECT_FALSE(shown(Dlg::kUpperRelegationPlayoff));
            EXPECT_FALSE(shown(Dlg::kUpperParticipants));
        });
        ClickControl(Dlg::kCancel);
        League().Edit();
    }
    // A click on "playoff" brings its fields and greys "relegation".
    FillLeagues();
    League().flags = 0;
    ClickControl(Dlg::kRelegationPlayoff);
    At([](Dlg& d) {
        EXPECT_TRUE(d.ControlById(Dlg::kRelegationMatches)->IsVisible());
        EXPECT_FALSE(d.ControlById(Dlg::kRelegation)->IsEnabled());
    });
    ClickControl(Dlg::kCancel);
    League().Edit();
}

// "professional league" sets the club editor's contract default at once;
// "passively" lights the field's size and its label only while checked.
TEST_F(EditLeagueDlg, ProfessionalAndPassiveActAtOnce) {
    At([](Dlg& d) {
        EXPECT_FALSE(d.ControlById(Dlg::kStoredTeams)->IsEnabled());
        EXPECT_FALSE(d.ControlById(Dlg::kStoredTeamsLabel)->IsEnabled());
    });
    ClickControl(Dlg::kProfessional);
    ClickControl(Dlg::kPassive);
    At([](Dlg& d) {
        EXPECT_FALSE(g_editLeagueProfessional);
        EXPECT_TRUE(d.ControlById(Dlg::kStoredTeams)->IsEnabled());
        EXPECT_TRUE(d.ControlById(Dlg::kStoredTeamsLabel)->IsEnabled());
    });
    ClickControl(Dlg::kCancel);
    League().Edit();
}

// A new club stands in the middle of the league's area at the club map's
// scale and gets the last table place; its editor sees the dialog's level,
// rounds, field and bits in the league, which gets its own back after. A
// cancelled club editor takes the club away again.
TEST_F(EditLeagueDlg, ANewClubStandsInTheAreaOrGoesOnCancel) {
    for (const bool ok : {true, false}) {
        FillLeagues();
        CLeague& l = League();
        const std::vector<uint8_t> before = FileForm(l);
        const std::vector<std::string> names = TableNames(l);
        int levelSeen = 0, roundsSeen = 0, fieldSeen = 0, flagsSeen = 0;
        runner.nested = [&](ModalDialog& d) {
            auto* team = dynamic_cast<CEditTeamDlg*>(&d);
            ASSERT_TRUE(team);
            EXPECT_EQ(team->values.mapPosition, 36 << 8 | 54);
            EXPECT_EQ(g_editLeague, &l);
            levelSeen = l.division, roundsSeen = l.rounds, fieldSeen = l.storedClubCount, flagsSeen = l.flags;
        };
        At([](Dlg& d) {
            Line(d, Dlg::kLevel).SetText("5");
            Line(d, Dlg::kRounds).SetText("1");
            Line(d, Dlg::kStoredTeams).SetText("12");
            Check(d, Dlg::kPassive).SetChecked(true);
            Check(d, Dlg::kProfessional).SetChecked(false);
        });
        Answer(ok ? ModalAnswer::Ok() : ModalAnswer::Cancel());
        ClickControl(Dlg::kNewTeam);
        At([ok](Dlg& d) { EXPECT_EQ(d.TeamList().Count(), ok ? 6 : 5); });
        ClickControl(Dlg::kCancel);
        EXPECT_FALSE(l.Edit());
        EXPECT_EQ(levelSeen, 5);
        EXPECT_EQ(roundsSeen, 1);
        EXPECT_EQ(fieldSeen, 12);
        EXPECT_EQ(flagsSeen & (kLeagueProfessional | kLeaguePassive), kLeaguePassive);
        if (ok) {
            ASSERT_EQ(l.clubs.size(), 6u);
            EXPECT_EQ(l.clubs.back()->mapPosition, 36 << 8 | 54);
            EXPECT_EQ(l.tableOrder.back(), 6);
            EXPECT_EQ(l.division, 2) << "the league's own values back";
            EXPECT_EQ(l.flags & kLeaguePassive, 0);
        } else {
            EXPECT_EQ(FileForm(l), before);
            EXPECT_EQ(TableNames(l), names);
        }
        runner.nested = nullptr;
    }
}

// A number field that holds no integer stops "new" with the refusal told:
// no club and no club editor.
TEST_F(EditLeagueDlg, ANewClubWaitsForTheNumberFields) {
    At([](Dlg& d) { Line(d, Dlg::kRounds).SetText("two"); });
    ClickControl(Dlg::kNewTeam);
    At([](Dlg& d) { EXPECT_EQ(d.TeamList().Count(), 5); });
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(League().Edit());
    EXPECT_EQ(League().clubs.size(), 5u);
    ASSERT_EQ(windowless.Records().size(), 1u);
    EXPECT_EQ(windowless.Records()[0].text, kIntegerRefusalText);
}

// Deleting a club takes its table place away; the places of the clubs
// behind it in the list are lowered, the table's order stays. No question.
TEST_F(EditLeagueDlg, DeletingAClubRenumbersTheTable) {
    struct Case {
        std::vector<uint8_t> order;
        int row;
        std::vector<uint8_t> expected;
        const char* gone;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5}, 1, {1, 2, 3, 4}, "Nordliga club 2"},
        {{3, 1, 5, 2, 4}, 3, {2, 1, 4, 3}, "Nordliga club 2"},
        {{5, 4, 3, 2, 1}, 0, {4, 3, 2, 1}, "Nordliga club 5"},
    };
    for (const Case& c : cases) {
        FillLeagues();
        CLeague& l = League();
        l.tableOrder = c.order;
        std::vector<std::string> names = TableNames(l);
        std::erase(names, c.gone);
        ClickRow(c.row);
        ClickControl(Dlg::kDeleteTeam);
        At([](Dlg& d) { EXPECT_EQ(d.TeamList().Count(), 4); });
        ClickControl(Dlg::kCancel);
        EXPECT_FALSE(l.Edit());
        EXPECT_EQ(l.tableOrder, c.expected) << c.gone;
        EXPECT_EQ(TableNames(l), names) << c.gone;
        EXPECT_TRUE(windowless.Records().empty());
    }
}

// "pos. down" swaps the selected place with the one above, "position up"
// with the one below; the moved club stays selected; at the ends and
// without a row nothing moves.
TEST_F(EditLeagueDlg, TheMovesSwapTablePlaces) {
    struct Case {
        int row;  // -1: none selected
        int button;
        std::vector<uint8_t> expected;
        int selected;
    };
    const Case cases[] = {
        {2, Dlg::kPositionDown, {1, 3, 2, 4, 5}, 1}, {2, Dlg::kPositionUp, {1, 2, 4, 3, 5}, 3},
        {0, Dlg::kPositionDown, {1, 2, 3, 4, 5}, 0}, {4, Dlg::kPositionUp, {1, 2, 3, 4, 5}, 4},
        {-1, Dlg::kPositionUp, {1, 2, 3, 4, 5}, -1},
    };
    for (const Case& c : cases) {
        FillLeagues();
        if (c.row >= 0)
            ClickRow(c.row);
        ClickControl(c.button);
        At([c](Dlg& d) { EXPECT_EQ(d.TeamList().Selected(), c.selected) << c.row; });
        ClickControl(Dlg::kCancel);
        League().Edit();
        EXPECT_EQ(League().tableOrder, c.expected) << c.row;
    }
}

// A club exported from the list comes back by "import" behind the others
// with the last table place, as its file holds it; "edit" opens the club
// editor on the row's club (here by a double click).
TEST_F(EditLeagueDlg, AClubExportedComesBackByImportAtTheLastPlace) {
    TempFolder folder;
    SetProgramFolder(folder.Path());
    CLeague& l = League();
    l.tableOrder = {2, 1, 3, 4, 5};
    ClickControl(Dlg::kExportTeam);  // no row: no file browser
    ClickRow(0);
    Answer(ModalAnswer::Input("club"));
    ClickControl(Dlg::kExportTeam);
    Answer(ModalAnswer::Input("club"));
    ClickControl(Dlg::kImportTeam);
    At([](Dlg& d) { EXPECT_EQ(d.TeamList().Row(5), "6. \t 0.0 \t 0\tNordliga club 2"); });
    Answer(ModalAnswer::Cancel());
    Click([](Dlg& d) { return d.TeamList().RowRect(5).Center(); }, MouseButton::Left, 2);
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(l.Edit());
    ResetProgramFolder();
    ASSERT_EQ(l.clubs.size(), 6u);
    EXPECT_EQ(l.tableOrder.back(), 6);
    EXPECT_EQ(WorldPartBytes(*l.clubs.back()), WorldPartBytes(*l.clubs[1]));
    ASSERT_EQ(windowless.Records().size(), 3u);
    EXPECT_EQ(windowless.Records()[0].title, "export team");
    EXPECT_EQ(windowless.Records()[1].title, "import team");
    EXPECT_EQ(windowless.Records()[2].title, "edit team");
    EXPECT_EQ(windowless.Records()[2].text, "Nordliga club 2");
}

}  // namespace edit_league_dlg_test
