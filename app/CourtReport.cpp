#include "app/CourtReport.h"

#include "engine/MatchReport.h"
#include "platform/GameOptions.h"

void CourtReport::Clear() {
    lines_.clear();
    figures_ = {};
}

void CourtReport::ShowNext() {
    if (ShowsMatchDetails()) {
        figures_ = {};
        TakeMatchFigures(figures_.players, figures_.moves);
    }
    Line line;
    if (!TakeMatchLine(line.text, line.colour))
        return;
    lines_.push_back(std::move(line));
    if (lines_.size() > kShownLines)
        lines_.pop_front();
}
