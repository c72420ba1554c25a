#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/RecordingDeviceContext.h"
#include "platform/Text.h"
#include "ui/PlayerViews.h"
#include "world/GameDate.h"
#include "world/Player.h"

namespace player_views_test {

// A right back (left back his second position), number 4, class 5, 1.85 m,
// whose strength the user does not see, playing left back in the lineup.
class PlayerViews : public ::testing::Test {
protected:
    void SetUp() override {
        player.firstName = "Lars";
        player.lastName = "Berg";
        player.positions = (4 + 1) << 4 | 2;
        player.number = 4;
        player.strengthTalent = 0x52;
        player.height = 185;
        player.styleTraits = CPlayer::kStrengthHidden;
        player.handAndSlot = 4 << CPlayer::kSlotShift;
    }
    template <typename Paint>
    std::vector<std::string> Texts(Paint paint) {
        RecordingDeviceContext dc(&surface);
        paint(dc);
        std::vector<std::string> texts;
        for (const TextRecord& t : dc.Texts())
            texts.push_back(t.utf8);
        return texts;
    }

    CPlayer player;
    Bitmap surface{600, 200, kBlack};
};

// Offence and defence cards both name his own position, not the one he
// plays in the lineup; the compact card leaves out the shirt number and
// keeps the class badge on its first line.
TEST_F(PlayerViews, TheCardShowsWhatItsKindHasRoomFor) {
    struct Case {
        bool offence;
        bool compact;
        std::vector<std::string> texts;
    };
    const Case cases[] = {
        {true, false, {"RB", "Berg", "4", "5", "1.0", "1.85m"}},
        {false, false, {"RB", "Berg", "4", "5", "1.0", "1.85m"}},
        {true, true, {"RB", "5", "Berg", "1.0", "1.85m"}},
    };
    const auto card = [&](bool offence, bool compact) {
        return Texts([&](DeviceContext& dc) { player.DrawCard({0, 0, 120, 90}, dc, offence, kWhite, compact); });
    };
    for (const Case& c : cases)
        EXPECT_EQ(card(c.offence, c.compact), c.texts) << c.offence << c.compact;
    player.nickname = "Bergie";
    EXPECT_EQ(card(false, true)[2], "Bergie");
}

// The height stands whole between the strength and the flag at the right
// end of the bottom line, on the boards' cards of both window sizes: the
// places and the narrower faces the boards paint, where the flag gives way;
// on a card tall for its width, as a nearly square window gives the
// tactics boards, it is written smaller.
TEST_F(PlayerViews, TheHeightStandsBesideTheFlag) {
    for (const Rect& r : {Rect{0, 0, 129, 103}, Rect{0, 0, 196, 137}, Rect{0, 0, 120, 90}, Rect{0, 0, 103, 91},
                          Rect{0, 0, 157, 120}, Rect{0, 0, 90, 170}})
        for (bool compact : {false, true}) {
            SCOPED_TRACE(testing::Message() << r.Width() << (compact ? " compact" : ""));
            RecordingDeviceContext dc(&surface);
            player.DrawCard(r, dc, false, kWhite, compact);
            const auto height = std::find_if(dc.Texts().begin(), dc.Texts().end(),
                                             [](const TextRecord& t) { return t.utf8 == "1.85m"; });
            ASSERT_NE(height, dc.Texts().end());
            EXPECT_LE(height->rect.right, r.right - 4) << "left of the flag";
            DeviceContext measure(&surface);
            measure.SelectFont(height->font);
            EXPECT_LE(measure.MeasureText("1.85m").x, height->rect.Width()) << "whole in its cell";
        }
}

// One text a column, in the columns' order; a player out shows on a tag
// how many weeks he misses.
TEST_F(PlayerViews, TheListRowFollowsTheColumns) {
    g_gameDate = Date(2005, 1, 2);
    player.formByte = 9;
    player.motivation = 101;
    player.freshness = 70;
    player.fitness = 60;
    player.leagueMatches = 3;
    player.nationalMatches = 2;
    const std::vector<std::string> row = {"Lars Berg", "RB/LB", "5", "9", "101", "4", "1.0", "1.85m", "70", "60",
                                          "3", "25", "2"};
    EXPECT_EQ(Texts([&](DeviceContext& dc) { player.DrawDetailView({0, 0, 600, 20}, dc, kWhite); }), row);

    player.status = CPlayer::kInjured | 15 << CPlayer::kDaysOutShift;
    std::vector<std::string> out = row;
    out.insert(out.begin() + 1, "3");
    EXPECT_EQ(Texts([&](DeviceContext& dc) { player.DrawDetailView({0, 0, 600, 20}, dc, kWhite); }), out);
}

// The columns stand on the row's unit in whole pixels, a twenty-fifth of
// its width; the last one takes what is left. A row of 1067 has a unit of 42.
TEST(DetailColumns, TheColumnsStandOnWholeUnitsOfTheRow) {
    struct Case {
        int column, left, right;
    };
    const Case cases[] = {
        {kColumnName, 100, 394},    {kColumnPositions, 394, 478}, {kColumnSkills, 688, 751},
        {kColumnHeight, 751, 835},  {kColumnNations, 1087, 1167},
    };
    for (const Case& c : cases) {
        const Rect r = DetailColumnRect(c.column, 100, 1167, 5, 25);
        EXPECT_EQ(r, (Rect{c.left, 5, c.right, 25})) << c.column;
    }
}

// The panel is his card and, beside it, the badge whose round dial fills
// from the bottom as far as his training has come; the skill's name is not
// written.
TEST_F(PlayerViews, TheTrainingDialFillsWithTheProgress) {
    player.SetSkillTraining(3);
    const Rect panel{0, 0, 400, 200};
    // The card takes 300 by 100; the badge, a margin of 20 beside it, is 60
    // square and its dial 10 in from each side.
    const Rect dial{330, 10, 370, 50};
    const struct {
        int progress;
        bool lowerFilled;
        bool upperFilled;
    } cases[] = {{0, false, false}, {100, true, false}, {CPlayer::kMaxSkillProgress, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        player.skillProgress = static_cast<uint8_t>(c.progress);
        surface = Bitmap{600, 200, kBlack};
        const std::vector<std::string> texts = Texts([&](DeviceContext& dc) { player.DrawSkillTrainingPanel(panel, dc, kWhite); });
        const Point centre = dial.Center();
        EXPECT_EQ(surface.GetPixel(centre.x, dial.bottom - dial.Height() / 4) == Rgb(240, 240, 240), c.lowerFilled);
        EXPECT_EQ(surface.GetPixel(centre.x, dial.top + dial.Height() / 4) == Rgb(240, 240, 240), c.upperFilled);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), player.GetSkillInTrainingName()), 0);
    }
}

// The lineup row prints his strength in the slot he holds (left back, not
// his own) and at his own position, and keeps the latter as his playing
// strength; a hidden strength reads "?" in both columns.
TEST_F(PlayerViews, TheLineupRowPrintsBothStrengthsAndKeepsHisOwn) {
    const float inSlot = player.StrengthFor(true);
    const float own = player.StrengthFor(false);
    ASSERT_NE(Format("%.1f", inSlot), Format("%.1f", own));
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden);
        player.styleTraits = hidden ? CPlayer::kStrengthHidden : 0;
        player.playingStrength = 0;
        const std::vector<std::string> texts =
            Texts([&](DeviceContext& dc) { player.DrawLineupRow({0, 0, 560, 20}, dc, 0, kWhite); });
        const std::vector<std::string> expected = {player.GetDisplayName(false), hidden ? "?" : Format("%.1f", inSlot),
                                                   hidden ? "?" : Format("%.1f", own)};
        EXPECT_EQ(texts, expected);
        EXPECT_FLOAT_EQ(player.playingStrength, own);
    }
}

// The card and the detail view bring his playing strength up to date
// before anything else, even in a place too small to paint in.
TEST_F(PlayerViews, EveryViewUpdatesThePlayingStrengthWhateverItsSize) {
    using Paint = void (*)(CPlayer&, const Rect&, DeviceContext&);
    const Paint card = [](CPlayer& p, const Rect& r, DeviceContext& dc) { p.DrawCard(r, dc, true, kWhite, false); };
    const Paint detail = [](CPlayer& p, const Rect& r, DeviceContext& dc) { p.DrawDetailView(r, dc, kWhite); };
    struct Case {
        const char* what;
        Rect place;
        Paint paint;
        bool inSlot;
    };
    const Case cases[] = {
        {"a card", {0, 0, 300, 200}, card, true},
        {"a tiny card", {0, 0, 3, 3}, card, true},
        {"a detail row", {0, 0, 560, 20}, detail, false},
        {"a flat detail row", {0, 0, 560, 3}, detail, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player.playingStrength = 0;
        Texts([&](DeviceContext& dc) { c.paint(player, c.place, dc); });
        EXPECT_FLOAT_EQ(player.playingStrength, player.StrengthFor(c.inSlot));
    }
}

}  // namespace player_views_test
