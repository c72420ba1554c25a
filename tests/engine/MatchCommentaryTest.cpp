#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "engine/MatchOptions.h"
#include "engine/MatchReport.h"
#include "platform/GameOptions.h"
#include "world/Manager.h"

namespace match_commentary_test {

constexpr int kSlice = 10;
constexpr const char* kGoldenFile = CORVANTA_ENGINE_TEST_DIR "/golden/live-match-commentary.txt";

// Players with names as the report shows them: some go by a nickname, one
// has a nickname too short to count.
void NamePlayers(CTeam& team, const std::vector<std::string>& lastNames, const std::vector<std::string>& nicknames) {
    static const char* const kFirstNames[] = {"Jonas", "Erik", "Lars", "Mats", "Nils", "Ole", "Tore"};
    for (size_t i = 0; i < team.squad.size(); ++i) {
        CPlayer& p = *team.squad[i];
        p.firstName = kFirstNames[i % 7];
        p.lastName = lastNames[i];
        p.nickname = i < nicknames.size() ? nicknames[i] : "";
    }
}

// A match of the user's club at home.
struct CommentedMatch : MatchUnderTest {
    explicit CommentedMatch(uint8_t legs = 0) : MatchUnderTest(legs) {
        homeTeam->name = "HC Talmark";
        awayTeam->name = "TV Brennstadt";
        NamePlayers(*homeTeam,
                    {"Aas", "Berg", "Dahl", "Eng", "Foss", "Haug", "Lie", "Moen", "Nes", "Rud", "Sand", "Vik", "Ask",
                     "Bye"},
                    {"", "", "Wall", "Jo", "K"});
        NamePlayers(*awayTeam,
                    {"Krause", "Lenz", "Maier", "Noll", "Ott", "Pohl", "Roth", "Sauer", "Thiel", "Uhl", "Voss", "Wolf",
                     "Zink", "Brand"},
                    {"", "Bulle", "", "", "", "Ox", "M"});
        g_manager.club = homeTeam.get();
    }
};

// How the slices of a live match went: a slice that told something holds
// the match (it returns true).
struct PlayedSlices {
    int held = 0;
    int heldWithoutLine = 0;
    int notHeld = 0;
};

// Plays a league match live to the end of normal time.
PlayedSlices PlayToTheEnd(CMatch& match) {
    PlayedSlices slices;
    match.StartLive();
    for (int guard = 0; guard < 1000 && match.IsRunning(); ++guard) {
        const size_t before = g_matchLines.size();
        if (match.PlayTimeSlice(kSlice)) {
            ++slices.held;
            slices.heldWithoutLine += g_matchLines.size() == before;
        } else {
            ++slices.notHeld;
        }
    }
    return slices;
}

// A cup match level after the second extra period goes to the shoot-out.
void PlayShootout(CMatch& match) {
    match.StartLive();
    match.legScores = {24, 24, 24, 24, 24, 24, 24, 24};
    match.PlayPenaltyShootout();
}

// The report as text: each line's colour in six hex digits, a tab, its
// text in code page 1252.
std::string ReportText() {
    std::string text;
    for (size_t i = 0; i < g_matchLines.size(); ++i) {
        char colour[8];
        std::snprintf(colour, sizeof colour, "%06X", g_matchLineColours[i]);
        text += colour + ("\t" + g_matchLines[i]) + "\n";
    }
    return text;
}

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

// The whole commentary of a match and of a shoot-out against the one
// stored in the golden file. CORVANTA_WRITE_GOLDEN=1 writes the file anew
// from this run; read it before committing it.
TEST(MatchCommentary, AMatchAndAShootoutAreToldAsTheGoldenFileHasThem) {
    SeedRandom(9);  // cards of several kinds and an injury
    CommentedMatch league;
    PlayToTheEnd(league.match);
    std::string told = ReportText();
    CommentedMatch cup(1);
    PlayShootout(cup.match);
    told += ReportText();
    if (std::getenv("CORVANTA_WRITE_GOLDEN"))
        std::ofstream(kGoldenFile, std::ios::binary) << told;
    EXPECT_EQ(told, ReadFile(kGoldenFile));
}

TEST(MatchCommentary, TheSameSeedTellsTheSameLines) {
    std::vector<std::string> lines[2];
    std::vector<Colour> colours[2];
    for (int run = 0; run < 2; ++run) {
        SeedRandom(21);
        CommentedMatch m;
        PlayToTheEnd(m.match);
        lines[run] = g_matchLines;
        colours[run] = g_matchLineColours;
    }
    EXPECT_FALSE(lines[0].empty());
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_EQ(colours[0], colours[1]);
}

// Whatever the chance of a comment, a slice that holds the match has told
// something: an action left untold does not hold it.
TEST(MatchCommentary, OnlyAToldActionHoldsTheMatch) {
    const uint8_t kChances[] = {0, kStartCommentChance, 255};
    for (const uint8_t chance : kChances) {
        g_commentChance = chance;
        g_matchReportOn = false;
        SeedRandom(3);
        CommentedMatch m;
        const PlayedSlices slices = PlayToTheEnd(m.match);
        EXPECT_EQ(slices.heldWithoutLine, 0) << "chance " << int{chance};
        EXPECT_GT(slices.notHeld, 0) << "chance " << int{chance};
        if (chance != 0) {
            EXPECT_GT(slices.held, 0) << "chance " << int{chance};
        }
    }
}

// With "show details" every goal leaves one line with the running score
// and the scorer's full name; cards and injuries are short; the actions
// leave the figures of the court.
TEST(MatchCommentary, ShowDetailsKeepsAShortReport) {
    uint32_t options = kOptMatchDetails;
    g_pOptions = &options;
    SeedRandom(9);
    CommentedMatch m;
    const PlayedSlices slices = PlayToTheEnd(m.match);
    EXPECT_EQ(slices.heldWithoutLine, 0);

    int score[2] = {0, 0};
    int goalLines = 0, otherLines = 0;
    for (const std::string& line : g_matchLines) {
        int home = 0, away = 0, scorerGoals = 0;
        char name[64] = {};
        if (std::sscanf(line.c_str(), "%d : %d, %63[^(](%d)", &home, &away, name, &scorerGoals) == 4) {
            ++goalLines;
            EXPECT_EQ(home + away, score[0] + score[1] + 1) << line;
            EXPECT_TRUE(home == score[0] || away == score[1]) << line;
            score[0] = home;
            score[1] = away;
            const std::string scorer(name, std::strlen(name) - 1);  // up to the space before "("
            EXPECT_NE(scorer.find(' '), std::string::npos) << "first and last name, never the nickname: " << line;
            EXPECT_GT(scorerGoals, 0) << line;
            continue;
        }
        ++otherLines;
        EXPECT_NE(line.find(" : "), std::string::npos) << "a card or an injury: " << line;
    }
    EXPECT_EQ(goalLines, m.match.home.goals + m.match.away.goals);
    EXPECT_EQ(score[0], m.match.home.goals);
    EXPECT_EQ(score[1], m.match.away.goals);
    EXPECT_GT(otherLines, 0);
    EXPECT_FALSE(g_matchLineWords.empty());
    EXPECT_EQ(g_matchLineValues.size(), g_matchLineWords.size());
}

}  // namespace match_commentary_test
