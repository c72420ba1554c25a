/*
 * Clear empties the shown lines, figures and board score. ShowNext takes the next figures (when
 * details are on) and the next line off the live report, keeping at most kShownLines lines.
 */
#include "app/CourtReport.h"

#include <optional>
#include <utility>

#include "engine/MatchReport.h"
#include "platform/GameOptions.h"

void CourtReport::Clear() {
    lines_.clear();
    figures_ = {};
    boardScore_ = {};
}

bool CourtReport::ShowNext() {
    if (ShowsMatchDetails()) {
        figures_ = {};
        TakeMatchFigures(figures_.players, figures_.moves);
    }
    Line line;
    std::optional<MatchScore> told;
    if (!TakeMatchLine(line.text, line.colour, told))
        return false;
    if (told)
        boardScore_ = *told;
    lines_.push_back(std::move(line));
    if (lines_.size() > kShownLines)
        lines_.pop_front();
    // Only a line that told a score moves the board, so a goal is never shown on the board before
    // its line.
    return told.has_value();
}
