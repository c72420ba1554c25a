#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/MatchScreenPanels.h"
#include "engine/MatchReport.h"
#include "platform/GameOptions.h"
#include "platform/RecordingDeviceContext.h"
#include "ui/SkinFiles.h"
#include "world/Match.h"
#include "world/Team.h"

namespace match_panels_test {

constexpr Colour kCourtColour = Rgb(10, 200, 30);
constexpr Colour kOffColour = Rgb(200, 20, 20);
constexpr Colour kOnColour = Rgb(20, 20, 200);

// The match's pictures with each cell in a colour of its own.
Bitmap MatchPictures() {
    Bitmap b(kAssistantOnIcon.right, kCourtPicture.bottom, kBlack);
    for (const auto& [cell, colour] : {std::pair{kCourtPicture, kCourtColour}, std::pair{kAssistantOffIcon, kOffColour},
                                       std::pair{kAssistantOnIcon, kOnColour}})
        for (int y = cell.top; y < cell.bottom; ++y)
            for (int x = cell.left; x < cell.right; ++x)
                b.SetPixel(x, y, colour);
    return b;
}

// The six controls stand on every match day under their own texts, none
// over another; the lineup button only with the user's match.
TEST(MatchOptionsPanel, SixControlsStandOnEveryMatchDay) {
    for (const Rect client : {Rect{0, 0, 1280, 800}, Rect{0, 0, 1920, 1080}})
        for (const bool userPlays : {true, false}) {
            SCOPED_TRACE(testing::Message() << client.right << ' ' << userPlays);
            Bitmap surface(client.Width(), client.Height());
            RecordingDeviceContext dc(&surface);
            const MatchScreenLayout l = LayOutMatchScreen(client, userPlays);
            MatchOptionValues v;
            v.userPlays = userPlays;
            DrawMatchOptions(dc, l, v, MatchPictures());
            const auto& texts = dc.Texts();
            for (const char* label : {"speed", "events", "text-speed", "show penalties", "show details", "break"}) {
                const auto it = std::find_if(texts.begin(), texts.end(),
                                             [&](const TextRecord& t) { return t.utf8 == label; });
                ASSERT_NE(it, texts.end()) << label;
                EXPECT_EQ(l.options.Intersect(it->rect), it->rect) << label;
            }
            EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const TextRecord& t) { return t.utf8 == "lineup"; }),
                      userPlays ? 1 : 0);
            for (size_t i = 0; i < texts.size(); ++i)
                for (size_t j = 0; j < i; ++j)
                    EXPECT_TRUE(texts[i].rect.Intersect(texts[j].rect).IsEmpty())
                        << texts[i].utf8 << " over " << texts[j].utf8;
        }
}

// The assistant's switch is its cell of the pictures, on or off, and only
// where the team has an assistant coach.
TEST(MatchOptionsPanel, TheAssistantSwitchShowsItsIconCell) {
    struct Case {
        bool hasAssistant;
        bool substitutes;
        Colour shown;
    };
    const Case cases[] = {{true, true, kOnColour}, {true, false, kOffColour}, {false, true, 0}};
    const Rect client{0, 0, 1280, 800};
    const MatchScreenLayout l = LayOutMatchScreen(client, true);
    const Point centre = l.controls[kMatchAssistant].Center();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hasAssistant << ' ' << c.substitutes);
        Bitmap surface(client.Width(), client.Height());
        DeviceContext dc(&surface);
        MatchOptionValues v;
        v.userPlays = true;
        v.hasAssistant = c.hasAssistant;
        v.assistantSubstitutes = c.substitutes;
        DrawMatchOptions(dc, l, v, MatchPictures());
        const Colour at = surface.GetPixel(centre.x, centre.y);
        if (c.shown)
            EXPECT_EQ(at, c.shown);
        else
            EXPECT_TRUE(at != kOnColour && at != kOffColour);
    }
}

// With details the court picture covers the whole panel, up to its
// corners; without them, or without the picture, the panel stays plain.
TEST(MatchCourtPanel, TheCourtPictureIsStretchedOverThePanel) {
    const Rect court{0, 266, 800, 466};
    const CourtReport report;
    for (const bool details : {true, false})
        for (const bool pictures : {true, false}) {
            SCOPED_TRACE(testing::Message() << details << ' ' << pictures);
            Bitmap surface(1280, 800);
            DeviceContext dc(&surface);
            DrawCourtPanel(dc, court, report, details, nullptr, pictures ? MatchPictures() : Bitmap{});
            const bool shown = details && pictures;
            for (const Point p : {Point{court.left, court.top}, Point{court.right - 1, court.bottom - 1},
                                  court.Center()})
                EXPECT_EQ(surface.GetPixel(p.x, p.y) == kCourtColour, shown) << p.x << ',' << p.y;
        }
}

// Every figure of both sides stands on the court with every move bit set:
// the line players hold fewer of them than the others, the goalkeepers none.
TEST(MatchCourtPanel, EveryFigureStandsOnTheCourtWhateverItsMoves) {
    g_matchLineWords = {0x3FFF};
    g_matchLineValues = {0xFFFFFFFF};
    uint32_t options = kOptMatchDetails;
    g_pOptions = &options;
    CourtReport report;
    report.ShowNext();
    ASSERT_EQ(report.CurrentFigures().players, 0x3FFF);
    CTeam home, away;
    home.homeColour = Rgb(250, 250, 0);
    away.awayColour = Rgb(0, 250, 250);
    CMatch match;
    match.home.team = &home;
    match.away.team = &away;

    const Rect court{100, 266, 900, 466};
    Bitmap surface(1280, 800, kBlack);
    DeviceContext dc(&surface);
    DrawCourtPanel(dc, court, report, true, &match, Bitmap{});
    for (const Point p : {Point{court.left - 1, court.Center().y}, Point{court.right, court.Center().y},
                          Point{court.Center().x, court.top - 1}, Point{court.Center().x, court.bottom}})
        EXPECT_EQ(surface.GetPixel(p.x, p.y), kBlack) << p.x << ',' << p.y;
}

// A time penalty shows its seconds left whole: the pairs of values whose
// last two digits agree read apart, so that two minutes read 120, not 20.
TEST(MatchScoreboard, TimePenaltiesShowTheirSecondsWhole) {
    CTeam home, away;
    home.name = "Home";
    away.name = "Away";
    CMatch match;
    match.home.team = &home;
    match.away.team = &away;
    const Rect board{0, 0, 640, 266};
    const auto picture = [&](int seconds) {
        Bitmap b(board.right, board.bottom, kBlack);
        DeviceContext dc(&b);
        g_matchSideWordsB = {static_cast<uint16_t>(seconds << 8)};
        DrawScoreboard(dc, board, 0, &match, MatchScore{});
        g_matchSideWordsB.clear();
        return std::vector<uint32_t>(b.Pixels(), b.Pixels() + b.Width() * b.Height());
    };
    struct Case {
        int seconds, sameLastDigits;
    };
    for (const Case& c : {Case{120, 20}, Case{100, 0}, Case{240, 40}, Case{199, 99}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_NE(picture(c.seconds), picture(c.sameLastDigits));
    }
}

// Every running time penalty of a side is shown, however many there are:
// the last of four or five still changes the picture.
TEST(MatchScoreboard, EveryRunningTimePenaltyIsShown) {
    CTeam home, away;
    CMatch match;
    match.home.team = &home;
    match.away.team = &away;
    const Rect board{0, 0, 640, 266};
    const auto picture = [&](std::vector<uint16_t> home, std::vector<uint16_t> away) {
        Bitmap b(board.right, board.bottom, kBlack);
        DeviceContext dc(&b);
        g_matchSideWordsB = std::move(home);
        g_matchSideWordsA = std::move(away);
        DrawScoreboard(dc, board, 0, &match, MatchScore{});
        g_matchSideWordsB.clear();
        g_matchSideWordsA.clear();
        return std::vector<uint32_t>(b.Pixels(), b.Pixels() + b.Width() * b.Height());
    };
    const uint16_t twoMinutes = 120 << 8, oneMinute = 60 << 8, seconds = 7 << 8;
    for (size_t count : {4u, 5u}) {
        SCOPED_TRACE(count);
        std::vector<uint16_t> penalties(count, twoMinutes);
        std::vector<uint16_t> lastChanged = penalties;
        lastChanged.back() = seconds;
        EXPECT_NE(picture(penalties, {}), picture(lastChanged, {}));
        EXPECT_NE(picture({oneMinute}, penalties), picture({oneMinute}, lastChanged));
    }
}

}  // namespace match_panels_test
