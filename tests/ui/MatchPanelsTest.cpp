/*
 * Tests the three match panels a team draws about itself and its next opponent (the condition
 * gauge, the attack/defence strength bar and the attribute comparison discs), plus the colour
 * chosen for an attribute level. Each fixture test gives the home team and the opponent
 * shorthands, signs default players into lineup slots, draws into a white bitmap through a
 * recording device context, then checks the recorded texts and sampled pixels. SetUp installs a
 * bar picture whose four cells have distinct colours, so a sampled pixel shows which cell a bar
 * was drawn from. Skin colour 6 is expected wherever no bar or disc lies. Tests that draw more
 * than once recreate the picture and clear the texts in between, because both keep what earlier
 * draws left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/RecordingDeviceContext.h"
#include "ui/AttributeColour.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/PlayerNames.h"
#include "world/Team.h"

namespace match_panels_test {

// The four cells of the bar picture, each in a colour of its own.
constexpr Colour kCellColours[] = {Rgb(200, 0, 0), Rgb(0, 200, 0), Rgb(0, 0, 200), Rgb(200, 200, 0)};

// Builds a 200 × 50 bar picture of four 50-pixel-wide vertical cells; x / 50 picks the cell, so x
// 0-49 is red, 50-99 green, 100-149 blue and 150-199 yellow.
Bitmap BarPicture() {
    Bitmap bar(200, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 200; ++x)
            bar.Row(y)[x] = kCellColours[x / 50];
    return bar;
}

class MatchPanels : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before each test so that any bar pixel a panel draws can be compared against
        // kCellColours.
        g_bmpBar = BarPicture();
        team.name = "Home Club";
        team.shorthand = "HC";
        opponent.name = "Away Club";
        opponent.shorthand = "AC";
        // Only the home team points at the opponent; every panel is drawn from the home team, with
        // nextOpponent as the other side.
        team.nextOpponent = &opponent;
    }

    // A default centre back, lined up there: playing strength 3.0 in either
    // role.
    static CPlayer& Sign(CTeam& club, std::initializer_list<int> slots = {}) {
        auto player = std::make_unique<CPlayer>();
        // The slot bits take the player's own position shifted by CPlayer::kSlotShift, and all
        // other bits of handAndSlot are zero.
        player->handAndSlot = static_cast<uint8_t>(player->GetPosition() << CPlayer::kSlotShift);
        club.AddPlayer(std::move(player));
        for (int s : slots)
            club.lineup[s] = static_cast<uint8_t>(club.squad.size());
        return *club.squad.back();
    }
    static void FillSlots(CTeam& club, int first, int last) {
        for (int s = first; s <= last; ++s)
            Sign(club, {s});
    }

    // The colour the tests expect inside a panel wherever nothing covers its background.
    Colour Fill() const { return g_skinColours[6]; }
    bool Wrote(const std::string& text) const {
        return std::any_of(dc.Texts().begin(), dc.Texts().end(), [&](const TextRecord& t) { return t.utf8 == text; });
    }
    // Returns the first recorded text equal to the string, or nullptr when none matches.
    const TextRecord* Find(const std::string& text) const {
        const auto it = std::find_if(dc.Texts().begin(), dc.Texts().end(),
                                     [&](const TextRecord& t) { return t.utf8 == text; });
        return it == dc.Texts().end() ? nullptr : &*it;
    }

    CTeam team;
    CTeam opponent;
    Bitmap picture{240, 120, kWhite};
    // Declared after picture because members are initialised in declaration order, and dc draws
    // into picture.
    RecordingDeviceContext dc{&picture};
};

// A gauge of 200 × 100: unit 10, bar area from y 10 to 80 (70 high), the
// team's bar at x 40-90, the opponent's at x 110-160.
constexpr Rect kGauge{0, 0, 200, 100};
constexpr int kAreaTop = 10, kAreaBottom = 80;
// The centres of the two bars: 65 lies midway between 40 and 90, 135 between 110 and 160. The
// tests sample 20 to the side, at x 45 and 155, which are still inside the bars.
constexpr int kTeamBarX = 65, kOpponentBarX = 135;

TEST_F(MatchPanels, GaugeLabelsAndNamesInTheirColours) {
    const char* labels[] = {"freshness", "fitness", "team spirit", "fighting spirit"};
    // Relies on the gauge kinds being consecutive and starting at 0, since labels is indexed by
    // kind; kind 4 lies past the range and draws no text at all.
    for (int kind = kGaugeFreshness; kind <= kGaugeFightingSpirit; ++kind) {
        SCOPED_TRACE(kind);
        dc.ClearTexts();
        team.DrawConditionGauge(kind, false, dc, kGauge);
        ASSERT_FALSE(dc.Texts().empty());
        EXPECT_EQ(dc.Texts()[0].utf8, labels[kind]);
        // The label fills the top unit row, 10 pixels being a tenth of the gauge's height of 100.
        EXPECT_EQ(dc.Texts()[0].rect, (Rect{0, 0, 200, 10}));
        EXPECT_EQ(dc.Texts()[0].colour, g_skinColours[43]);
        EXPECT_EQ(dc.Texts()[0].font.tenthsOfPoint, 50);
        ASSERT_TRUE(Find("HC") && Find("AC"));
        EXPECT_EQ(Find("HC")->colour, g_skinColours[44]);
        // The two shorthands share the band below the bar area, from y 80 to 100, each taking one
        // half of the width.
        EXPECT_EQ(Find("HC")->rect, (Rect{0, kAreaBottom, 100, 100}));
        EXPECT_EQ(Find("AC")->colour, g_skinColours[45]);
        EXPECT_EQ(Find("AC")->rect, (Rect{100, kAreaBottom, 200, 100}));
    }
    dc.ClearTexts();
    team.DrawConditionGauge(4, false, dc, kGauge);
    EXPECT_TRUE(dc.Texts().empty());
}

TEST_F(MatchPanels, GaugeWithoutPlayersShowsZeroAndNoBar) {
    // A player in the squad but in no slot does not count, so both sides show "0" in skin colour 8
    // and no bar rises 12 pixels above the bottom.
    Sign(team);  // in the squad, in no slot
    team.DrawConditionGauge(kGaugeFreshness, false, dc, kGauge);
    ASSERT_EQ(std::count_if(dc.Texts().begin(), dc.Texts().end(), [](const TextRecord& t) { return t.utf8 == "0"; }),
              2);
    EXPECT_EQ(Find("0")->colour, g_skinColours[8]);
    EXPECT_EQ(picture.GetPixel(kTeamBarX, kAreaBottom - 12), Fill());
    EXPECT_EQ(picture.GetPixel(kOpponentBarX, kAreaBottom - 12), Fill());
}

TEST_F(MatchPanels, GaugeBarsRiseWithTheValueInTheCellOfItsLevel) {
    struct Case {
        int kind;
        int value;
        int height;  // of 70
        int teamCell;
        int opponentCell;
    };
    // Freshness and fitness scale 100 to the full 70 (60 gives 42; 59 gives 41.3, cut to 41) and
    // take cell 2 from 60, cell 1 from 30, cell 0 below. The spirits scale 200 to 70 (100 gives
    // 35; 3 gives 1.05, cut to 1), the team's bar always in cell 3 and the opponent's in cell 0.
    const Case cases[] = {
        {kGaugeFitness, 100, 70, 2, 2},        {kGaugeFreshness, 60, 42, 2, 2},
        {kGaugeFreshness, 59, 41, 1, 1},       {kGaugeFitness, 30, 21, 1, 1},
        {kGaugeFitness, 29, 20, 0, 0},         {kGaugeTeamSpirit, 200, 70, 3, 0},
        {kGaugeFightingSpirit, 100, 35, 3, 0}, {kGaugeFightingSpirit, 3, 1, 3, 0},
    };
    CPlayer& ours = Sign(team, {kSlotFirstDefence});
    CPlayer& theirs = Sign(opponent, {kSlotFirstOffence});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " at " << c.value);
        for (CPlayer* p : {&ours, &theirs})
            (c.kind == kGaugeFreshness ? p->freshness : p->fitness) = static_cast<uint8_t>(c.value);
        for (CTeam* t : {&team, &opponent})
            (c.kind == kGaugeTeamSpirit ? t->teamSpirit : t->fightingSpirit) = static_cast<uint8_t>(c.value);
        // A fresh picture clears the previous case's taller bars, so the pixel just above barTop
        // tests this case's height.
        picture.Create(240, 120, kWhite);
        team.DrawConditionGauge(c.kind, false, dc, kGauge);
        const int barTop = kAreaBottom - c.height;
        EXPECT_EQ(picture.GetPixel(kTeamBarX - 20, barTop), kCellColours[c.teamCell]);
        EXPECT_EQ(picture.GetPixel(kTeamBarX - 20, barTop - 1), Fill());
        EXPECT_EQ(picture.GetPixel(kOpponentBarX + 20, barTop), kCellColours[c.opponentCell]);
        EXPECT_EQ(picture.GetPixel(kOpponentBarX + 20, barTop - 1), Fill());
    }
}

TEST_F(MatchPanels, GaugeSetsTheDefenceAgainstTheOffenceOrSquadAgainstSquad) {
    Sign(team, {kSlotFirstDefence}).freshness = 20;
    Sign(team, {kSlotLastDefence}).freshness = 40;
    Sign(team, {kSlotFirstOffence}).freshness = 96;  // offence only
    Sign(opponent, {kSlotFirstDefence}).freshness = 10;  // defence only
    Sign(opponent, {kSlotLastOffence}).freshness = 70;
    // Defence view: the team's defenders average (20 + 40) / 2 = 30 against the opponent's
    // attacker with 70; the team's attacker and the opponent's defender are left out.
    team.DrawConditionGauge(kGaugeFreshness, false, dc, kGauge);
    EXPECT_TRUE(Wrote("30"));
    EXPECT_TRUE(Wrote("70"));

    dc.ClearTexts();
    // Squad view: all players of each side count, the team (20 + 40 + 96) / 3 = 52 and the
    // opponent (10 + 70) / 2 = 40.
    team.DrawConditionGauge(kGaugeFreshness, true, dc, kGauge);
    EXPECT_TRUE(Wrote("52"));  // (20 + 40 + 96) / 3
    EXPECT_TRUE(Wrote("40"));
}

// The no-club team in the opponent's field is drawn as any opponent: its
// spirit, its name; only a team with no opponent set stands alone.
TEST_F(MatchPanels, GaugeWithoutOpponentShowsTheTeamAlone) {
    team.teamSpirit = 200;
    struct Case {
        CTeam* opponent;
        size_t texts;  // label, value and name of each side shown
    };
    // Without an opponent only the label, the team's value and its name are written, three texts;
    // the no-club team adds its own value and name, five.
    for (const Case& c : {Case{nullptr, 3u}, Case{&g_noClubTeam, 5u}}) {
        team.nextOpponent = c.opponent;
        picture.Create(240, 120, kWhite);
        dc.ClearTexts();
        team.DrawConditionGauge(kGaugeTeamSpirit, false, dc, kGauge);
        EXPECT_TRUE(Wrote("200"));
        EXPECT_TRUE(Wrote("HC"));
        EXPECT_EQ(dc.Texts().size(), c.texts);
        // Team spirit 200 fills all 70 rows, so the team's bar reaches the top of the area in cell
        // 3.
        EXPECT_EQ(picture.GetPixel(kTeamBarX - 20, kAreaTop), kCellColours[3]);
        if (c.opponent) {
            EXPECT_TRUE(Wrote(std::to_string(g_noClubTeam.teamSpirit)));
        } else {
            EXPECT_EQ(picture.GetPixel(kOpponentBarX + 20, kAreaBottom - 1), Fill());
        }
    }
}

// A strength bar of 200 × 110: unit 20; the lines start at y 0, 30, 60 and 90.
constexpr Rect kBar{0, 0, 200, 110};
// Both lie inside the 20-high lines starting at y 30 and 60; the tests sample 9 pixels higher, at
// y 31 and 61.
constexpr int kOpponentBarY = 40, kTeamBarY = 70;

TEST_F(MatchPanels, StrengthBarCaptionsNameTheSidesFacingEachOther) {
    struct Case {
        bool offence;
        const char* top;
        const char* bottom;
    };
    // For offence the top line is the opponent's defence and the bottom line the team's offence;
    // otherwise the roles are swapped.
    for (const Case& c : {Case{true, "Away Club - defence", "Home Club - offence"},
                          Case{false, "Away Club - offence", "Home Club - defence"}}) {
        SCOPED_TRACE(c.offence);
        dc.ClearTexts();
        team.DrawAttackDefenceBar(kBar, dc, c.offence);
        // With no players in slots there are no strengths, so only the two captions are written
        // and both bar lines keep the fill.
        ASSERT_EQ(dc.Texts().size(), 2u);  // no strength, no numbers
        EXPECT_EQ(dc.Texts()[0].utf8, c.top);
        EXPECT_EQ(dc.Texts()[0].rect, (Rect{2, 0, 198, 20}));
        EXPECT_EQ(dc.Texts()[0].colour, g_skinColours[45]);
        EXPECT_EQ(dc.Texts()[0].font.tenthsOfPoint, 80);
        EXPECT_EQ(dc.Texts()[0].format, static_cast<unsigned>(TextLeft | TextVCenter | TextSingleLine));
        EXPECT_EQ(dc.Texts()[1].utf8, c.bottom);
        EXPECT_EQ(dc.Texts()[1].rect, (Rect{2, 90, 198, 110}));
        EXPECT_EQ(dc.Texts()[1].colour, g_skinColours[44]);
    }
    EXPECT_EQ(picture.GetPixel(5, kOpponentBarY), Fill());
    EXPECT_EQ(picture.GetPixel(5, kTeamBarY), Fill());
}

TEST_F(MatchPanels, EqualStrengthFillsBothBars) {
    // Six offence slots at 3.0 each give 18.0, equal to the opponent's six defenders.
    FillSlots(team, kSlotFirstOffence, kSlotLastOffence);
    FillSlots(opponent, kSlotFirstDefence, kSlotLastDefence);
    team.DrawAttackDefenceBar(kBar, dc, true);
    for (int x : {2, 100, 197}) {
        EXPECT_EQ(picture.GetPixel(x, kOpponentBarY - 9), kCellColours[0]) << x;
        EXPECT_EQ(picture.GetPixel(x, kTeamBarY - 9), kCellColours[3]) << x;
    }
    // Equal strengths fill each bar from x 2 to 197; x 198 lies past its end.
    EXPECT_NE(picture.GetPixel(198, kTeamBarY - 9), kCellColours[3]);
    const TextRecord* number = Find("18.0");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->colour, g_skinColours[8]);
    EXPECT_EQ(number->rect, (Rect{2, 30, 198, 50}));
}

TEST_F(MatchPanels, StrengthBarSumsTheFacingFormationsAfreshAndScalesToTheStronger) {
    // Three defenders at 3.0 give 9.0, half of the opponent's 18.0 in offence, so the opponent's
    // bar is full and the team's ends near x 100 (93 filled, 103 fill).
    FillSlots(team, kSlotFirstDefence, kSlotFirstDefence + 2);  // 9.0 in defence
    FillSlots(opponent, kSlotFirstOffence, kSlotLastOffence);   // 18.0 in offence
    FillSlots(opponent, kSlotFirstDefence, kSlotFirstDefence);  // faces the team's offence only
    for (const auto& p : team.squad)
        p->playingStrength = 99.0f;  // stale: worked out again before it counts
    team.DrawAttackDefenceBar(kBar, dc, false);
    EXPECT_TRUE(Wrote("9.0"));
    EXPECT_TRUE(Wrote("18.0"));
    EXPECT_EQ(picture.GetPixel(190, kOpponentBarY - 9), kCellColours[0]);
    EXPECT_EQ(picture.GetPixel(93, kTeamBarY - 9), kCellColours[3]);
    EXPECT_EQ(picture.GetPixel(103, kTeamBarY - 9), Fill());

    // The other way round the team's empty offence faces the opponent's one defender.
    dc.ClearTexts();
    // The team has no offence and writes no number; the opponent's single defender gives 3.0, the
    // only text containing a point.
    team.DrawAttackDefenceBar(kBar, dc, true);
    EXPECT_TRUE(Wrote("3.0"));
    EXPECT_EQ(std::count_if(dc.Texts().begin(), dc.Texts().end(),
                            [](const TextRecord& t) { return t.utf8.find('.') != std::string::npos; }),
              1);
}

// The no-club team's empty side keeps its caption and has no bar.
TEST_F(MatchPanels, StrengthBarWithoutOpponentScalesToTheTeam) {
    // Two defenders give 6.0; with no real opponent the team's bar is the longest and reaches x
    // 190.
    FillSlots(team, kSlotFirstDefence, kSlotFirstDefence + 1);
    struct Case {
        CTeam* opponent;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {nullptr, {"6.0", "Home Club - defence"}},
        {&g_noClubTeam, {g_noClubTeam.name + " - offence", "6.0", "Home Club - defence"}},
    };
    for (const Case& c : cases) {
        team.nextOpponent = c.opponent;
        picture.Create(240, 120, kWhite);
        dc.ClearTexts();
        team.DrawAttackDefenceBar(kBar, dc, false);
        std::vector<std::string> texts;
        for (const TextRecord& t : dc.Texts())
            texts.push_back(t.utf8);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(picture.GetPixel(190, kTeamBarY - 9), kCellColours[3]);
        EXPECT_EQ(picture.GetPixel(100, kOpponentBarY - 9), Fill());
    }
}

// A comparison of 240 × 120: unit 20, size 80, radius 2 × (average + 5),
// the discs centred at (60, 60) and (180, 60).
constexpr Rect kComparison{0, 0, 240, 120};

// The disc as the comparison should draw it, on the panel's fill.
bool ShowsDisc(const Bitmap& picture, Point centre, int radius, Colour c) {
    // Paints the expected disc with DrawShadedEllipse onto a bitmap filled with skin colour 6,
    // then compares every pixel of the disc's box plus one extra row and column above and to the
    // left, returning false at the first difference.
    const Rect disc{centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
    Bitmap expected(240, 120, g_skinColours[6]);
    DeviceContext reference(&expected);
    DrawShadedEllipse(reference, disc, c, true, false);
    for (int y = disc.top - 1; y <= disc.bottom; ++y)
        for (int x = disc.left - 1; x <= disc.right; ++x)
            if (picture.GetPixel(x, y) != expected.GetPixel(x, y))
                return false;
    return true;
}

TEST_F(MatchPanels, AttributeDiscsGrowWithTheAverageOfTheFacingFormations) {
    constexpr int kAttribute = kSkillShotPower;
    Sign(team, {kSlotFirstOffence}).SetAttribute(kAttribute, 15);
    Sign(team, {kSlotLastOffence}).SetAttribute(kAttribute, 14);
    Sign(team, {kSlotFirstDefence}).SetAttribute(kAttribute, 0);  // defence only
    Sign(opponent, {kSlotFirstDefence}).SetAttribute(kAttribute, 4);
    Sign(opponent, {kSlotFirstOffence}).SetAttribute(kAttribute, 12);  // offence only
    // Defence view: the team's attackers average (15 + 14) / 2 = 14, cut from 14.5, giving radius
    // 2 × 19 = 38 in skin colour 14; the opponent's defender has 4, radius 18 in colour 16.
    team.DrawAttributeComparison(kAttribute, false, dc, kComparison);
    EXPECT_TRUE(ShowsDisc(picture, {60, 60}, 38, g_skinColours[14]));  // average 14
    EXPECT_TRUE(ShowsDisc(picture, {180, 60}, 18, g_skinColours[16]));  // average 4
    ASSERT_FALSE(dc.Texts().empty());
    EXPECT_EQ(dc.Texts()[0].utf8, g_skillNamesLong[kAttribute]);
    EXPECT_EQ(dc.Texts()[0].rect, (Rect{0, 0, 240, 20}));
    EXPECT_EQ(dc.Texts()[0].colour, g_skinColours[43]);
    ASSERT_TRUE(Find("HC") && Find("AC"));
    EXPECT_EQ(Find("HC")->rect, (Rect{0, 100, 120, 120}));
    EXPECT_EQ(Find("AC")->rect, (Rect{120, 100, 240, 120}));

    picture.Create(240, 120, kWhite);
    team.DrawAttributeComparison(kAttribute, true, dc, kComparison);
    // In the squad view the team's defender with 0 counts too, lowering its average to 9 and its
    // colour to skin colour 15.
    EXPECT_TRUE(ShowsDisc(picture, {60, 60}, 28, g_skinColours[15]));  // (15 + 14 + 0) / 3 = 9
    EXPECT_TRUE(ShowsDisc(picture, {180, 60}, 26, g_skinColours[15]));  // (4 + 12) / 2 = 8
}

TEST_F(MatchPanels, AttributeComparisonWithoutPlayersOrOpponent) {
    team.nextOpponent = nullptr;
    // With no players the team's average is 0, giving radius 2 × 5 = 10 in skin colour 16; with no
    // opponent the right half keeps the fill and "AC" is never written.
    team.DrawAttributeComparison(0, false, dc, kComparison);
    EXPECT_TRUE(ShowsDisc(picture, {60, 60}, 10, g_skinColours[16]));
    EXPECT_EQ(picture.GetPixel(180, 60), Fill());
    EXPECT_FALSE(Wrote("AC"));
    EXPECT_TRUE(Wrote("HC"));

    dc.ClearTexts();
    // An attribute index of kAttributeCount lies past the last attribute, and nothing is written.
    team.DrawAttributeComparison(kAttributeCount, false, dc, kComparison);
    EXPECT_TRUE(dc.Texts().empty());
}

// A panel lower than its units still draws its box and its words, all
// of them as small as its rows.
TEST_F(MatchPanels, ALowPanelIsDrawnAllTheSame) {
    // Slots 1-6 and 7-12 give both sides players, so every panel has values to draw.
    FillSlots(team, 1, 6);
    FillSlots(opponent, 7, 12);
    // Only 4 pixels high, smaller than a unit of any panel; y 2 must still lie on the box.
    const Rect low{0, 0, 200, 4};
    const std::function<void()> panels[] = {
        [&] { team.DrawConditionGauge(kGaugeFreshness, false, dc, low); },
        [&] { team.DrawAttributeComparison(0, false, dc, low); },
        [&] { team.DrawAttackDefenceBar(low, dc, true); },
    };
    for (size_t i = 0; i < std::size(panels); ++i) {
        SCOPED_TRACE(i);
        picture = Bitmap{240, 120, kWhite};
        dc.ClearTexts();
        panels[i]();
        EXPECT_NE(picture.GetPixel(100, 2), kWhite) << "the panel's box";
        EXPECT_FALSE(dc.Texts().empty());
    }
}

TEST(AttributeColour, ChangesAtFiveAndTen) {
    struct Case {
        int level;
        int skinColour;
    };
    // Levels below 5 take skin colour 16, 5 to 9 take 15, and 10 and up take 14.
    for (const Case& c : {Case{0, 16}, Case{4, 16}, Case{5, 15}, Case{9, 15}, Case{10, 14}, Case{15, 14}})
        EXPECT_EQ(AttributeColour(c.level), g_skinColours[c.skinColour]) << c.level;
}

}  // namespace match_panels_test
