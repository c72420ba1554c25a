/*
 * Tests the team info panel. It checks how figures become icon groups and how MakeInfoPanelRows
 * builds "label/value" rows for the own-team and team-information forms, for the no-club team and
 * for national teams. It also checks what DrawInfoPanel writes and paints, through a
 * RecordingDeviceContext or into a plain Bitmap. The fixture builds a sample world and takes the
 * first continent, nation, league and club from it. Tests change shared globals (g_manager,
 * g_gameDate, g_bmpFlags, g_bmpPics), so each one sets what it reads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/RecordingDeviceContext.h"
#include "platform/Text.h"
#include "tools/sample-world/SampleWorld.h"
#include "ui/InfoPanelRows.h"
#include "ui/PlayerViews.h"
#include "ui/SkinBitmaps.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Vocabulary.h"
#include "world/World.h"

namespace info_panel_test {

// The cases show values below 1 give an empty group. Values 1 to 5 give kind 0 with that many
// icons, 6 starts kind 1 with one icon, and 11 starts kind 2. From 15 upward the group stays at
// kind 2 with five icons, as 40 shows.
TEST(InfoPanelIcons, ValuesMakeGroupsOfUpToFiveOfThreeKinds) {
    struct Case {
        int value;
        int kind;
        int count;
    };
    for (const Case& c : {Case{-3, 0, 0}, Case{0, 0, 0}, Case{1, 0, 1}, Case{5, 0, 5}, Case{6, 1, 1},
                          Case{11, 2, 1}, Case{15, 2, 5}, Case{40, 2, 5}}) {
        SCOPED_TRACE(c.value);
        const IconGroup g = IconGroupOf(c.value);
        EXPECT_EQ(g.count, c.count);
        // The kind of an empty group is left open, so it is compared only when icons are shown.
        if (c.count > 0) {
            EXPECT_EQ(g.kind, c.kind);
        }
    }
}

// The boundaries are 27.49 giving 0 and 27.5 giving 1, then 104.49 giving 14 and 104.5 giving 15.
// The value stays at 15 for any strength above that, up to 500.
TEST(InfoPanelIcons, StrengthAndSatisfactionValues) {
    struct StrengthCase {
        float strength;
        int value;
    };
    // A squad of good players (87.3) shows eleven icons, the strength
    // counted in tenths as everywhere it is shown.
    for (const StrengthCase& c : {StrengthCase{0.0f, 0}, StrengthCase{27.49f, 0}, StrengthCase{27.5f, 1},
                                  StrengthCase{87.3f, 11}, StrengthCase{104.49f, 14}, StrengthCase{104.5f, 15},
                                  StrengthCase{110.0f, 15}, StrengthCase{500.0f, 15}}) {
        SCOPED_TRACE(c.strength);
        EXPECT_EQ(StrengthIconValue(c.strength), c.value);
    }
    // Satisfaction follows the same 0 to 15 range: 100 and 100 fill it, 0 and 0 empty it, and 40
    // and 40 give one icon.
    EXPECT_EQ(SatisfactionIconValue(100, 100), 15);
    EXPECT_EQ(SatisfactionIconValue(0, 0), 0);
    EXPECT_EQ(SatisfactionIconValue(40, 40), 1);
}

class InfoPanel : public ::testing::Test {
protected:
    void SetUp() override {
        world = MakeSampleWorld();
        continent = world->continents[0].get();
        nation = continent->nations[0].get();
        league = nation->leagues[0].get();
        club = league->clubs[0].get();
    }
    // The world is owned by the fixture and freed with it, so the global pointer is cleared here
    // and later tests cannot reach a destroyed world.
    void TearDown() override { g_manager.world = nullptr; }

    std::unique_ptr<CWorld> world;
    CContinent* continent = nullptr;
    CNation* nation = nullptr;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
};

// Without a club, the place comes from g_manager's league and nation. Every row from index 2 to
// the end reads "-/-".
TEST_F(InfoPanel, WithoutClubShowsTheManagersPlaceAndNoFigures) {
    g_manager.continent = continent;
    g_manager.nation = nation;
    g_manager.league = league;
    // The no-club team is passed like any club; the rows depend on its identity, not on figures.
    const InfoPanelRows rows = MakeInfoPanelRows(g_noClubTeam, InfoPanelForm::kOwnTeam);
    EXPECT_EQ(rows[0].text, "name/" + g_noClubTeam.name);
    EXPECT_EQ(rows[1].text, league->name + "/" + NationName(nation->nationNumber));
    for (int i = 2; i < kInfoPanelRows; ++i)
        EXPECT_EQ(rows[i].text, "-/-") << i;
}

TEST_F(InfoPanel, OwnTeamRowsNameLeagueCupsAndClimate) {
    club->clubConfidence = 81;
    club->fanReputation = 7;
    const InfoPanelRows rows = MakeInfoPanelRows(*club, InfoPanelForm::kOwnTeam);
    EXPECT_EQ(rows[0].text, "name/" + club->name);
    // The label is spelled "table positon" in the rows as they stand, and the expectation must
    // match it exactly.
    EXPECT_EQ(rows[2].text, Format("table positon/%d.", league->GetTablePositionAfterUpdate(club)));
    const CCup& cup = *nation->cups[CNation::kNationalCup];
    EXPECT_EQ(rows[3].text, cup.name + "/" + cup.GetTeamStatusText(club));
    EXPECT_EQ(rows[5].text, "club confidence/81");
    EXPECT_EQ(rows[6].text, "fan reputation/7");
    // The own-team form shows every figure as text, so no row carries icons.
    EXPECT_TRUE(std::all_of(rows.begin(), rows.end(), [](const InfoPanelRow& r) { return r.icons == InfoIcons::kNone; }));
}

TEST_F(InfoPanel, ALongLeagueAndNationLineLeavesTheNationOut) {
    // Twenty-nine characters are too long for the league and nation to share the row. The nation
    // is replaced by a single blank, while a one-letter name keeps it.
    league->name = std::string(29, 'L');
    EXPECT_EQ(MakeInfoPanelRows(*club, InfoPanelForm::kOwnTeam)[1].text, league->name + "/ ");
    league->name = "L";
    EXPECT_EQ(MakeInfoPanelRows(*club, InfoPanelForm::kOwnTeam)[1].text, "L/" + NationName(nation->nationNumber));
}

TEST_F(InfoPanel, ClubCupRowNamesTheFirstCupPlayedOrNone) {
    // All club cups are emptied first, so the panel finds the club in none of them.
    for (auto& cup : continent->clubCups)
        cup->participants.clear();
    continent->clubCup.participants.clear();
    // The "not participating" line sits in row 4 of the own-team form but in row 3 of team
    // information.
    EXPECT_EQ(MakeInfoPanelRows(*club, InfoPanelForm::kOwnTeam)[4].text, continent->name + "cup/not participating");
    EXPECT_EQ(MakeInfoPanelRows(*club, InfoPanelForm::kTeamInformation)[3].text,
              continent->name + "cup/not participating");

    continent->clubCup.participants.push_back(club);
    const CCup* expected = &continent->clubCup;
    // When the club is in clubCup and in the last clubCups entry, the row names the clubCups
    // entry. Without any clubCups it falls back to clubCup.
    if (!continent->clubCups.empty()) {
        continent->clubCups.back()->participants.push_back(club);
        expected = continent->clubCups.back().get();
    }
    EXPECT_EQ(MakeInfoPanelRows(*club, InfoPanelForm::kOwnTeam)[4].text,
              expected->name + "/" + expected->GetTeamStatusText(club));
}

// Team information turns figures into icon rows; a confidence and reputation of 100 each fill
// satisfaction to 15.
TEST_F(InfoPanel, TeamInformationShowsFiguresAsIcons) {
    club->clubConfidence = 100;
    club->fanReputation = 100;
    const InfoPanelRows rows = MakeInfoPanelRows(*club, InfoPanelForm::kTeamInformation);
    EXPECT_EQ(rows[0].icons, InfoIcons::kStrength);
    EXPECT_EQ(rows[0].value, StrengthIconValue(club->GetStrength()));
    EXPECT_EQ(rows[1].text, Format("recent table position/%d", league->GetTablePositionAfterUpdate(club)));
    EXPECT_EQ(rows[4].icons, InfoIcons::kSatisfaction);
    EXPECT_EQ(rows[4].value, 15);
    EXPECT_EQ(rows[5].icons, InfoIcons::kLiquidity);
    EXPECT_EQ(rows[6].icons, InfoIcons::kProspects);
    // Liquidity and prospects come from the sample club's own data, so only their 0 to 15 range is
    // checked.
    for (int i : {5, 6})
        EXPECT_TRUE(rows[i].value >= 0 && rows[i].value <= 15) << i;
}

TEST_F(InfoPanel, CardWritesCaptionAndLabelValuePairs) {
    Bitmap picture{300, 180, kWhite};
    RecordingDeviceContext dc{&picture};
    // The last argument picks the form: 0 writes the "own team" caption, 1 writes "team
    // information".
    club->DrawInfoPanel({0, 0, 300, 180}, 0x00808080, dc, 0);
    const auto& texts = dc.Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].utf8, "own team");
    // With a 180-pixel card, the caption strip is 20 high across the full width, written at 10
    // points.
    EXPECT_EQ(texts[0].rect, (Rect{0, 0, 300, 20}));
    EXPECT_EQ(texts[0].font.tenthsOfPoint, 100);
    // The first row lies beside the crest, six units in; a row under it starts one unit in.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[1].utf8, "name");
    // The name label spans 120 to 280, which is six units from the left and one unit short of the
    // right edge. It sits beside the crest in the first row.
    EXPECT_EQ(texts[1].rect, (Rect{120, 20, 280, 40}));
    EXPECT_EQ(texts[2].utf8, club->name);
    // Values are written right-aligned in the same row rect as their label.
    EXPECT_EQ(texts[2].format & TextRight, static_cast<unsigned>(TextRight));
    const auto lastRow = std::find_if(texts.begin(), texts.end(), [](const TextRecord& t) { return t.utf8 == "fan reputation"; });
    ASSERT_NE(lastRow, texts.end());
    // The fan reputation row is the seventh, at 140 to 160. Being below the crest, it starts one
    // unit in.
    EXPECT_EQ(lastRow->rect, (Rect{20, 140, 280, 160}));
    // The bottom pixel row of the card carries the frame colour that was passed in.
    EXPECT_EQ(picture.GetPixel(150, 179), 0x00808080u);  // the frame

    // The same context is reused, so its recorded texts are cleared before the second form.
    dc.ClearTexts();
    club->DrawInfoPanel({0, 0, 300, 180}, 0x00808080, dc, 1);
    ASSERT_FALSE(dc.Texts().empty());
    EXPECT_EQ(dc.Texts()[0].utf8, "team information");
    // "strength/" has no value, so its row shows only the icons.
    EXPECT_EQ(dc.Texts()[1].utf8, "recent table position");

    // A panel lower than its units is drawn all the same, its letters as
    // small as its rows.
    dc.ClearTexts();
    // An 8-pixel-high card still writes texts and does not give up.
    club->DrawInfoPanel({0, 0, 300, 8}, 0x00808080, dc, 0);
    EXPECT_FALSE(dc.Texts().empty());
}

// The qualifications are named here; the sample world leaves them unnamed.
class NationalInfoPanel : public InfoPanel {
protected:
    void SetUp() override {
        InfoPanel::SetUp();
        // The national team belongs to the first nation. It is entered only in the world cup
        // qualification, so the championship qualification reports it as qualified.
        national = &nation->nationalTeam;
        continent->extraCups[CContinent::kChampionshipQualification].name = "Championship qualification";
        continent->extraCups[CContinent::kWorldCupQualification].name = "World cup qualification";
        continent->extraCups[CContinent::kWorldCupQualification].participants.push_back(national);
    }
    // Builds the expected "name/status" text for the national team in any cup.
    std::string Status(const CCup& cup) const { return cup.name + "/" + cup.GetTeamStatusText(national); }

    CTeam* national = nullptr;
};

// A tournament that is not played in the season shows its final result:
// the championship in even seasons, the world cup in odd ones, the olympic
// tournament but in every fourth season. A date before July belongs to the
// season of the year before.
TEST_F(NationalInfoPanel, TournamentsNotPlayedThisSeasonShowTheirFinalResult) {
    struct Case {
        Date date;
        bool championshipFinished;
        bool worldCupFinished;
        bool olympiaFinished;
    };
    // A trace of the season rule: on 1.3.2005 the season is 2004, which is even, so the
    // championship and olympia show their final results. On 1.8.2007 the season is 2007, which is
    // odd, so the world cup is finished while olympia is being played.
    for (const Case& c : {Case{Date(2004, 9, 1), true, false, true}, Case{Date(2005, 3, 1), true, false, true},
                          Case{Date(2005, 7, 1), false, true, true}, Case{Date(2006, 6, 30), false, true, true},
                          Case{Date(2007, 8, 1), false, true, false}, Case{Date(2008, 1, 1), false, true, false}}) {
        SCOPED_TRACE(Format("%d.%d.%d", c.date.Day(), c.date.Month(), c.date.Year()));
        // The date is global and is not restored, so later tests see the last case's date.
        g_gameDate = c.date;
        const InfoPanelRows rows = MakeNationalInfoPanelRows(*national);
        // A finished tournament is the same status line with "final result " in front.
        const auto line = [](bool finished, const std::string& status) {
            return (finished ? "final result " : "") + status;
        };
        EXPECT_EQ(rows[3].text, line(c.championshipFinished, Status(continent->championship)));
        EXPECT_EQ(rows[5].text, line(c.worldCupFinished, Status(world->worldCup)));
        EXPECT_EQ(rows[6].text, line(c.olympiaFinished, Status(world->olympia)));
    }
}

TEST_F(NationalInfoPanel, RowsShowStrengthFitnessAndTheQualifications) {
    const InfoPanelRows rows = MakeNationalInfoPanelRows(*national);
    // The strength and fitness rows carry a single blank as value, because their content is icons.
    EXPECT_EQ(rows[0].text, "strength/ ");
    EXPECT_EQ(rows[0].icons, InfoIcons::kStrength);
    EXPECT_EQ(rows[1].text, "fitness/ ");
    EXPECT_EQ(rows[1].icons, InfoIcons::kFitness);
    // Fitness is the average attribute level times 12 over 10 in integer arithmetic, so a level of
    // 10 gives 12 icons.
    EXPECT_EQ(rows[1].value, national->GetAverageAttributeLevel() * 12 / 10);
    // Not drawn into a qualification: qualified already.
    EXPECT_EQ(rows[2].text, "Championship qualification/qualified");
    EXPECT_EQ(rows[4].text, Status(continent->extraCups[CContinent::kWorldCupQualification]));
}

// The national card keeps the caption of its form; its rows name the
// national tournaments, not the club's league.
TEST_F(NationalInfoPanel, CardWritesTheNationalRows) {
    Bitmap picture{340, 180, kWhite};
    RecordingDeviceContext dc{&picture};
    // The two extra arguments select the national card and the nation whose flag is drawn.
    national->DrawInfoPanel({0, 0, 340, 180}, 0x00808080, dc, 1, true, nation->nationNumber);
    const auto& texts = dc.Texts();
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0].utf8, "team information");
    EXPECT_EQ(texts[1].utf8, "strength");
    EXPECT_EQ(texts[2].utf8, " ");
    const auto shows = [&](const std::string& text) {
        return std::any_of(texts.begin(), texts.end(), [&](const TextRecord& t) { return t.utf8 == text; });
    };
    EXPECT_TRUE(shows("fitness"));
    // Whether the championship label carries the "final result" prefix depends on the global date,
    // so either form passes.
    EXPECT_TRUE(shows(continent->championship.name) || shows("final result " + continent->championship.name));
    EXPECT_FALSE(shows("recent table position"));
}

// The flag stands at its own size in the middle of the picture square
// (20, 20)-(120, 120) of a card with a unit of 20.
TEST_F(NationalInfoPanel, TheFlagKeepsItsSizeInTheSquare) {
    constexpr Colour kFlag = Rgb(200, 30, 30);
    // The whole flags bitmap is one colour, so whichever cell the nation number selects reads as
    // kFlag. Twenty rows of cells are allocated.
    g_bmpFlags = Bitmap(kFlagsPerRow * kFlagCellWidth, 20 * kFlagCellHeight, kFlag);
    Bitmap picture{340, 180, kWhite};
    DeviceContext dc{&picture};
    national->DrawInfoPanel({0, 0, 340, 180}, 0x00808080, dc, 1, true, nation->nationNumber);
    EXPECT_EQ(picture.GetPixel(70, 70), kFlag);
    // These points lie 35 pixels left and right of the square's centre and 25 above and below it.
    // The flag must not reach any of them.
    for (const Point outside : {Point{35, 70}, Point{105, 70}, Point{70, 45}, Point{70, 95}})
        EXPECT_NE(picture.GetPixel(outside.x, outside.y), kFlag) << outside.x << "," << outside.y;
}

// However narrow the card, the fitness row shows all of its icons, the
// leftmost running on beyond the row's left edge.
TEST_F(NationalInfoPanel, FitnessShowsEveryIconBeyondTheRow) {
    constexpr Colour kIcon = Rgb(10, 200, 30);
    // The picture sheet is black except the fitness icon region, so only fitness icons can paint
    // kIcon onto the card.
    g_bmpPics.Create(520, 80, kBlack);
    DeviceContext pics(&g_bmpPics);
    pics.FillRect(Rect{160, 0, 280, 40}, kIcon);  // the fitness pictures; their mask stays black
    const int icons = MakeNationalInfoPanelRows(*national)[1].value;
    // Two icons are needed for a leftmost icon to exist apart from the last one.
    ASSERT_GE(icons, 2);
    // u = 20: the fitness row, beside the flag, is one icon wide (120-140).
    Bitmap picture{160, 180, kWhite};
    DeviceContext dc{&picture};
    national->DrawInfoPanel({0, 0, 160, 180}, 0x00808080, dc, 1, true, nation->nationNumber);
    // Icons are 20 wide and step 10 apart, with the last ending at 140. With 3 icons the leftmost
    // starts at 100, left of the row's edge at 120.
    const int leftmost = 140 - (icons - 1) * 10 - 20;
    EXPECT_LT(leftmost, 120);
    EXPECT_EQ(picture.GetPixel(leftmost + 2, 50), kIcon);
    EXPECT_NE(picture.GetPixel(leftmost - 2, 50), kIcon);
    // The global sheet is cleared so later tests do not draw these pictures.
    g_bmpPics.Clear();
}

// A label and value too long for their row are written smaller; the other
// rows keep the card's size.
TEST_F(NationalInfoPanel, ALongRowIsWrittenSmaller) {
    continent->extraCups[CContinent::kChampionshipQualification].name = std::string(40, 'Q');
    Bitmap picture{340, 180, kWhite};
    RecordingDeviceContext dc{&picture};
    national->DrawInfoPanel({0, 0, 340, 180}, 0x00808080, dc, 1, true, nation->nationNumber);
    const auto& texts = dc.Texts();
    const auto fontOf = [&](const std::string& text) {
        const auto found = std::find_if(texts.begin(), texts.end(), [&](const TextRecord& t) { return t.utf8 == text; });
        // A text not found gives 0. Checking for a font above 0 therefore also proves the long
        // name was written.
        return found == texts.end() ? 0 : found->font.tenthsOfPoint;
    };
    EXPECT_EQ(fontOf("fitness"), 100);
    EXPECT_GT(fontOf(std::string(40, 'Q')), 0);
    EXPECT_LT(fontOf(std::string(40, 'Q')), 100);
    // The long row's label and its value share one reduced size, while other rows stay at 10
    // points.
    EXPECT_EQ(fontOf("qualified"), fontOf(std::string(40, 'Q')));
}

}  // namespace info_panel_test
