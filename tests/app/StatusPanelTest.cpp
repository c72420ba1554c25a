#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/StatusPanel.h"
#include "engine/SeasonCalendar.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/Text.h"
#include "tools/sample-world/SampleWorld.h"
#include "ui/InfoPanelRows.h"
#include "world/Continent.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/PlayerNames.h"
#include "world/Team.h"
#include "world/World.h"

namespace status_panel_test {

TEST(StatusPanelLayout, BoxesLieAroundTheCalendar) {
    const StatusPanelLayout l = LayOutStatusPanel({0, 0, 800, 600}, 2);
    EXPECT_EQ(l.calendar, (Rect{300, 150, 500, 450}));
    EXPECT_EQ(l.conditionBars, (Rect{0, 151, 199, 600}));
    EXPECT_EQ(l.statusBox, (Rect{200, 487, 600, 600}));
    EXPECT_EQ(l.statusRings, 14);
    EXPECT_EQ(l.trainingBox, (Rect{600, 150, 800, 600}));
    EXPECT_EQ(l.infoPanel, (Rect{500, 0, 800, 149}));
    EXPECT_EQ(l.nextMatchBox, (Rect{0, 0, 295, 150}));
    EXPECT_EQ(l.firstMatchRow, (Rect{20, 20, 275, 38}));
    EXPECT_EQ(l.matchRowTenths, 72);
    EXPECT_EQ(l.coachingBox, (Rect{300, 0, 500, 150}));

    // A panel that does not start at the origin and does not divide evenly.
    EXPECT_EQ(LayOutStatusPanel({10, 20, 1033, 787}, 0).calendar, (Rect{394, 212, 648, 594}));
}

// The ten attributes' cells, names at their bottoms, stand inside the
// training box and apart from each other at both window sizes.
TEST(StatusPanelLayout, TheTrainingPictureStaysInsideItsBox) {
    for (const Rect& panel : {Rect{0, 0, 1280, 800}, Rect{0, 0, 1920, 1080}, Rect{0, 0, 800, 600}}) {
        SCOPED_TRACE(panel.Width());
        const Rect box = LayOutStatusPanel(panel, 1).trainingBox;
        for (int i = 0; i < kAttributeCount; ++i) {
            const Rect cell = TrainingAttributeCell(box, i);
            EXPECT_EQ(cell.Intersect(box), cell) << i;
            EXPECT_LT(cell.bottom, box.bottom) << i;
            for (int j = 0; j < i; ++j)
                EXPECT_TRUE(cell.Intersect(TrainingAttributeCell(box, j)).IsEmpty()) << i << " and " << j;
        }
    }
}

// The badge, its picture and both lines stand inside the level box at every
// window shape, apart from each other, none of them empty; the picture
// keeps the shape of its cell of the skin, twice as wide as high.
TEST(StatusPanelLayout, TheCoachingBadgeHoldsItsPictureAndBothLinesAtEveryWindowShape) {
    for (const Rect& panel : {Rect{0, 0, 800, 600}, Rect{0, 0, 1024, 768}, Rect{0, 0, 1280, 800},
                              Rect{0, 0, 1280, 1024}, Rect{0, 0, 1920, 1080}, Rect{0, 0, 2560, 1080},
                              Rect{0, 0, 768, 1024}, Rect{10, 20, 1033, 787}}) {
        SCOPED_TRACE(Format("%d x %d", panel.Width(), panel.Height()));
        const Rect box = LayOutStatusPanel(panel, 0).coachingBox;
        const CoachingBadgeLayout b = LayOutCoachingBadge(box);
        EXPECT_EQ(b.badge.Intersect(box), b.badge);
        for (const Rect& part : {b.picture, b.nameLine, b.levelLine}) {
            EXPECT_FALSE(part.IsEmpty());
            EXPECT_EQ(part.Intersect(b.badge), part);
        }
        EXPECT_TRUE(b.picture.Intersect(b.nameLine).IsEmpty());
        EXPECT_TRUE(b.nameLine.Intersect(b.levelLine).IsEmpty());
        EXPECT_EQ(b.picture.Width(), 2 * b.picture.Height());
        EXPECT_GT(b.textTenths, 0);
    }
}

TEST(StatusPanelLayout, MoreThanFourStatusLinesGetSmaller) {
    struct Case {
        int lines;
        int height;
    };
    // The inset box of an 800 × 600 panel is 85 pixels high.
    for (const Case& c : {Case{0, 21}, Case{3, 21}, Case{4, 21}, Case{5, 17}, Case{10, 8}}) {
        SCOPED_TRACE(c.lines);
        const StatusPanelLayout l = LayOutStatusPanel({0, 0, 800, 600}, c.lines);
        EXPECT_EQ(l.firstStatusLine, (Rect{214, 501, 586, 501 + c.height}));
        EXPECT_EQ(l.statusLineTenths, 4 * c.height);
    }
}

// Each tick copies what the strip gained on either side since the last;
// the first copies the whole strip.
TEST(StatusPanelLayout, TheRevealCopiesOnlyWhatTheStripGained) {
    EXPECT_EQ(RevealGain({}, {40, 0, 60, 9}), (std::array<Rect, 2>{Rect{40, 0, 60, 9}, Rect{}}));
    EXPECT_EQ(RevealGain({40, 0, 60, 9}, {30, 0, 70, 9}),
              (std::array<Rect, 2>{Rect{30, 0, 40, 9}, Rect{60, 0, 70, 9}}));
    // A tick without its turn is made up by the next.
    EXPECT_EQ(RevealGain({40, 0, 60, 9}, {10, 0, 90, 9}),
              (std::array<Rect, 2>{Rect{10, 0, 40, 9}, Rect{60, 0, 90, 9}}));
    const std::array<Rect, 2> nothing = RevealGain({10, 0, 90, 9}, {10, 0, 90, 9});
    EXPECT_TRUE(nothing[0].IsEmpty() && nothing[1].IsEmpty());
}

// The new day opens from the calendar's middle: each tick t of n leaves
// out w/2 - (w/(2n))(t + 1) on either side, integer divisions, so a width
// that 2n does not divide never quite reaches the edges by the strip.
TEST(StatusPanelLayout, TheRevealStripOpensFromTheMiddleTickByTick) {
    struct Case {
        int width, ticksPerDay, tick, inset;
    };
    const Case cases[] = {
        {256, 16, 0, 120}, {256, 16, 7, 64}, {256, 16, 15, 0}, {100, 16, 0, 47}, {100, 16, 15, 2},
        {101, 4, 0, 38},   {101, 4, 3, 2},   {254, 32, 0, 124}, {254, 32, 31, 31}, {254, 4, 3, 3},
    };
    for (const Case& c : cases) {
        const Rect calendar{30, 40, 30 + c.width, 240};
        EXPECT_EQ(RevealStrip(calendar, c.ticksPerDay, c.tick),
                  (Rect{30 + c.inset, 40, 30 + c.width - c.inset, 240}))
            << c.width << " wide, tick " << c.tick << " of " << c.ticksPerDay;
    }
}

TEST(StatusPanelMarks, StrengthMarksStopAtFiveOfTheHighestKind) {
    struct Case {
        float strength;
        int kind;
        int count;
    };
    for (const Case& c : {Case{10.0f, 0, 0}, Case{27.3f, 0, 0}, Case{27.5f, 0, 1}, Case{60.4f, 1, 1},
                          Case{104.4f, 2, 4}, Case{104.5f, 2, 5}, Case{300.0f, 2, 5}}) {
        SCOPED_TRACE(c.strength);
        const IconGroup g = IconGroupOf(StrengthIconValue(c.strength));
        EXPECT_EQ(g.count, c.count);
        if (c.count > 0) {
            EXPECT_EQ(g.kind, c.kind);
        }
    }
}

TEST(StatusPanelMarks, AdvanceSalesShowThousandsHundredsAndTens) {
    struct Case {
        int sales;
        SalesMarks marks;
    };
    for (const Case& c : {Case{1234, {1, 2, 3}}, Case{0, {0, 0, 0}}, Case{-40, {0, 0, 0}}, Case{999, {0, 9, 9}},
                          Case{12345, {2, 3, 4}}, Case{9, {0, 0, 0}}}) {
        SCOPED_TRACE(c.sales);
        EXPECT_EQ(AdvanceSalesMarks(c.sales), c.marks);
    }
    EXPECT_EQ(SalesMarkWidth(6, 20, 200), 20);
    EXPECT_EQ(SalesMarkWidth(10, 20, 200), 20);
    EXPECT_EQ(SalesMarkWidth(15, 20, 200), 13);
}

TEST(StatusPanelLines, ColourComesFromTheLastThreeCharacters) {
    const std::string line = std::string("Training: plan 3") + "\x10\x20\xF0";
    EXPECT_EQ(StatusLineColour(line), Rgb(0x10, 0x20, 0xF0));
    EXPECT_EQ(StatusLineText(line), "Training: plan 3");
    EXPECT_EQ(StatusLineText("ab"), "");
}

class StatusPanel : public ::testing::Test {
protected:
    void SetUp() override {
        world = MakeSampleWorld();
        club = world->continents[0]->nations[0]->leagues[0]->clubs[0].get();
        club->nextOpponent = world->continents[0]->nations[0]->leagues[0]->clubs[1].get();
        g_manager.club = club;
        userTeam = club;
        g_gameDate = Date(2025, 3, 12);
    }
    void TearDown() override { g_manager.world = nullptr; }

    const std::vector<TextRecord>& Paint(const std::vector<std::string>& lines = {}) {
        dc.ClearTexts();
        PaintWholePanel(dc, {0, 0, 800, 600}, lines);
        return dc.Texts();
    }
    // Every part's frame, then every part's contents.
    void PaintWholePanel(DeviceContext& target, const Rect& panel, const std::vector<std::string>& lines) {
        const StatusPanelContents contents = ReadStatusPanelContents(*userTeam, lines, g_manager.daysToNextMatch);
        const StatusPanelLayout layout = LayOutStatusPanel(panel, static_cast<int>(lines.size()));
        for (int part = 0; part < kStatusPanelParts; ++part)
            PaintStatusPanelFrame(target, layout, static_cast<StatusPanelPart>(part), contents);
        FittedText label;
        for (int part = 0; part < kStatusPanelParts; ++part)
            PaintStatusPanelContents(target, layout, static_cast<StatusPanelPart>(part), contents, label);
    }
    bool Wrote(const std::string& text) {
        const auto& texts = dc.Texts();
        return std::any_of(texts.begin(), texts.end(), [&](const TextRecord& t) { return t.utf8 == text; });
    }

    std::unique_ptr<CWorld> world;
    CTeam* club = nullptr;
    CTeam* userTeam = nullptr;  // the window's team, the club unless a test says otherwise
    Bitmap picture{800, 600, kWhite};
    RecordingDeviceContext dc{&picture};
};

TEST_F(StatusPanel, NextMatchBoxTellsTheDaysOrThatThereIsNone) {
    g_manager.daysToNextMatch = -1;
    Paint();
    EXPECT_TRUE(Wrote("no match"));
    EXPECT_FALSE(Wrote("advance sales"));

    // The sales row counts the tickets sold so far, not the crowd expected.
    g_manager.daysToNextMatch = 3;
    g_manager.spectatorsNextMatch = 1234;
    g_manager.advanceSalesNextMatch = 567;
    g_manager.nextMatchDayCode = 0;
    Paint();
    EXPECT_FALSE(Wrote("no match"));
    EXPECT_TRUE(Wrote("Next match in 3 day(s)"));
    EXPECT_TRUE(Wrote(club->name + " (H)- " + club->nextOpponent->name + " (A)"));
    EXPECT_TRUE(Wrote("advance sales"));
    EXPECT_TRUE(Wrote("567"));
    EXPECT_FALSE(Wrote("1234"));

    club->flags |= kTeamAwayMatch;
    Paint();
    EXPECT_TRUE(Wrote(club->name + " (A) - " + club->nextOpponent->name + " (H)"));
    EXPECT_FALSE(Wrote("advance sales"));
}

// A day count left from a match that is not the window's team's any more,
// as after the manager has lost his club, shows no pairing without its
// teams: a manager without a club, or a match without a known opponent,
// has "no match".
TEST_F(StatusPanel, AMatchWithoutBothTeamsIsNoMatch) {
    struct Case {
        const char* what;
        bool withClub;
        CTeam* opponent;
    };
    CTeam* const opponent = club->nextOpponent;
    const Case cases[] = {
        {"without a club", false, opponent},
        {"no opponent", true, nullptr},
        {"the no-club team as opponent", true, &g_noClubTeam},
    };
    g_manager.daysToNextMatch = 32;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        club->nextOpponent = c.opponent;
        userTeam = c.withClub ? club : &g_noClubTeam;
        g_manager.club = userTeam;
        const auto& texts = Paint();
        EXPECT_TRUE(Wrote("no match"));
        EXPECT_FALSE(Wrote("Next match in 32 day(s)"));
        EXPECT_TRUE(std::none_of(texts.begin(), texts.end(), [](const TextRecord& t) {
            return t.utf8.find("(H)") != std::string::npos || t.utf8.find("(A)") != std::string::npos;
        }));
    }
}

// The calendar sheet shows the day as the calendar screens do: a match
// day of the club's league carries its fixture as the label.
TEST_F(StatusPanel, TheCalendarSheetShowsTheDaysEntry) {
    CLeague& league = *world->continents[0]->nations[0]->leagues[0];
    g_manager.league = &league;
    const CompetitionMask leagueDay = league.division == 1 ? DayCode::kTopLeagues : DayCode::kLowerLeagues;
    const std::string fixture = league.GetOpponentText(3, 0);
    ASSERT_FALSE(fixture.empty());
    struct Case {
        CompetitionMask code;
        bool labelled;
    };
    for (const Case& c : {Case{0, false}, Case{static_cast<CompetitionMask>(leagueDay | 3), true}}) {
        SCOPED_TRACE(c.code);
        g_dayCodes[static_cast<size_t>(GetSeasonDayIndex(g_gameDate))] = c.code;
        Paint();
        EXPECT_EQ(Wrote(fixture), c.labelled);
    }
}

TEST_F(StatusPanel, LeagueMatchAddsTheSeasonTickets) {
    g_manager.daysToNextMatch = 0;
    g_manager.spectatorsNextMatch = 900;
    g_manager.advanceSalesNextMatch = 500;
    g_manager.nextMatchDayCode = 0x100 | 4;
    Paint();
    EXPECT_TRUE(Wrote("500 (" + std::to_string(club->account.GetSeasonTicketsSold()) + ")"));
}

TEST_F(StatusPanel, LateJuneShowsTheEndOfSeasonInsteadOfAttributes) {
    struct Case {
        int day;
        bool over;
    };
    for (const Case& c : {Case{24, false}, Case{25, true}, Case{30, true}}) {
        SCOPED_TRACE(c.day);
        g_gameDate = Date(2025, 6, c.day);
        Paint();
        EXPECT_EQ(Wrote("end of season"), c.over);
        EXPECT_EQ(Wrote("training"), !c.over);
        EXPECT_EQ(Wrote(g_skillNamesLong[0]), !c.over);
        EXPECT_EQ(Wrote(g_skillNamesLong[9]), !c.over);
    }
}

TEST_F(StatusPanel, StatusLinesAreWrittenInTheirColoursWithoutTheColourCharacters) {
    const auto coloured = [](std::string text, char r, char g, char b) { return text + r + g + b; };
    const auto& texts = Paint({coloured("first", '\xFF', 0, 0), coloured("second", 0, '\x80', 0)});
    const auto find = [&](const std::string& s) {
        return std::find_if(texts.begin(), texts.end(), [&](const TextRecord& t) { return t.utf8 == s; });
    };
    const auto a = find("first"), b = find("second");
    ASSERT_NE(a, texts.end());
    ASSERT_NE(b, texts.end());
    EXPECT_EQ(a->colour, Rgb(255, 0, 0));
    EXPECT_EQ(b->colour, Rgb(0, 128, 0));
    EXPECT_EQ(a->rect, (Rect{214, 501, 586, 522}));
    EXPECT_EQ(b->rect, (Rect{214, 522, 586, 543}));
    EXPECT_EQ(a->font.tenthsOfPoint, 84);
}

// The manager's name and level are written inside the badge at the
// window shapes of 4:3, 16:10 and 16:9.
TEST_F(StatusPanel, ShowsTheClubsCardAndTheCoachingLevelInsideTheBadge) {
    g_manager.firstName = "Ada";
    g_manager.lastName = "Berg";
    g_manager.coachingLevel = 7;
    for (const Rect& panel : {Rect{0, 0, 800, 600}, Rect{0, 0, 1280, 800}, Rect{0, 0, 1920, 1080}}) {
        SCOPED_TRACE(panel.Width());
        Bitmap screen(panel.Width(), panel.Height(), kWhite);
        RecordingDeviceContext screenDc(&screen);
        PaintWholePanel(screenDc, panel, {});
        const Rect badge = LayOutCoachingBadge(LayOutStatusPanel(panel, 0).coachingBox).badge;
        const auto& texts = screenDc.Texts();
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const TextRecord& t) { return t.utf8 == "own team"; }));
        for (const std::string wanted : {"Ada Berg", "level 7"}) {
            const auto text =
                std::find_if(texts.begin(), texts.end(), [&](const TextRecord& t) { return t.utf8 == wanted; });
            ASSERT_NE(text, texts.end()) << wanted;
            EXPECT_FALSE(text->rect.IsEmpty()) << wanted;
            EXPECT_EQ(text->rect.Intersect(badge), text->rect) << wanted;
        }
    }
}

}  // namespace status_panel_test
