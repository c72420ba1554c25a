#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "tools/headless-game/HeadlessGameWindow.h"

// The screen tour: a new game on the real main window (HeadlessGameWindow)
// shown at each size, every manager screen reached by clicking the window's
// own navigation and sub-buttons, every sub-button that presses one of the
// screen's buttons clicked too, and each picture written as a PNG file.

// The sizes the tour shows by default: the narrow windows of 1024 x 768
// and 1366 x 768 and the tall ones of 1280 x 1024 and 1600 x 1200, where
// texts run short of room first, besides the usual.
inline const std::vector<Size> kTourSizes = {{1024, 768}, {1280, 800},  {1280, 1024},
                                             {1366, 768}, {1600, 1200}, {1920, 1080}};

// The start screen, the status panel and the match screens besides the
// manager screens 1-18: the user's live match, a day of other matches and
// the report page after the user's match and the day's figures after it,
// and the team screen of the half-time break with the match's score line,
// the figures after a cup's day, and the user's league match live with the
// league's table of the day and the figures after it; the user's live match
// once more with "show details", the court under the report.
constexpr int kTourStartScreen = 0;
constexpr int kTourStatusPanel = 19;
constexpr int kTourLiveMatch = 20;
constexpr int kTourOtherResults = 21;
constexpr int kTourMatchReport = 22;
constexpr int kTourMatchFigures = 23;
constexpr int kTourHalfTime = 24;
constexpr int kTourCupFigures = 25;
constexpr int kTourLiveLeague = 26;
constexpr int kTourLeagueFigures = 27;
constexpr int kTourLiveDetails = 28;

struct TourSettings {
    HeadlessGameWindow::Settings window;
    // The manager's club; the first club of the first league when empty.
    std::string club;
    uint32_t seed = 1;
    // Days played before the screens are shown.
    int days = 0;
    std::vector<Size> sizes = kTourSizes;
    // Where the pictures go; none are written when it is empty.
    std::filesystem::path outFolder;
};

// One picture of the tour, or a screen that no click reaches. Its texts are
// the game's, in code page 1252.
struct TourShot {
    Size size;
    int screenId = kTourStartScreen;
    // The screen's button a sub-button pressed, with the sub-button's
    // label; -1 for the screen as it is reached.
    int button = -1;
    std::string label;
    // The dialog shown over the screen, named with its page; empty for none.
    std::string dialog;
    // The picture's file, relative to the output folder; empty when the
    // screen was not shown.
    std::string file;
    // The screen the window shows after the click, when it is not screenId.
    std::optional<int> shownScreen;
    // The screen's area holds nothing but its frame.
    bool onlyFrame = false;
    // The titles of the boxes that came up on the way, with their answers.
    std::vector<std::string> boxes;
    // Why the picture is wrong, or why the screen should have been shown;
    // empty when it is not.
    std::string failure;
    // The texts cut while the picture was painted and on the way to it
    // (DescribeCutText, platform/TextCuts.h), each once; any fails the tour.
    std::vector<std::string> cutTexts;
    // What looks wrong without failing the tour: a screen without contents
    // of its own that does not show exactly its frame.
    std::string warning;
};

struct TourResult {
    // Why the tour could not start or go on; the shots up to then are kept.
    std::string error;
    std::string club;
    std::vector<TourShot> shots;

    bool Failed() const;
};

// Writes the pictures into settings.outFolder, one folder per size
// ("1280x800/screen09-press10.png"); the index is the caller's.
TourResult RunScreenTour(const TourSettings& settings);

// The screen's name as the navigation names it: "start screen", the
// navigation labels of the screens 1-18, "start training week".
std::string TourScreenName(int screenId);
