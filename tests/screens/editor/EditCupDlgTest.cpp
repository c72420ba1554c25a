#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/Input.h"
#include "screens/editor/EditCupDlg.h"
#include "tests/screens/editor/EditorScriptFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "ui/IntegerExchange.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/World.h"

namespace edit_cup_dlg_test {

using Dlg = CEditCupDlg;
using Rows = std::vector<std::string>;
using Bytes = std::vector<uint8_t>;
using Totals = std::vector<uint16_t>;

std::unique_ptr<CLeague> League(const std::string& name, int clubs) {
    auto league = std::make_unique<CLeague>();
    league->name = name;
    for (int i = 0; i < clubs; ++i)
        league->clubs.push_back(std::make_unique<CTeam>());
    return league;
}

std::unique_ptr<CCup> Cup(uint8_t kind, const std::string& name, int rounds = 3) {
    auto cup = std::make_unique<CCup>(kind);
    cup->name = name;
    cup->roundCount = static_cast<uint8_t>(rounds);
    cup->legs = 1;
    return cup;
}

Rows RowsOf(const ListBox& list) {
    Rows rows;
    for (int i = 0; i < list.Count(); ++i)
        rows.push_back(list.Row(i));
    return rows;
}

Rows RowsOf(const ComboBox& combo) {
    Rows rows;
    for (int i = 0; i < combo.Count(); ++i)
        rows.push_back(combo.Row(i));
    return rows;
}

// The cup editor on a scripted screen, run through CCup::Edit for a nation
// (two leagues of 4 and 8 clubs, its national cup "Pokal" of 3 rounds), a continent (three
// nations, the main club cup "Meistercup", two further cups) or a world
// (two continents).
class EditCupDlg : public EditorScriptTest<Dlg> {
public:
    EditCupDlg() {
        nation.leagues.push_back(League("Oberliga", 4));
        nation.leagues.push_back(League("Landesliga", 8));
        CCup& cup = *nation.cups.front();
        cup.name = "Pokal";
        cup.roundCount = 3;
        cup.legs = 1;
        for (int i = 0; i < 3; ++i)
            continent.nations.push_back(std::make_unique<CNation>());
        continent.clubCup.name = "Meistercup";
        continent.clubCups.push_back(Cup(kCupContinental, "Cup A"));
        continent.clubCups.push_back(Cup(kCupContinental, "Cup B"));
        for (const char* name : {"Europa", "Asien"}) {
            world.continents.push_back(std::make_unique<CContinent>());
            world.continents.back()->name = name;
        }
    }

    template <class Owner>
    bool Edit(CCup& cup, Owner& owner) {
        return OnScreen([&] { return cup.Edit(owner); });
    }
    bool EditNationalCup() { return Edit(*nation.cups.front(), nation); }

    // Drops the combo, walks to its row with the arrow keys (a dropped list
    // shows its chosen row at the top) and folds it again.
    void Choose(int combo, int row) {
        Click([combo](Dlg& dlg) { return dlg.ComboById(combo).BoxRect().Center(); });
        Step([this, combo, row] {
            for (int at = Shown().ComboById(combo).Selected(); at != row; at += at < row ? 1 : -1)
                screen.Queue(InputEvent::KeyDown(at < row ? Key::kDown : Key::kUp));
        });
        Click([combo](Dlg& dlg) { return dlg.ComboById(combo).BoxRect().Center(); });
    }
    // Selects a row and presses one of the list's buttons; a "change" is
    // answered with the typed text.
    void Press(int list, int row, int button, const char* typed = nullptr) {
        if (typed)
            windowless.Script(ModalAnswer::Input(typed));
        ClickRow(list, row);
        ClickControl(button);
    }

    CNation nation;
    CContinent continent;
    CWorld world;
};

// Each kind has its caption and its sources, named from its owner; the
// national teams' tournaments give the extra place to the organiser; only
// a continental cup shows points and losers.
TEST_F(EditCupDlg, CaptionAndSourcesFollowTheKind) {
    struct Case {
        uint8_t kind;
        const char* caption;
        const char* extraPlace;
        Rows places;
    };
    const Case cases[] = {
        {kCupNational, "edit national cup", "titleholder", {"0\tamateur team", "0\tOberliga", "0\tLandesliga"}},
        {kCupNationalSuper, "edit national super cup", "titleholder", {"0\tPokal", "0\tOberliga", "0\tLandesliga"}},
        {kCupPlayoff, "edit cup", "titleholder", {"2\t", "2\t"}},
        {kCupContinental, "edit continental cup", "titleholder",
         {"0\t1. of the table", "0\t2. of the table", "0\t3. of the table"}},
        {kCupContinentalSuper, "edit continental super cup", "titleholder",
         {"0\tMeistercup", "0\tCup A", "0\tCup B"}},
        {kCupChampionship, "edit continental championship", "organizer", {"0\tlast championship", "0\tqualification"}},
        {kCupWorldCup, "edit world cup", "organizer", {"0\tlast championship", "0\tEuropa", "0\tAsien"}},
        {kCupOlympia, "edit olympia", "organizer", {"0\tlast wc"}},
    };
    for (const Case& c : cases) {
        CCup cup(c.kind);
        if (c.kind == kCupPlayoff) {
            cup.cumulativePlaces = {2, 4};
            cup.entryRounds = {1, 1, 1, 1};
        }
        At([c](Dlg& dlg) {
            EXPECT_EQ(dlg.Caption(), c.caption);
            EXPECT_EQ(RowsOf(dlg.ListById(Dlg::kPlaces)), c.places) << c.caption;
            const std::vector<std::string> texts = PaintedTexts(dlg);
            EXPECT_TRUE(Shows(texts, c.caption)) << c.caption;
            EXPECT_TRUE(Shows(texts, c.extraPlace)) << c.caption;
            EXPECT_EQ(dlg.ControlById(Dlg::kPoints)->IsVisible(), c.kind == kCupContinental) << c.caption;
            EXPECT_EQ(dlg.ControlById(Dlg::kLosers)->IsVisible(), c.kind == kCupContinental) << c.caption;
        });
        ClickControl(Dlg::kCancel);
        if (c.kind == kCupNational || c.kind == kCupNationalSuper || c.kind == kCupPlayoff)
            EXPECT_FALSE(Edit(cup, nation)) << c.caption;
        else if (c.kind == kCupWorldCup || c.kind == kCupOlympia)
            EXPECT_FALSE(Edit(cup, world)) << c.caption;
        else
            EXPECT_FALSE(Edit(cup, continent)) << c.caption;
    }
}

// The simple values the dialog edits, as the cup holds them.
struct Simple {
    std::string name;
    int rounds, legs, groupRound, groups, teamsPerGroup, groupLegs, flags, sheetSize;
    bool operator==(const Simple&) const = default;
};

Simple SimpleOf(const CCup& c) {
    return {c.name, c.roundCount, c.legs, c.groupRound, c.groups, c.teamsPerGroup, c.groupLegs, c.flags, c.sheetSize};
}

// Each simple value reaches the cup on OK, from its list position; a clear
// "group phase" leaves no group round and the flag byte keeps its other
// bits. Cancel leaves every simple value as it was.
TEST_F(EditCupDlg, OkTakesTheSimpleValuesAndCancelNone) {
    struct Case {
        const char* what;
        std::function<void(Dlg&)> change;
        std::function<void(Simple&)> expected;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Dlg&) {}, [](Simple&) {}},
        {"name", [](Dlg& d) { static_cast<EditLine*>(d.ControlById(Dlg::kName))->SetText("Landespokal"); },
         [](Simple& s) { s.name = "Landespokal"; }},
        {"legs", [](Dlg& d) { d.ComboById(Dlg::kLegs).Select(6); }, [](Simple& s) { s.legs = 7; }},
        {"sheet size", [](Dlg& d) { d.ComboById(Dlg::kSheetSize).Select(2); }, [](Simple& s) { s.sheetSize = 14; }},
        {"group round", [](Dlg& d) { d.ComboById(Dlg::kGroupRound).Select(0); }, [](Simple& s) { s.groupRound = 1; }},
        {"group legs", [](Dlg& d) { d.ComboById(Dlg::kGroupLegs).Select(0); }, [](Simple& s) { s.groupLegs = 1; }},
        {"groups", [](Dlg& d) { static_cast<EditLine*>(d.ControlById(Dlg::kGroups))->SetText("8"); },
         [](Simple& s) { s.groups = 8; }},
        {"teams per group beyond a byte",
         [](Dlg& d) { static_cast<EditLine*>(d.ControlById(Dlg::kTeamsPerGroup))->SetText("300"); },
         [](Simple& s) { s.teamsPerGroup = 255; }},
        {"group phase off", [](Dlg& d) { static_cast<CheckBox*>(d.ControlById(Dlg::kGroupPhase))->SetChecked(false); },
         [](Simple& s) { s.groupRound = 0; }},
        {"titleholder off", [](Dlg& d) { static_cast<CheckBox*>(d.ControlById(Dlg::kExtraPlace))->SetChecked(false); },
         [](Simple& s) { s.flags = 0x01; }},
    };
    for (const Case& c : cases) {
        for (const bool ok : {true, false}) {
            CCup& cup = *nation.cups.front();
            cup.name = "Pokal";
            cup.roundCount = 4;
            cup.legs = 2;
            cup.groupRound = 2;
            cup.groups = 4;
            cup.teamsPerGroup = 4;
            cup.groupLegs = 2;
            cup.flags = kCupExtraPlace | 0x01;
            cup.sheetSize = 13;
            Simple expected = SimpleOf(cup);
            if (ok)
                c.expected(expected);
            At(c.change);
            ClickControl(ok ? Dlg::kOk : Dlg::kCancel);
            EXPECT_EQ(EditNationalCup(), ok) << c.what;
            EXPECT_EQ(SimpleOf(cup), expected) << c.what << (ok ? " OK" : " Cancel");
        }
    }
}

// A knock-out cup of 3 rounds balances with 8 teams starting in round 1;
// with 7 every round misses one.
TEST_F(EditCupDlg, TheSequenceOfEventsBalancesWithEightTeamsInThreeRounds) {
    struct Case {
        int teams;
        std::vector<RoundBalance> expected;
        bool balanced;
    };
    const Case cases[] = {
        {8, {{8, 0}, {4, 0}, {2, 0}}, true},
        {7, {{8, 1}, {4, 1}, {2, 1}}, false},
    };
    for (const Case& c : cases) {
        CCup cup(kCupChampionship);
        cup.roundCount = 3;
        cup.cumulativePlaces = {0, static_cast<uint16_t>(c.teams)};
        cup.entryRounds.assign(static_cast<size_t>(c.teams), 1);
        At([c](Dlg& dlg) {
            EXPECT_EQ(dlg.Balance(), c.expected) << c.teams;
            EXPECT_EQ(RoundsAreBalanced(dlg.Balance()), c.balanced) << c.teams;
        });
        ClickControl(Dlg::kOk);
        EXPECT_TRUE(Edit(cup, continent));
    }
}

// The main round's layouts: an odd number of groups allows none; four
// groups of which two teams each go on divide into 1 group of 8 or 2 of 4
// (never as many groups as teams). A chosen layout is kept on the cup, the
// teams going on only on OK.
TEST_F(EditCupDlg, TheRoundModeListsTheLayoutsOfTheMainRound) {
    struct Case {
        int groups;
        Rows rows;
        Bytes afterChoosingTheLast;
    };
    const Case cases[] = {
        {5, {"no possibility"}, {2, 0, 0}},
        {4, {"1 group(s), each with 8 teams", "2 group(s), each with 4 teams"}, {2, 2, 4}},
    };
    for (const Case& c : cases) {
        world.worldCup.groupRound = 1;
        world.worldCup.groups = static_cast<uint8_t>(c.groups);
        world.worldCup.teamsPerGroup = 4;
        world.worldCup.stageSettings = {2, 0, 0};
        At([c](Dlg& dlg) {
            EXPECT_TRUE(dlg.ControlById(Dlg::kMainRound)->IsVisible());
            EXPECT_EQ(RowsOf(dlg.ComboById(Dlg::kTeamsGoingOn)), (Rows{"1", "2", "3", "4"}));
            EXPECT_EQ(dlg.ComboById(Dlg::kTeamsGoingOn).Selected(), 1);
            EXPECT_EQ(RowsOf(dlg.ComboById(Dlg::kRoundMode)), c.rows) << c.groups;
        });
        Choose(Dlg::kRoundMode, static_cast<int>(c.rows.size()) - 1);
        ClickControl(Dlg::kOk);
        EXPECT_TRUE(Edit(world.worldCup, world));
        EXPECT_EQ(world.worldCup.stageSettings, c.afterChoosingTheLast) << c.groups;
    }
}

// Clearing the main round empties its settings at once, which stays so
// after Cancel.
TEST_F(EditCupDlg, ClearingTheMainRoundStaysAfterCancel) {
    world.worldCup.groupRound = 1;
    world.worldCup.groups = 4;
    world.worldCup.stageSettings = {2, 2, 4};
    ClickControl(Dlg::kMainRound);
    At([](Dlg& dlg) {
        EXPECT_FALSE(dlg.ControlById(Dlg::kRoundMode)->IsVisible());
        EXPECT_EQ(dlg.ComboById(Dlg::kRoundMode).Count(), 0);
    });
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(Edit(world.worldCup, world));
    EXPECT_TRUE(world.worldCup.stageSettings.empty());
}

// A national cup keeps no more places for a league than it has clubs,
// also when "plus 1" asks for one more; the amateur teams may have many.
TEST_F(EditCupDlg, ANationalCupKeepsAtMostTheLeaguesClubs) {
    CCup& cup = *nation.cups.front();
    cup.cumulativePlaces = {0, 0, 10};
    cup.entryRounds.assign(10, 1);
    At([](Dlg& dlg) { EXPECT_EQ(dlg.ListById(Dlg::kPlaces).Row(2), "8\tLandesliga"); });
    Press(Dlg::kPlaces, 2, Dlg::kPlacesPlus);
    Press(Dlg::kPlaces, 0, Dlg::kPlacesPlus);
    At([](Dlg& dlg) {
        EXPECT_EQ(RowsOf(dlg.ListById(Dlg::kPlaces)), (Rows{"1\tamateur team", "0\tOberliga", "8\tLandesliga"}));
    });
    ClickControl(Dlg::kCancel);
    EditNationalCup();
    EXPECT_EQ(cup.cumulativePlaces, (Totals{1, 1, 9}));
    EXPECT_EQ(cup.entryRounds.size(), 9u);
}

// "titleholder" adds a starting round for the extra place and takes it
// away again: the rounds are as they were.
TEST_F(EditCupDlg, TheTitleholderOnAndOffLeavesTheStartingRoundsAsTheyWere) {
    CCup& cup = *nation.cups.front();
    cup.cumulativePlaces = {1, 3, 3};
    cup.entryRounds = {1, 2, 3};
    ClickControl(Dlg::kExtraPlace);
    At([&cup](Dlg& dlg) {
        EXPECT_EQ(cup.entryRounds, (Bytes{1, 2, 3, 1}));
        EXPECT_EQ(dlg.ListById(Dlg::kEntryRounds).Row(3), "1\ttitleholder");
    });
    ClickControl(Dlg::kExtraPlace);
    At([](Dlg& dlg) { EXPECT_EQ(dlg.ListById(Dlg::kEntryRounds).Count(), 3); });
    ClickControl(Dlg::kOk);
    EXPECT_TRUE(EditNationalCup());
    EXPECT_EQ(cup.entryRounds, (Bytes{1, 2, 3}));
    EXPECT_EQ(cup.flags & kCupExtraPlace, 0);
}

// "plus 1", "minus 1" and "change" on a source move its block of starting
// rounds and the running totals from it on; a count beyond 0 to 255 is
// ignored. The changes stay after Cancel.
TEST_F(EditCupDlg, ChangingPlacesKeepsTheRunningTotalsRight) {
    struct Step {
        int row, button;
        const char* typed;
        Totals totals;
        Bytes rounds;
    };
    const Step steps[] = {
        {1, Dlg::kPlacesPlus, nullptr, {1, 4, 5}, {1, 2, 2, 1, 3}},
        {1, Dlg::kPlacesMinus, nullptr, {1, 3, 4}, {1, 2, 2, 3}},
        {0, Dlg::kPlacesMinus, nullptr, {0, 2, 3}, {2, 2, 3}},
        {0, Dlg::kPlacesMinus, nullptr, {0, 2, 3}, {2, 2, 3}},
        {0, Dlg::kPlacesChange, "3", {3, 5, 6}, {1, 1, 1, 2, 2, 3}},
        {1, Dlg::kPlacesChange, "0", {3, 3, 4}, {1, 1, 1, 3}},
        {2, Dlg::kPlacesChange, "256", {3, 3, 4}, {1, 1, 1, 3}},
        {2, Dlg::kPlacesChange, "-1", {3, 3, 4}, {1, 1, 1, 3}},
        {2, Dlg::kPlacesChange, "two", {3, 3, 4}, {1, 1, 1, 3}},
    };
    CCup& cup = *nation.cups.front();
    cup.cumulativePlaces = {1, 3, 4};
    cup.entryRounds = {1, 2, 2, 3};
    for (const Step& s : steps) {
        Press(Dlg::kPlaces, s.row, s.button, s.typed);
        At([&cup, s](Dlg&) {
            EXPECT_EQ(cup.cumulativePlaces, s.totals) << s.row << ' ' << s.button << ' ' << (s.typed ? s.typed : "");
            EXPECT_EQ(cup.entryRounds, s.rounds) << s.row << ' ' << s.button << ' ' << (s.typed ? s.typed : "");
        });
    }
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(EditNationalCup());
    EXPECT_EQ(cup.cumulativePlaces, (Totals{3, 3, 4}));
}

// A starting round stays within 1 and the rounds; fewer rounds lower the
// rounds above them and refill the group round's list.
TEST_F(EditCupDlg, StartingRoundsStayWithinTheRounds) {
    struct Step {
        std::function<void(EditCupDlg&)> act;
        Bytes rounds;
    };
    CCup& cup = *nation.cups.front();
    cup.cumulativePlaces = {3, 3, 3};
    cup.entryRounds = {1, 3, 2};
    const Step steps[] = {
        {[](EditCupDlg& t) { t.Press(Dlg::kEntryRounds, 1, Dlg::kEntryPlus); }, {1, 3, 2}},
        {[](EditCupDlg& t) { t.Press(Dlg::kEntryRounds, 0, Dlg::kEntryMinus); }, {1, 3, 2}},
        {[](EditCupDlg& t) { t.Press(Dlg::kEntryRounds, 0, Dlg::kEntryPlus); }, {2, 3, 2}},
        {[](EditCupDlg& t) { t.Press(Dlg::kEntryRounds, 2, Dlg::kEntryChange, "4"); }, {2, 3, 2}},
        {[](EditCupDlg& t) { t.Press(Dlg::kEntryRounds, 2, Dlg::kEntryChange, "0"); }, {2, 3, 2}},
        {[](EditCupDlg& t) { t.Press(Dlg::kEntryRounds, 2, Dlg::kEntryChange, "1"); }, {2, 3, 1}},
        {[](EditCupDlg& t) { t.Choose(Dlg::kRounds, 1); }, {2, 2, 1}},
    };
    for (const Step& s : steps) {
        s.act(*this);
        At([&cup, s](Dlg&) { EXPECT_EQ(cup.entryRounds, s.rounds); });
    }
    At([](Dlg& dlg) {
        EXPECT_EQ(RowsOf(dlg.ListById(Dlg::kEntryRounds)),
                  (Rows{"2\tTM 1 - amateur team", "2\tTM 2 - amateur team", "1\tTM 3 - amateur team"}));
        EXPECT_EQ(RowsOf(dlg.ComboById(Dlg::kGroupRound)), (Rows{"1", "2"}));
    });
    ClickControl(Dlg::kOk);
    EXPECT_TRUE(EditNationalCup());
    EXPECT_EQ(cup.roundCount, 2);
}

// Cup A passes the 4 losers of its first round to cup B, where they join
// in round 2: B's first round has no link ("OUT") and cannot get one; a
// later round's link steps through the continent's cups past B itself and
// back to none.
TEST_F(EditCupDlg, LoserLinksStepThroughTheOtherCups) {
    CCup& a = *continent.clubCups[0];
    CCup& b = *continent.clubCups[1];
    a.loserLinks = {2, 0, 0};
    struct Step {
        int row;
        Rows rows;
    };
    const Step steps[] = {
        {0, {"1\tOUT", "2\tout", "3\tout"}},
        {1, {"1\tOUT", "2\tCup A", "3\tout"}},
        {1, {"1\tOUT", "2\tout", "3\tout"}},
        {2, {"1\tOUT", "2\tout", "3\tCup A"}},
    };
    for (const Step& s : steps) {
        Press(Dlg::kLosers, s.row, Dlg::kLosersChange);
        At([s](Dlg& dlg) { EXPECT_EQ(RowsOf(dlg.ListById(Dlg::kLosers)), s.rows) << s.row; });
    }
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(Edit(b, continent));
    EXPECT_EQ(b.loserLinks, (Bytes{0, 0, 1}));
}

// The points list: a round's points, the group positions last first behind
// the group round's row, the title's points last. "change" puts the number
// typed into the entry of the row; one beyond the entry's byte stops at its
// ends (300 was once stored as 44, -1 as 255).
TEST_F(EditCupDlg, PointsRowsFollowTheGroupRound) {
    CCup& b = *continent.clubCups[1];
    b.groupRound = 1;
    b.teamsPerGroup = 2;
    b.groups = 2;
    b.roundPoints = {10, 20, 30, 40};
    b.stageSettings = {5, 6};
    At([](Dlg& dlg) {
        EXPECT_EQ(RowsOf(dlg.ListById(Dlg::kPoints)),
                  (Rows{"10\tround 1.", "6\tposition 2.", "5\tposition 1.", "20\tround 2.", "30\tround 3.",
                        "40\twin"}));
    });
    Press(Dlg::kPoints, 1, Dlg::kPointsChange, "300");
    Press(Dlg::kPoints, 2, Dlg::kPointsChange, "-1");
    Press(Dlg::kPoints, 3, Dlg::kPointsChange, "25");
    Press(Dlg::kPoints, 5, Dlg::kPointsChange, "255");
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(Edit(b, continent));
    EXPECT_EQ(b.stageSettings, (Bytes{0, 255}));
    EXPECT_EQ(b.roundPoints, (Bytes{10, 25, 30, 255}));
}

// Ticking "group phase" gives a continental cup one position's points per
// team of a group, shown behind the group round's row; leaving "teams per
// group" fits them to the number typed.
TEST_F(EditCupDlg, TheGroupPhaseGivesPointsPerGroupPosition) {
    CCup& b = *continent.clubCups[1];
    b.teamsPerGroup = 3;
    b.roundPoints = {10, 20, 30, 40};
    ClickControl(Dlg::kGroupPhase);
    At([&b](Dlg& dlg) {
        EXPECT_EQ(b.stageSettings.size(), 3u);
        EXPECT_EQ(RowsOf(dlg.ListById(Dlg::kPoints)), (Rows{"10\tround 1.", "20\tround 2.", "30\tround 3.", "40\twin"}))
            << "no group round chosen yet";
    });
    Choose(Dlg::kGroupRound, 0);
    At([](Dlg& dlg) {
        EXPECT_EQ(dlg.ListById(Dlg::kPoints).Row(3), "0\tposition 1.");
        static_cast<EditLine*>(dlg.ControlById(Dlg::kTeamsPerGroup))->SetText("2");
    });
    ClickControl(Dlg::kTeamsPerGroup);
    ClickControl(Dlg::kName);
    At([&b](Dlg& dlg) {
        EXPECT_EQ(b.stageSettings.size(), 2u);
        EXPECT_EQ(RowsOf(dlg.ListById(Dlg::kPoints)),
                  (Rows{"10\tround 1.", "0\tposition 2.", "0\tposition 1.", "20\tround 2.", "30\tround 3.",
                        "40\twin"}));
    });
    ClickControl(Dlg::kCancel);
    EXPECT_FALSE(Edit(b, continent));
    EXPECT_EQ(b.groupRound, 0);
}

// "group phase" ticked and OK pressed with no "amount of rounds" chosen
// gives the cup no group round.
TEST_F(EditCupDlg, AGroupPhaseWithoutAChosenRoundStoresNone) {
    CCup& b = *continent.clubCups[1];
    b.groups = 2;
    b.teamsPerGroup = 4;
    ClickControl(Dlg::kGroupPhase);
    At([](Dlg& dlg) {
        EXPECT_EQ(dlg.ComboById(Dlg::kGroupRound).Selected(), ListBox::kNone);
    });
    ClickControl(Dlg::kOk);
    EXPECT_TRUE(Edit(b, continent));
    EXPECT_EQ(b.groupRound, 0);
}

// Groups or teams per group that are no integer: OK tells the player and
// the dialog stays open; mended, OK takes them.
TEST_F(EditCupDlg, OkRefusesGroupsWithoutAnInteger) {
    for (const int id : {Dlg::kGroups, Dlg::kTeamsPerGroup}) {
        nation.cups.front()->groupRound = 1;
        windowless.ClearRecords();
        At([id](Dlg& dlg) { static_cast<EditLine*>(dlg.ControlById(id))->SetText("4x"); });
        ClickControl(Dlg::kOk);
        At([this, id](Dlg& dlg) {
            ASSERT_EQ(windowless.Records().size(), 1u) << id;
            EXPECT_EQ(windowless.Records()[0].title, kIntegerRefusalTitle);
            EXPECT_TRUE(dlg.ControlById(id)->HasFocus()) << id;
            static_cast<EditLine*>(dlg.ControlById(id))->SetText("6");
        });
        ClickControl(Dlg::kOk);
        ASSERT_TRUE(EditNationalCup()) << id;
        EXPECT_EQ(id == Dlg::kGroups ? nation.cups.front()->groups : nation.cups.front()->teamsPerGroup, 6) << id;
    }
}

// Without a window the runner's answer decides; OK gives the cup its own
// simple values back.
TEST_F(EditCupDlg, ARunnerWithoutAWindowGivesTheValuesBackUnchanged) {
    CCup& cup = *nation.cups.front();
    cup.groupRound = 2;
    cup.flags = kCupExtraPlace;
    const Simple before = SimpleOf(cup);
    for (const bool ok : {true, false}) {
        HeadlessModalRunner runner;
        runner.Script(ok ? ModalAnswer::Ok() : ModalAnswer::Cancel());
        ModalRunner* previous = SetModalRunner(&runner);
        EXPECT_EQ(cup.Edit(nation), ok);
        SetModalRunner(previous);
        ASSERT_EQ(runner.Records().size(), 1u);
        EXPECT_EQ(runner.Records()[0].title, "edit national cup");
        EXPECT_EQ(SimpleOf(cup), before) << ok;
    }
}

}  // namespace edit_cup_dlg_test
