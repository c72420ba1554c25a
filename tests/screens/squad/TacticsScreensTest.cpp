#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/MatchOptions.h"
#include "platform/HeadlessModalRunner.h"
#include "screens/squad/DefenceTacticsScreen.h"
#include "screens/squad/OffenceTacticsScreen.h"
#include "screens/shell/ScreenState.h"
#include "squad/Tactics.h"
#include "tests/screens/squad/CourtScreenFixture.h"
#include "ui/PlayerViews.h"

namespace tactics_screens_test {

// The club against an opponent of six attackers and a goalkeeper.
class TacticsScreen : public CourtScreen {
protected:
    void SetUp() override {
        CourtScreen::SetUp();
        for (int i = 0; i < 7; ++i) {
            auto p = std::make_unique<CPlayer>();
            p->positions = static_cast<uint8_t>(i);
            p->lastName = "Opponent" + std::to_string(i);
            opponent.AddPlayer(std::move(p));
            opponent.lineup[i] = static_cast<uint8_t>(i + 1);
            if (i > 0) {
                opponent.lineup[i + kOffenceSlotOffset] = static_cast<uint8_t>(i + 1);
            }
        }
        opponent.defenceSystem = 1;
        club.nextOpponent = &opponent;
    }
    void TearDown() override { club.nextOpponent = &g_noClubTeam; }

    CTeam opponent;
};

// A right click on one of the user's cards opens that player's card with
// his skill values, on one of the opponent's cards his player's without.
TEST_F(TacticsScreen, ARightClickOnACardOpensThatPlayersCard) {
    HeadlessModalRunner runner;
    ModalRunner* previous = SetModalRunner(&runner);
    struct Case {
        int screen;
        int slot;
        bool own;
        int player;
    };
    const Case cases[] = {
        {2, kSlotGoalkeeper, true, 0}, {2, 3, true, 4}, {2, 9, false, 3},
        {3, 9, true, 4},               {3, 14, true, 8}, {3, kSlotGoalkeeper, false, 0},
    };
    for (const Case& c : cases) {
        screenId = c.screen;
        Paint(true);
        const Point at = SlotCentre(c.slot);
        runner.ClearRecords();
        EXPECT_FALSE(club.OnScreenRButtonDown(at.x, at.y, screenId));
        ASSERT_EQ(runner.Records().size(), 1u) << c.screen << " " << c.slot;
        const CTeam& team = c.own ? club : opponent;
        EXPECT_EQ(runner.Records()[0].title, team.squad[c.player]->GetDisplayName(true)) << c.screen << " " << c.slot;
        EXPECT_EQ(runner.Records()[0].extra, c.own ? CPlayer::kOwnPlayerCard : CPlayer::kOtherPlayerCard);
    }
    SetModalRunner(previous);
}

// Places another screen drew and this one does not (the lineup screen's
// offence, where the defence tactics show no opponent) hold no card here.
TEST_F(TacticsScreen, APlaceThisScreenDoesNotDrawHoldsNoCard) {
    HeadlessModalRunner runner;
    ModalRunner* previous = SetModalRunner(&runner);
    club.nextOpponent = nullptr;
    screenId = 1;
    Paint(true);
    const Point offence = SlotCentre(9);
    screenId = 2;
    Paint(true);
    EXPECT_TRUE(g_lineupCardRects[9].IsEmpty());
    club.OnScreenRButtonDown(offence.x, offence.y, screenId);
    EXPECT_TRUE(runner.Records().empty());
    SetModalRunner(previous);
}

// An empty place shows the placeholder's card, named "occupied", with the
// code of the position the place asks for: a second centre back for the
// line player under "6 : 0" and "4 : 2".
TEST_F(TacticsScreen, EmptyPlacesShowThePlaceholdersCardAskingForTheirPosition) {
    club.lineup = {};
    struct Case {
        int system;
        bool offence;
        std::vector<std::string> codes;
    };
    const Case cases[] = {
        {1, false, {"GK", "RW", "RB", "CB", "LB", "LW", "CB"}},
        {3, false, {"GK", "RW", "RB", "CB", "LB", "LW", "CB"}},
        {4, false, {"GK", "RW", "RB", "CB", "LB", "LW", "LP"}},
        {4, true, {"RW", "RB", "CB", "LB", "LW", "LP"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.system << (c.offence ? " offence" : " defence"));
        club.defenceSystem = static_cast<uint8_t>(c.system);
        RecordingDeviceContext dc(&surface);
        if (c.offence)
            club.DrawOffenceFormation(dc, kScreen, false);
        else
            club.DrawDefenceFormation(dc, kScreen);
        std::vector<std::string> codes;
        const auto& texts = dc.Texts();
        for (size_t i = 1; i < texts.size() && codes.size() < c.codes.size(); ++i)
            if (texts[i].utf8 == "occupied")
                codes.push_back(texts[i - 1].utf8);
        EXPECT_EQ(codes, c.codes);
    }
}

// The boards show whatever team the opponent field holds, the stand-in that
// faces a club without a match too: its empty places, six attacking and
// seven defending.
TEST_F(TacticsScreen, TheStandInShowsItsEmptyPlaces) {
    club.nextOpponent = &g_noClubTeam;
    const auto occupied = [](const RecordingDeviceContext& dc) {
        const auto& texts = dc.Texts();
        return std::count_if(texts.begin(), texts.end(), [](const TextRecord& t) { return t.utf8 == "occupied"; });
    };
    RecordingDeviceContext offence(&surface);
    club.DrawOpponentOffence(offence, kScreen);
    EXPECT_EQ(occupied(offence), 6);
    RecordingDeviceContext defence(&surface);
    club.DrawOpponentDefence(defence, kScreen);
    EXPECT_EQ(occupied(defence), 7);
}

class DefenceTacticsScreen : public TacticsScreen {
protected:
    void SetUp() override {
        TacticsScreen::SetUp();
        screenId = 2;
    }
};

// Which defenders may mark under each system: a defender dropped on the
// attacker he faces marks him only where the system allows it.
TEST_F(DefenceTacticsScreen, EachSystemLetsItsOwnDefendersMarkTheManTheyFace) {
    const std::set<int> allowed[7] = {{}, {}, {6}, {2, 4}, {2, 4, 6}, {2, 4, 6}, {1, 2, 3, 5, 6}};
    for (int system = 1; system <= 6; ++system) {
        for (int d = 1; d <= 6; ++d) {
            club.defenceSystem = static_cast<uint8_t>(system);
            club.markingAssignments = 0;
            Paint(true);
            const Drag drag = DragFromTo(SlotCentre(d), SlotCentre(FacedPosition(d) + kOffenceSlotOffset));
            EXPECT_TRUE(drag.upChanged);
            const int expected = allowed[system].count(d) ? FacedPosition(d) : 0;
            EXPECT_EQ(MarkedPosition(club.markingAssignments, d), expected) << "system " << system << " defender " << d;
        }
    }
}

// Wings and backs face their mirror position (12 - d), the line player's
// defender the centre back (9); a drop on any other attacker marks nobody.
TEST_F(DefenceTacticsScreen, ADefenderMarksOnlyThePartnerHeFaces) {
    const int partner[7] = {0, 11, 10, 9, 8, 7, 9};
    club.defenceSystem = 6;
    for (int d = 1; d <= 6; ++d) {
        EXPECT_EQ(FacedPosition(d) + kOffenceSlotOffset, partner[d]) << d;
        for (int attacker = kSlotFirstOffence; attacker <= kSlotLastOffence; ++attacker) {
            club.markingAssignments = 0;
            Paint(true);
            DragFromTo(SlotCentre(d), SlotCentre(attacker));
            const bool marks = attacker == partner[d] && MayMarkManToMan(6, d);
            EXPECT_EQ(MarkedPosition(club.markingAssignments, d), marks ? attacker - kOffenceSlotOffset : 0)
                << d << " on " << attacker;
        }
    }
}

TEST_F(DefenceTacticsScreen, DefendersSwapPlacesAndADropElsewhereEndsTheMarking) {
    club.defenceSystem = 4;
    club.markingAssignments = WithMarkedPosition(0, 2, 4);
    Paint(true);
    Drag d = DragFromTo(SlotCentre(1), SlotCentre(3));
    EXPECT_TRUE(d.upChanged);
    EXPECT_FALSE(d.upRedraw);
    EXPECT_EQ(club.lineup[1], 5);
    EXPECT_EQ(club.lineup[3], 3);
    d = DragFromTo(SlotCentre(2), {950, 680});
    EXPECT_TRUE(d.upChanged);
    EXPECT_TRUE(d.upRedraw) << "the marking's line goes";
    EXPECT_EQ(club.markingAssignments, 0u);
}

TEST_F(DefenceTacticsScreen, ButtonsSetTheSystemTheSettingsAndTheGuide) {
    Paint(true);
    struct Case {
        int entry;
        uint8_t system;
        uint16_t tactics;
    };
    const Case cases[] = {
        {5, 1, kNormalTactics},
        {0, 6, kNormalTactics},
        {TacticsOptionButton(0, 4), 6, 4 | 2 << 3 | 2 << 6},
        {TacticsOptionButton(1, 0), 6, 4 | 0 << 3 | 2 << 6},
        {TacticsOptionButton(2, 3), 6, 4 | 0 << 3 | 3 << 6},
        {TacticsOptionButton(2, 3), 6, 4 | 0 << 3 | 3 << 6},
    };
    for (const Case& c : cases) {
        club.markingAssignments = 0x100;
        bool redraw = false;
        EXPECT_TRUE(Click(g_screenButtonRects[c.entry].Center(), &redraw)) << c.entry;
        EXPECT_TRUE(redraw);
        EXPECT_EQ(club.defenceSystem, c.system) << c.entry;
        EXPECT_EQ(club.defenceTactics, c.tactics) << c.entry;
        EXPECT_EQ(club.markingAssignments, c.entry < 6 ? 0u : 0x100u) << c.entry;
    }
    for (const bool shown : {true, false}) {
        bool redraw = false;
        EXPECT_TRUE(Click(g_screenButtonRects[kMarkingGuideSwitch].Center(), &redraw));
        EXPECT_EQ(g_showMarkingGuide, shown);
    }
    EXPECT_TRUE(g_screenButtonRects[kDefenceAssistantButton].IsEmpty()) << "no assistant coach";
}

// The guide is dotted in skin colour 7 (white); under "6 : 0" nobody may
// mark, so nothing of it shows.
TEST_F(DefenceTacticsScreen, TheGuideShowsOnlyWhereDefendersMayMark) {
    g_showMarkingGuide = true;
    club.homeColour = opponent.homeColour = Rgb(200, 200, 0);  // cards of no white
    const auto guidePixels = [&](uint8_t system) {
        club.defenceSystem = system;
        surface = Bitmap(1000, 700, kBlack);
        Paint(false);
        const Rect& from = g_lineupCardRects[6];
        const Rect& to = g_lineupCardRects[9];
        int white = 0;
        for (int y = to.bottom + 1; y < from.top - 1; ++y)
            for (int x = 0; x < 1000; ++x)
                white += surface.GetPixel(x, y) == kWhite;
        return white;
    };
    EXPECT_EQ(guidePixels(1), 0);
    EXPECT_GT(guidePixels(2), 0) << "the line player's defender and the centre back";
}

class OffenceTacticsScreen : public TacticsScreen {
protected:
    void SetUp() override {
        TacticsScreen::SetUp();
        screenId = 3;
    }
};

TEST_F(OffenceTacticsScreen, DragsSwapOffenceAndBenchPlacesAndLiveOnlyAsSubstitutions) {
    struct Case {
        const char* name;
        bool live;
        int fromSlot;
        int toSlot;
        int outOfPlay;  // squad player out of play, -1 none
        bool changed;
    };
    const Case cases[] = {
        {"offence and bench", false, 7, 14, -1, true},
        {"two offence places", false, 8, 12, -1, true},
        {"onto a free bench place", false, 9, 16, -1, true},
        {"an out player, no match live", false, 7, 14, 2, true},
        {"an out player onto the bench", true, 7, 16, 2, false},
        {"an out bench player onto the court", true, 14, 7, 8, false},
        {"a bench player for an out player", true, 14, 7, 2, false},
        {"onto the bench place of an out player", true, 7, 14, 8, false},
        {"a substitution", true, 14, 7, -1, true},
    };
    for (const Case& c : cases) {
        g_matchDayStarted = c.live;
        ResetLineup(c.outOfPlay);
        Lineup expected = club.lineup;
        if (c.changed) {
            std::swap(expected[c.fromSlot], expected[c.toSlot]);
        }
        Paint(true);
        const Drag d = DragFromTo(SlotCentre(c.fromSlot), SlotCentre(c.toSlot));
        EXPECT_EQ(d.upChanged, c.changed) << c.name;
        EXPECT_FALSE(d.upRedraw) << c.name;
        EXPECT_EQ(club.lineup, expected) << c.name;
    }
}

TEST_F(OffenceTacticsScreen, LevelButtonsSetTheirWeightAndCoIsTheAssistantsOnly) {
    Paint(true);
    for (int weight = 0; weight < 3; ++weight)
        for (int level = 0; level < 5; ++level) {
            bool redraw = false;
            EXPECT_TRUE(Click(g_screenButtonRects[OffenceWeightButton(weight, level)].Center(), &redraw));
            EXPECT_TRUE(redraw);
            EXPECT_EQ(TacticsSetting(club.offenceWeights, weight), level);
        }
    EXPECT_EQ(club.offenceWeights, 4 | 4 << 3 | 4 << 6);
    EXPECT_TRUE(g_assistantButtonRect.IsEmpty());

    club.coachSurname = "Berg";
    Paint(true);
    ASSERT_FALSE(g_assistantButtonRect.IsEmpty());
    bool redraw = false;
    EXPECT_TRUE(Click(g_assistantButtonRect.Center(), &redraw));
    EXPECT_NE(club.offenceWeights, 4 | 4 << 3 | 4 << 6) << "the assistant chose";
}

// The faces of the cards on the three court screens: the boards' points
// stand closer than a card's place is wide or high, so no face may cover
// another's, under any system of either side, with a full bench, in the
// screen areas of both window sizes; every face stays on the court.
TEST_F(TacticsScreen, NoCardCoversAnotherAndAllStayOnTheCourt) {
    // The screen areas beside the team panel at 1280 x 800 and 1920 x 1080,
    // and the fixture's.
    const Rect areas[] = {{243, 0, 1280, 730}, {346, 0, 1920, 973}, kScreen};
    const int savedSheetSize = g_matchSheetSize;
    g_matchSheetSize = 14;
    const int lastBench = SlotsInUse(g_matchSheetSize) - 1;
    surface = Bitmap(1920, 1080);
    for (const Rect& area : areas)
        for (int screen = 1; screen <= 3; ++screen)
            for (int system = 1; system <= kDefenceSystemCount; ++system) {
                screenId = screen;
                club.defenceSystem = static_cast<uint8_t>(system);
                opponent.defenceSystem = static_cast<uint8_t>(system);
                RecordingDeviceContext dc(&surface);
                club.DrawScreen(area, screenId, dc, true);
                std::vector<std::pair<int, Rect>> faces;
                for (int slot = 0; slot < kLineupSlotCount; ++slot) {
                    const Rect& place = g_lineupCardRects[static_cast<size_t>(slot)];
                    if (place.IsEmpty())
                        continue;
                    const bool compact = slot >= kSlotFirstBench && slot < lastBench;
                    faces.emplace_back(slot, compact ? CompactCardRect(CardFace(place)) : CardFace(place));
                }
                const std::string where = std::to_string(area.Width()) + " screen " + std::to_string(screen) +
                                          " system " + std::to_string(system);
                EXPECT_EQ(faces.size(), screen == 2 ? 13u : 20u) << where;
                for (size_t i = 0; i < faces.size(); ++i) {
                    const Rect& a = faces[i].second;
                    EXPECT_EQ(a.Intersect(area), a) << where << " slot " << faces[i].first;
                    for (size_t j = i + 1; j < faces.size(); ++j)
                        EXPECT_TRUE(a.Intersect(faces[j].second).IsEmpty())
                            << where << " slots " << faces[i].first << " and " << faces[j].first;
                }
            }
    g_matchSheetSize = savedSheetSize;
}

// A card covers its face, a compact bench card only the upper part of it;
// the rest of the place shows what lies beneath.
TEST_F(TacticsScreen, ACardPaintsItsFaceAndLeavesTheRestOfItsPlace) {
    constexpr Colour kGround = Rgb(255, 0, 255);
    surface = Bitmap(1000, 700, kGround);
    DeviceContext dc(&surface);
    club.DrawOffenceFormation(dc, {0, 0, 1000, 700}, false);
    struct Case {
        int slot;
        bool compact;
    };
    for (const Case c : {Case{9, false}, Case{14, true}}) {
        const Rect& place = g_lineupCardRects[static_cast<size_t>(c.slot)];
        const Rect face = c.compact ? CompactCardRect(CardFace(place)) : CardFace(place);
        EXPECT_EQ(surface.GetPixel(place.left, place.top), kGround) << c.slot;
        EXPECT_EQ(surface.GetPixel(face.left, face.top), kBlack) << c.slot;
        EXPECT_EQ(surface.GetPixel(face.right - 1, face.bottom - 1), kBlack) << c.slot;
        EXPECT_EQ(surface.GetPixel(face.left + face.Width() / 2, face.bottom), kGround) << c.slot;
    }
}

}  // namespace tactics_screens_test
