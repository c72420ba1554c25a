#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "platform/Colour.h"

// The report lines of the user's live match as the match screen's court
// panel shows them: the last eight, the newest at the bottom. Each new one
// is taken off the live report, which keeps the lines still to come.
class CourtReport {
public:
    static constexpr size_t kShownLines = 8;

    struct Line {
        std::string text;
        Colour colour = kWhite;
    };

    void Clear() { lines_.clear(); }
    // The next waiting line of the report joins the shown ones, when one
    // waits; the oldest moves out.
    void ShowNextLine();
    const std::deque<Line>& Lines() const { return lines_; }

private:
    std::deque<Line> lines_;
};
