#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameView.h"
#include "platform/GameOptions.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/Text.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Cup.h"

namespace cup_figures_in_game_test {

const std::filesystem::path kProgramFolder = CORVANTA_PROGRAM_DIR;
constexpr const char* kClub = "SV Zellmouth";
constexpr uint32_t kSeed = 3;
constexpr int kDays = 140;  // stops of the game: its first season's cups

std::vector<std::string> PaintedTexts(CGameView& view) {
    Bitmap picture(1280, 800);
    RecordingDeviceContext dc(&picture);
    view.OnPaint(dc);
    std::vector<std::string> texts;
    for (const TextRecord& t : dc.Texts())
        texts.push_back(t.utf8);
    return texts;
}

bool Shows(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool IsScore(const std::string& text) {
    int home = 0, away = 0;
    return std::sscanf(text.c_str(), "%d : %d", &home, &away) == 2;
}

// The first weeks of a new game with every match day's figures shown: after
// a cup's match day the page shows the round just played, its list
// scrolled to the day just played with its results, although completing
// the day has drawn the next round already; "next round" turns both lists
// to it, from their first rows.
TEST(CupFiguresInGame, ACupDaysFiguresShowItsResults) {
    HeadlessGameWindow game({kProgramFolder / "Welt.kwl", {}});
    ASSERT_EQ(game.Error(), "");
    ASSERT_TRUE(game.StartNewGame(kClub, kSeed));
    CGameView& view = game.View();
    view.State().options |= kOptQuickUserMatch | kOptNoReport | kOtherDaysResults << kOtherDaysShift;
    view.MoveWindow(Rect{0, 0, 1280, 800});
    int cupDays = 0, nextRounds = 0;
    for (int day = 0; day < kDays; ++day) {
        ASSERT_TRUE(game.RunUntilStopped());
        if (view.ShowsMatchDayFigures() && view.CompetitionOnScreen().IsCup()) {
            const CCup& cup = *view.CompetitionOnScreen().cup;
            const int played = cup.currentMatchDay - 1;
            int round = 1;
            while (cup.GetMatchDaysUpToRound(round) < played)
                ++round;
            SCOPED_TRACE(cup.name + Format(", match day %d", played));
            const std::vector<std::string> texts = PaintedTexts(view);
            EXPECT_NE(std::find(texts.begin(), texts.end(), cup.GetRoundName(round)), texts.end());
            const auto heading = std::find(texts.begin(), texts.end(), Format("%d. match day", played));
            ASSERT_NE(heading, texts.end()) << "the day played is in view";
            EXPECT_GT(std::count_if(heading, texts.end(), IsScore), 0) << "with its results";
            const bool nextRoundDrawn = static_cast<int>(cup.drawnRounds.size()) > round;
            EXPECT_EQ(Shows(texts, "next round"), nextRoundDrawn);
            if (nextRoundDrawn) {
                view.OnLButtonDown(0, view.Controls()[CGameView::kFiguresNextRound].Center());
                for (const FigureList& list : view.FigurePositions()) {
                    EXPECT_EQ(list.page, round + 1);
                    EXPECT_EQ(list.first, 0);
                }
                EXPECT_TRUE(Shows(PaintedTexts(view), cup.GetRoundName(round + 1)));
                ++nextRounds;
            }
            ++cupDays;
        }
        ASSERT_TRUE(game.RunDay());
    }
    EXPECT_GE(cupDays, 2);
    EXPECT_GE(nextRounds, 1);
}

}  // namespace cup_figures_in_game_test
