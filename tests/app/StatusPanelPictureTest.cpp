#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/StatusPanelContents.h"
#include "app/StatusPanelLayout.h"
#include "app/StatusPanelPicture.h"
#include "tools/sample-world/SampleWorld.h"
#include "ui/CalendarDay.h"
#include "ui/PaintSettings.h"
#include "world/Continent.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/World.h"

namespace status_panel_picture_test {

using Contents = StatusPanelPicture::Contents;

constexpr Size kPanel{800, 600};

// The panel of a club of the sample world, its manager at level 3 with
// two lines of news.
class StatusPanelPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = MakeSampleWorld();
        club = world->continents[0]->nations[0]->leagues[0]->clubs[0].get();
        club->nextOpponent = world->continents[0]->nations[0]->leagues[0]->clubs[1].get();
        g_manager.club = club;
        g_manager.firstName = "Ada";
        g_manager.lastName = "Berg";
        g_manager.coachingLevel = 3;
        g_manager.daysToNextMatch = 4;
        g_manager.spectatorsNextMatch = 1234;
        g_manager.advanceSalesNextMatch = 1234;
        g_gameDate = Date(2025, 3, 12);
        base = std::make_shared<const StatusPanelContents>(
            ReadStatusPanelContents(*club, {ColouredStatusLine("training : fitness", kBlack), "news\x10\x20\x30"},
                                    g_manager.daysToNextMatch));
    }
    void TearDown() override {
        g_manager.club = nullptr;
        g_manager.world = nullptr;
        g_gameDate = savedDate_;
        g_fontFaceName = savedFace_;
    }

    static Contents Changed(const Contents& from, const std::function<void(StatusPanelContents&)>& change) {
        auto changed = std::make_shared<StatusPanelContents>(*from);
        change(*changed);
        return changed;
    }
    static int Pieces(StatusPanelPicture& picture, Size size, const Contents& contents) {
        int pieces = 0;
        while (picture.PaintPiece(size, contents))
            ++pieces;
        return pieces;
    }
    static Bitmap PaintedAnew(Size size, const Contents& contents) {
        StatusPanelPicture picture;
        picture.Paint(size, contents);
        return picture.Picture();
    }
    static bool SamePixels(const Bitmap& a, const Bitmap& b) {
        if (a.Width() != b.Width() || a.Height() != b.Height())
            return false;
        for (int y = 0; y < a.Height(); ++y)
            if (!std::equal(a.Row(y), a.Row(y) + a.Width(), b.Row(y)))
                return false;
        return true;
    }

    std::unique_ptr<CWorld> world;
    CTeam* club = nullptr;
    Contents base;

private:
    Date savedDate_ = g_gameDate;
    std::string savedFace_ = g_fontFaceName;
};

// A day paints again only the parts whose contents changed, each over its
// own ground: the picture it keeps looks as one painted anew.
TEST_F(StatusPanelPictureTest, ADayPaintsOnlyThePartsThatChanged) {
    struct Case {
        const char* what;
        std::function<void(StatusPanelContents&)> change;
        int parts;
    };
    const Case cases[] = {
        {"nothing", [](StatusPanelContents&) {}, 0},
        {"the date", [](StatusPanelContents& c) { c.date = c.date.AddDays(1); }, 1},
        {"the condition", [](StatusPanelContents& c) { c.condition.freshness -= 7; }, 1},
        {"a line of news", [](StatusPanelContents& c) { c.statusLines.push_back("more\x40\x40\x40"); }, 1},
        {"an attribute", [](StatusPanelContents& c) { c.training.averages[3] += 4; }, 1},
        {"the season's end", [](StatusPanelContents& c) { c.training.seasonOver = true; }, 1},
        {"the card's rows", [](StatusPanelContents& c) { c.infoRows[2].text = "table positon/3."; }, 1},
        {"the days to the match", [](StatusPanelContents& c) { c.nextMatch.daysLine = "Next match in 3 day(s)"; }, 1},
        {"the advance sales",
         [](StatusPanelContents& c) {
             c.nextMatch.sales = 2345;
             c.nextMatch.salesLine = "2345";
         },
         1},
        {"the match and its sales", [](StatusPanelContents& c) { c.nextMatch.away = !c.nextMatch.away; }, 2},
        {"no match",
         [](StatusPanelContents& c) {
             c.nextMatch = {};
             c.nextMatch.daysLine = "no match";
         },
         3},
        {"the level", [](StatusPanelContents& c) { c.coaching.level = 7; }, 1},
        {"an entry on a sheet of its own colour",
         [](StatusPanelContents& c) { c.dayEntry = CalendarDayEntry{"league match", Rgb(200, 40, 40)}; }, 2},
        {"an entry on the same sheet",
         [](StatusPanelContents& c) { c.dayEntry = CalendarDayEntry{"talks", CalendarDaySheetColour(nullptr)}; },
         1},
        {"a day's news and date",
         [](StatusPanelContents& c) {
             c.date = c.date.AddDays(1);
             c.statusLines.clear();
         },
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StatusPanelPicture picture;
        picture.Paint(kPanel, base);
        const Contents next = Changed(base, c.change);
        EXPECT_EQ(Pieces(picture, kPanel, next), c.parts);
        EXPECT_TRUE(SamePixels(picture.Picture(), PaintedAnew(kPanel, next)));
    }
}

// Advance sales that grow from day to day paint again only the sales'
// rows: the pairing and the strengths' marks above them stay.
TEST_F(StatusPanelPictureTest, GrowingSalesPaintOnlyTheirRows) {
    StatusPanelPicture picture;
    picture.Paint(kPanel, base);
    picture.TakeRepainted(StatusPanelPart::kNextMatch);
    picture.TakeRepainted(StatusPanelPart::kAdvanceSales);
    const Contents next = Changed(base, [](StatusPanelContents& c) {
        c.nextMatch.sales = 2345;
        c.nextMatch.salesLine = "2345";
    });
    picture.Paint(kPanel, next);
    EXPECT_TRUE(picture.TakeRepainted(StatusPanelPart::kNextMatch).IsEmpty());
    EXPECT_EQ(picture.TakeRepainted(StatusPanelPart::kAdvanceSales),
              StatusPanelContentsRect(picture.Layout(), StatusPanelPart::kAdvanceSales));
    EXPECT_TRUE(SamePixels(picture.Picture(), PaintedAnew(kPanel, next)));
}

// A new date on the same sheet paints again only the rows of the day's
// words, those of a label too where either day has one; a sheet of
// another colour is painted whole. Day by day, through a month's end and
// on a tall narrow panel whose month line reaches past the sheet's
// inside, the picture looks as one painted anew, its calendar as the
// calendar screens draw the day.
TEST_F(StatusPanelPictureTest, ADayPaintsTheCalendarAgainOnlyWhereItChanges) {
    const CalendarDayEntry match{"league match", Rgb(200, 40, 40)};
    const CalendarDayEntry talks{"contract extension Lars Lund", CalendarDaySheetColour(nullptr)};
    struct Day {
        Date date;
        std::optional<CalendarDayEntry> entry;
        enum { kWords, kLabel, kSheet } repainted;
    };
    const Day days[] = {
        {Date(2025, 8, 29), std::nullopt, Day::kWords},
        {Date(2025, 8, 30), std::nullopt, Day::kWords},
        {Date(2025, 8, 31), talks, Day::kLabel},
        {Date(2025, 9, 1), std::nullopt, Day::kLabel},
        {Date(2025, 9, 2), match, Day::kSheet},
        {Date(2025, 9, 3), match, Day::kLabel},
        {Date(2025, 9, 4), std::nullopt, Day::kSheet},
    };
    for (const Size size : {kPanel, Size{400, 1000}}) {
        SCOPED_TRACE(size.height);
        StatusPanelPicture picture;
        Contents day = Changed(base, [](StatusPanelContents& c) { c.dayEntry = std::nullopt; });
        picture.Paint(size, day);
        const Rect calendar = picture.Layout().calendar;
        const Rect whole{0, 0, size.width, size.height};
        for (const Day& d : days) {
            SCOPED_TRACE(d.date.Day());
            picture.TakeRepainted(StatusPanelPart::kCalendar);
            day = Changed(day, [&d](StatusPanelContents& c) {
                c.date = d.date;
                c.dayEntry = d.entry;
            });
            picture.Paint(size, day);
            const Rect expected = d.repainted == Day::kSheet ? whole
                                                             : CalendarDayWordsRows(calendar, d.repainted == Day::kLabel);
            EXPECT_EQ(picture.TakeRepainted(StatusPanelPart::kCalendar), expected);
            EXPECT_TRUE(SamePixels(picture.Picture(), PaintedAnew(size, day)));
            // The sheet and its words as the calendar screens draw the day.
            Bitmap drawn = picture.Picture();
            DeviceContext dc(&drawn);
            dc.SetBackMode(BackMode::Transparent);
            dc.SetClipRect(calendar);
            DrawCalendarDay(dc, calendar, d.date, d.entry ? &*d.entry : nullptr);
            EXPECT_TRUE(SamePixels(picture.Picture(), drawn));
        }
    }
}

// A new size, font or club's crest paints the frames again; going back
// to the first gives the first picture again.
TEST_F(StatusPanelPictureTest, ANewSizeFontOrCrestPaintsTheFramesAgain) {
    CTeam& otherClub = *world->continents[0]->nations[0]->leagues[0]->clubs[2];
    struct Case {
        const char* what;
        Size size;
        std::function<void(StatusPanelContents&)> change;
        std::string face;
    };
    const Case cases[] = {
        {"a size", {1024, 768}, [](StatusPanelContents&) {}, g_fontFaceName},
        {"a font", kPanel, [](StatusPanelContents&) {}, "Times New Roman"},
        {"a club",
         kPanel,
         [&otherClub](StatusPanelContents& c) { c.crest = {&otherClub, otherClub.logoFile, otherClub.homeColour}; },
         g_fontFaceName},
    };
    const Bitmap first = PaintedAnew(kPanel, base);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string face = g_fontFaceName;
        StatusPanelPicture picture;
        picture.Paint(kPanel, base);
        g_fontFaceName = c.face;
        const Contents next = Changed(base, c.change);
        EXPECT_GT(Pieces(picture, c.size, next), kStatusPanelParts);
        EXPECT_TRUE(SamePixels(picture.Picture(), PaintedAnew(c.size, next)));
        g_fontFaceName = face;
        picture.Paint(kPanel, base);
        EXPECT_TRUE(SamePixels(picture.Picture(), first));
    }
}

// Memory taken for the window's size, before the first day or after a
// picture of another size, changes nothing of what the pieces paint.
TEST_F(StatusPanelPictureTest, APictureReservedForTheSizeIsPaintedAsOneAnew) {
    const Bitmap fresh = PaintedAnew(kPanel, base);
    StatusPanelPicture reservedFirst;
    reservedFirst.Reserve(kPanel);
    EXPECT_EQ(reservedFirst.Picture().Width(), kPanel.width);
    reservedFirst.Paint(kPanel, base);
    EXPECT_TRUE(SamePixels(reservedFirst.Picture(), fresh));

    StatusPanelPicture resized;
    resized.Paint({1024, 768}, base);
    resized.Reserve(kPanel);
    resized.Paint(kPanel, base);
    EXPECT_TRUE(SamePixels(resized.Picture(), fresh));
}

// Each part's contents stay on their ground: a part painted again leaves
// its neighbours as they were.
TEST_F(StatusPanelPictureTest, ThePartsGroundsLieApart) {
    const StatusPanelLayout layout = LayOutStatusPanel({0, 0, kPanel.width, kPanel.height}, 2);
    for (int a = 0; a < kStatusPanelParts; ++a) {
        const Rect ground = StatusPanelContentsRect(layout, static_cast<StatusPanelPart>(a));
        EXPECT_FALSE(ground.IsEmpty()) << a;
        for (int b = 0; b < a; ++b)
            EXPECT_TRUE(ground.Intersect(StatusPanelContentsRect(layout, static_cast<StatusPanelPart>(b))).IsEmpty())
                << a << " and " << b;
    }
}

}  // namespace status_panel_picture_test
