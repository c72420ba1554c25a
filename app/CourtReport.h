#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/MatchReport.h"
#include "platform/Colour.h"

// What the match screen's court panel shows of the user's live match: the
// last eight report lines, the newest at the bottom, and with "show
// details" the figures of the court picture. Each turn of the panel takes
// the next of them off the live report, which keeps those still to come.
// It also keeps the score the scoreboard shows, which must not tell a goal
// before its line does: the score of the newest goal line shown, or the
// match's own once the report has told everything.
class CourtReport {
public:
    static constexpr size_t kShownLines = 8;

    struct Line {
        std::string text;
        Colour colour = kWhite;
    };
    // The players on the court picture and how they move, as the short
    // report records them (engine/MatchReport.h).
    struct Figures {
        uint16_t players = 0;
        uint32_t moves = 0;
    };

    void Clear();
    // The panel's turn: with "show details" the court shows the next
    // figures (none when none wait), then the next waiting line joins the
    // shown lines and the oldest moves out. True when it was a goal line,
    // whose score the board now shows.
    bool ShowNext();
    // Nothing holds the match any more: the board may show its score.
    void CatchUp(const MatchScore& live) { boardScore_ = live; }
    const std::deque<Line>& Lines() const { return lines_; }
    const Figures& CurrentFigures() const { return figures_; }
    const MatchScore& BoardScore() const { return boardScore_; }

private:
    std::deque<Line> lines_;
    Figures figures_;
    MatchScore boardScore_;
};
